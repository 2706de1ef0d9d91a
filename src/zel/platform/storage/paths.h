#pragma once

#include <string>
#include <string_view>

/// Paths as text, with "/" between their parts. Nothing here looks at the disk.

namespace zel::paths {

/// "a/b/c.d.txt" has the folder "a/b", the file name "c.d.txt", the stem "c.d" and the extension
/// ".txt". Each is empty when the path has none.
[[nodiscard]] std::string_view folder(std::string_view path);
[[nodiscard]] std::string_view fileName(std::string_view path);
[[nodiscard]] std::string_view stem(std::string_view path);
[[nodiscard]] std::string_view extension(std::string_view path);
[[nodiscard]] std::string_view withoutExtension(std::string_view path);

/// With one "/" in between, unless the folder is empty.
[[nodiscard]] std::string join(std::string_view folder, std::string_view path);

/// With "." and ".." worked out.
[[nodiscard]] std::string normalized(std::string_view path);

/// True for a relative path that cannot lead out of the folder it is joined to. Ask this of every
/// path that comes from a file or a server.
[[nodiscard]] bool staysInside(std::string_view path);

} // namespace zel::paths
