/*
 * Works out how many columns and rows the children need, aligns that block as a whole in the room,
 * and puts each child in its cell by index.
 */
#include "zel/platform/ui/layout/grid_layout_group.h"

#include "zel/base/numbers.h"
#include "zel/platform/templates/saved_fields.h"

namespace zel {
namespace {

/// Lets cells that fill the width exactly fit, whatever the rounding.
constexpr float kSlack = 0.001F;

} // namespace

void GridLayoutGroup::savedFields(SavedFields& fields) {
    LayoutGroup::savedFields(fields);
    fields("cellSize", cellSize);
    fields("spacing", spacing);
    fields("constraintCount", constraintCount);
}

void GridLayoutGroup::placeChildren(Children children, const Rect& room) {
    const Vector2 step = cellSize + spacing;
    // The last column needs no spacing after it, so one is added to the width: (320 + 10) / 110
    // fits 3 cells of 100.
    const int fitting = floorToInt((room.width + spacing.x + kSlack) / step.x);
    const int count = countOf(children);
    // At least one column, even if no cell fits. The upper limit needs `count` to be 1 or more,
    // which `arrange` ensures.
    const int columns = math::clamp(constraintCount > 0 ? constraintCount : fitting, 1, count);
    // Rounds up: 7 children in 3 columns take 3 rows.
    const int rows = (count + columns - 1) / columns;
    const Vector2 used = step * Vector2(columns, rows) - spacing;
    const Vector2 start = room.min() + (room.size() - used) * alignmentOf(childAlignment);
    int index = 0;
    for (RectTransform* const child : children) {
        const int row = index / columns;
        put(*child, start + step * Vector2(index % columns, row), cellSize);
        ++index;
    }
}

} // namespace zel
