/*
 * Gathers the drawables of a pass with their sort keys, then has them draw in that order. `begin`
 * must come first, because `add` measures depth along the view direction stored there. Members of
 * a group share its key as `outer`, so they move as one among the others and use their own keys
 * among themselves.
 */
#include "zel/platform/graphics/drawing/draw_order.h"

#include "zel/platform/graphics/drawing/drawable.h"
#include "zel/platform/graphics/drawing/sorting_group.h"
#include "zel/platform/graphics/drawing/view.h"
#include "zel/platform/scene/transform.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace zel {

void DrawOrder::begin(const View& view) {
    m_forward = view.forward;
    m_entries.clear();
}

void DrawOrder::add(Drawable& drawable, const SortingGroup* group) {
    const Key key = keyOf(drawable);
    m_entries.push_back({group != nullptr ? keyOf(*group) : key, key, &drawable});
}

void DrawOrder::drawInto(DrawList& list) {
    const auto isBehind = [](const Entry& a, const Entry& b) {
        return std::tie(a.outer, a.inner) < std::tie(b.outer, b.inner);
    };
    // A crowd on flat ground arrives in order already.
    if (!std::ranges::is_sorted(m_entries, isBehind)) {
        std::ranges::sort(m_entries, isBehind);
    }
    for (const Entry& entry : m_entries) {
        entry.drawable->draw(list);
    }
}

DrawOrder::Key DrawOrder::keyOf(const Sorted& sorted) const {
    // Negated so that the farther one sorts first within a layer and order: depths 10 and 3 give
    // -10 and -3.
    const float depth = math::dot(sorted.transform().position(), m_forward);
    // A NaN would break the ordering that the sort relies on.
    return {sorted.sortingLayerID, sorted.sortingOrder, std::isnan(depth) ? 0.0F : -depth,
            sorted.enableSerial()};
}

} // namespace zel
