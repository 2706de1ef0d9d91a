#pragma once

#include "zel/base/vector.h"
#include "zel/platform/graphics/fwd.h"

#include <compare>
#include <cstdint>
#include <vector>

namespace zel {

class Sorted;
struct View;

/// Sorts the drawables of one pass by the rule that `Sorted` states.
class DrawOrder {
public:
    void begin(const View& view);
    void add(Drawable& drawable, const SortingGroup* group);
    void drawInto(DrawList& list);

private:
    struct Key {
        int sortingLayer = 0;
        int sortingOrder = 0;
        float nearness = 0.0F;
        std::uint64_t enableSerial = 0;

        friend auto operator<=>(const Key&, const Key&) = default;
    };

    struct Entry {
        Key outer; ///< The group's, or without one the same as `inner`.
        Key inner;
        Drawable* drawable = nullptr;
    };

    [[nodiscard]] Key keyOf(const Sorted& sorted) const;

    Vector3 m_forward{};
    std::vector<Entry> m_entries;
};

} // namespace zel
