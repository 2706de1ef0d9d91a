/*
 * Stores a picture as one block of pixels, row after row. Access by row or by pixel goes through
 * `startOfRow`, which checks y before it forms an offset.
 */
#include "zel/platform/graphics/textures/bitmap.h"

#include "zel/base/errors.h"
#include "zel/base/format.h"

namespace zel {

static_assert(sizeof(Pixel) == 4, "Codecs and back ends read pixels as RGBA bytes.");

void checkPictureSize(int width, int height) {
    if (width < 1 || height < 1 || width > Bitmap::kMaxSide || height > Bitmap::kMaxSide) {
        throw OutOfRangeError(formatText("A picture cannot be {0} x {1} pixels.", width, height));
    }
}

Bitmap::Bitmap(int width, int height, Pixel fill) : m_width(width), m_height(height) {
    // Comes before the allocation, where a negative side would turn into a huge unsigned count.
    checkPictureSize(width, height);
    m_pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

Pixel Bitmap::at(int x, int y) const {
    // `row` checks y and `checkedAt` checks x, so an x equal to the width cannot reach into the
    // next row.
    return checkedAt(row(y), x);
}

Pixel& Bitmap::at(int x, int y) {
    return checkedAt(row(y), x);
}

std::span<const Pixel> Bitmap::row(int y) const {
    return pixels().subspan(startOfRow(y), m_width);
}

std::span<Pixel> Bitmap::row(int y) {
    return pixels().subspan(startOfRow(y), m_width);
}

std::size_t Bitmap::startOfRow(int y) const {
    if (y < 0 || y >= m_height) {
        throwIndexOutOfRange(y, m_height);
    }
    return static_cast<std::size_t>(y) * m_width;
}

} // namespace zel
