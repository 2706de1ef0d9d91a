#pragma once

#include "zel/base/bytes.h"
#include "zel/platform/graphics/textures/bitmap.h"

/// Picture files. The bytes may come from anywhere, the web included.

namespace zel {

/// 64 MiB once decoded.
inline constexpr std::size_t kMaxDecodedPixels = std::size_t{4096} * 4096;

/// Reads a PNG or a JPEG file, told apart by its first bytes. Throws `FormatError` for anything
/// else, for a damaged file, and, before it allocates, for a header that claims too many pixels.
[[nodiscard]] Bitmap decodeImage(ByteView file, std::size_t maxPixels = kMaxDecodedPixels);

[[nodiscard]] Bytes encodePng(const Bitmap& bitmap);

} // namespace zel
