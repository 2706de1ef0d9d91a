#pragma once

#include "zel/base/bytes.h"

#include <cstdint>
#include <span>
#include <vector>

namespace zel {

/// Eight bits for each channel, with straight alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend bool operator==(Pixel, Pixel) = default;
};

/// A picture in memory. Row 0 is the bottom one, as in texture coordinates.
class Bitmap {
public:
    static constexpr int kMaxSide = 16384;

    /// Throws `OutOfRangeError` for a side outside 1 … `kMaxSide`.
    Bitmap(int width, int height, Pixel fill = {});

    [[nodiscard]] int width() const { return m_width; }
    [[nodiscard]] int height() const { return m_height; }

    /// These throw `OutOfRangeError` outside the picture.
    [[nodiscard]] Pixel at(int x, int y) const;
    [[nodiscard]] Pixel& at(int x, int y);
    [[nodiscard]] std::span<const Pixel> row(int y) const;
    [[nodiscard]] std::span<Pixel> row(int y);

    /// Every row, with nothing between them.
    [[nodiscard]] std::span<const Pixel> pixels() const { return m_pixels; }
    [[nodiscard]] std::span<Pixel> pixels() { return m_pixels; }

    friend bool operator==(const Bitmap&, const Bitmap&) = default;

private:
    [[nodiscard]] std::size_t startOfRow(int y) const;

    int m_width;
    int m_height;
    std::vector<Pixel> m_pixels;
};

/// Throws `OutOfRangeError` unless both sides lie in 1 … `Bitmap::kMaxSide`.
void checkPictureSize(int width, int height);

} // namespace zel
