/*
 * Lines children up in two passes: the first sums their lengths, the second puts each after the
 * last. The line is aligned as a whole along the axis, but each child by itself across it.
 */
#include "zel/platform/ui/layout/line_layout_group.h"

#include "zel/platform/templates/saved_fields.h"
#include "zel/platform/ui/rect_transform.h"

namespace zel {

void LineLayoutGroup::savedFields(SavedFields& fields) {
    LayoutGroup::savedFields(fields);
    fields("spacing", spacing);
}

void LineLayoutGroup::placeChildren(Children children, const Rect& room) {
    // Starts one spacing short, as n children have n - 1 gaps: three of 100 with spacing 10 make
    // 320.
    float length = -spacing;
    for (const RectTransform* const child : children) {
        length += child->rect().size()[m_axis] + spacing;
    }
    const Vector2 alignment = alignmentOf(childAlignment);
    float along = room.min()[m_axis] + (room.size()[m_axis] - length) * alignment[m_axis];
    for (RectTransform* const child : children) {
        const Vector2 size = child->rect().size();
        Vector2 corner = room.min() + (room.size() - size) * alignment;
        // Replaces the alignment along the axis, which was worked out for this child alone.
        corner[m_axis] = along;
        put(*child, corner, size);
        along += size[m_axis] + spacing;
    }
}

} // namespace zel
