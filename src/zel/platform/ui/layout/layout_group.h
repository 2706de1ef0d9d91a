#pragma once

#include "zel/base/rect.h"
#include "zel/platform/scene/component.h"
#include "zel/platform/text/text_style.h"
#include "zel/platform/ui/fwd.h"

#include <span>
#include <vector>

namespace zel {

class SavedFields;

/// The margins inside a rectangle.
struct RectOffset {
    void savedFields(SavedFields& fields);

    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

/// Places the active children of its object, in order, before every frame is drawn. It anchors
/// them at its upper left corner, and takes no notice of their scale.
class LayoutGroup : public Component {
public:
    /// Places them now.
    void arrange();

    void savedFields(SavedFields& fields);

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

protected:
    using Children = std::span<RectTransform* const>;

    /// `room` is the rectangle inside the padding. Its y, like that of `put`, runs downwards from
    /// the group's upper edge.
    virtual void placeChildren(Children children, const Rect& room) = 0;

    static void put(RectTransform& child, Vector2 upperLeft, Vector2 size);

private:
    void onEnable() override;
    void onDisable() override;

    std::vector<RectTransform*> m_children; ///< Scratch space of `arrange`.
};

} // namespace zel
