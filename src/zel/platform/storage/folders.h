#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Folders on the device's disk. Failures throw `IoError`, naming the path.
///
/// A symbolic link counts as a file, wherever it points, so no walk or delete passes through one.

namespace zel::folders {

/// The names directly in a folder, sorted.
struct Listing {
    std::vector<std::string> folders;
    std::vector<std::string> files;

    [[nodiscard]] bool empty() const { return folders.empty() && files.empty(); }
};

/// True for a link to a folder too.
[[nodiscard]] bool exists(std::string_view path);

[[nodiscard]] bool isLink(std::string_view path);

/// Throws for a missing folder.
[[nodiscard]] Listing list(std::string_view path);

/// Whether a name fits a search pattern: "*" is any run of characters and "?" is one. As is the
/// custom, "*.*" also fits a name without a dot.
[[nodiscard]] bool matchesPattern(const std::string& name, std::string_view pattern);

/// With the missing folders above it.
void create(std::string_view path);

/// Deletes a file, a link, or a folder with all that it holds. A missing one is no failure.
void remove(std::string_view path);

/// As `remove`, but false instead of an error.
bool tryRemove(std::string_view path);

/// Overwrites the target. A link is copied as the file that it points at, and a link to anything
/// else as a link.
void copyFile(std::string_view source, std::string_view target);

/// Whether the path is the folder or lies below it, once "..", "." and links are worked out.
/// Neither has to exist.
[[nodiscard]] bool contains(std::string_view folder, std::string_view path);

/// From the root, with "." and ".." worked out.
[[nodiscard]] std::string absolute(std::string_view path);

/// The system's place for temporary files.
[[nodiscard]] std::string temporary();

} // namespace zel::folders
