#pragma once

#include "zel/platform/ui/layout/layout_group.h"

namespace zel {

/// Gives the children cells of one size, row by row.
class GridLayoutGroup final : public LayoutGroup {
public:
    void savedFields(SavedFields& fields);

    Vector2 cellSize{100.0F};
    Vector2 spacing{};
    int constraintCount = 0; ///< The number of columns; 0 for as many as fit.

private:
    void placeChildren(Children children, const Rect& room) override;
};

} // namespace zel
