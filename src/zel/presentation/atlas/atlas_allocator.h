#pragma once

#include <optional>
#include <vector>

namespace zel {

/// Pixels, from the lowest corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

/// Hands out rectangles of one atlas layer: the first free one that fits, among size classes from
/// the request's upward, cut guillotine fashion. Space comes back only with `Reset`.
class AtlasAllocator {
public:
    AtlasAllocator(int width, int height);

    [[nodiscard]] std::optional<PixelRect> TryAllocate(int reqW, int reqH);
    void Reset();

private:
    [[nodiscard]] std::size_t binOf(int width, int height) const;
    void addFree(const PixelRect& region);

    std::vector<std::vector<PixelRect>> m_freeRegions; ///< By size class, oldest first.
    int m_width;
    int m_height;
};

} // namespace zel
