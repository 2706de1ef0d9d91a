/*
 * Cuts rectangles out of a fixed area and keeps the leftovers in lists sorted by size class. A
 * region's class is the rounded-up base-two logarithm of its longer side, so a search can skip the
 * classes below the request's.
 */
#include "zel/presentation/atlas/atlas_allocator.h"

#include <algorithm>
#include <bit>

namespace zel {
namespace {

constexpr std::size_t kLeastBinCount = 12;

std::size_t Log2Ceil(int value) {
    // Subtracting 1 keeps exact powers in their own class: 8 gives 3, and 9 gives 4.
    return value > 1 ? std::bit_width(static_cast<unsigned>(value - 1)) : 0;
}

} // namespace

AtlasAllocator::AtlasAllocator(int width, int height) : m_width(width), m_height(height) {
    Reset();
}

std::optional<PixelRect> AtlasAllocator::TryAllocate(int reqW, int reqH) {
    const auto fits = [&](const PixelRect& free) {
        return free.width >= reqW && free.height >= reqH;
    };
    for (std::size_t bin = binOf(reqW, reqH); bin < m_freeRegions.size(); ++bin) {
        std::vector<PixelRect>& regions = m_freeRegions[bin];
        const auto found = std::ranges::find_if(regions, fits);
        if (found != regions.end()) {
            // Copied because the erase invalidates `found`.
            const PixelRect free = *found;
            regions.erase(found);
            // Taking 30x20 from 100x100 leaves 70x20 on the right and 100x80 above.
            addFree({free.x + reqW, free.y, free.width - reqW, reqH});
            addFree({free.x, free.y + reqH, free.width, free.height - reqH});
            return PixelRect{free.x, free.y, reqW, reqH};
        }
    }
    return std::nullopt;
}

void AtlasAllocator::Reset() {
    m_freeRegions.assign(std::max(kLeastBinCount, Log2Ceil(std::max(m_width, m_height)) + 1), {});
    addFree({0, 0, m_width, m_height});
}

std::size_t AtlasAllocator::binOf(int width, int height) const {
    return std::min(Log2Ceil(std::max(width, height)), m_freeRegions.size() - 1);
}

void AtlasAllocator::addFree(const PixelRect& region) {
    if (region.width > 0 && region.height > 0) {
        m_freeRegions[binOf(region.width, region.height)].push_back(region);
    }
}

} // namespace zel
