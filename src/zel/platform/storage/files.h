#pragma once

#include "zel/base/bytes.h"

#include <optional>
#include <string>

/// Whole files on the device's disk. Failures throw `IoError`, naming the path.

namespace zel::files {

/// True for a file, false for a folder.
[[nodiscard]] bool exists(std::string_view path);

/// In bytes; none when there is no such file.
[[nodiscard]] std::optional<std::int64_t> sizeOf(std::string_view path);

[[nodiscard]] Bytes read(std::string_view path);

/// None when there is no such file; one that cannot be read still throws.
[[nodiscard]] std::optional<Bytes> tryRead(std::string_view path);

/// Without a byte-order mark.
[[nodiscard]] std::string readText(std::string_view path);

/// The content of a file as text, without a byte-order mark.
[[nodiscard]] std::string_view textOf(ByteView content);

/// A crash leaves the old content or the new, never a mixture. Missing folders are made.
void writeAtomically(std::string_view path, ByteView content);

/// False when there was no such file.
bool remove(std::string_view path);

/// The names of the files directly in a folder, sorted; none for a missing folder.
[[nodiscard]] std::vector<std::string> namesIn(std::string_view folder);

} // namespace zel::files
