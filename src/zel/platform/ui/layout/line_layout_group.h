#pragma once

#include "zel/platform/ui/layout/layout_group.h"

namespace zel {

/// Lines the children up along one axis. They keep their sizes.
class LineLayoutGroup : public LayoutGroup {
public:
    void savedFields(SavedFields& fields);

    float spacing = 0.0F;

protected:
    explicit LineLayoutGroup(int axis) : m_axis(axis) {}

private:
    void placeChildren(Children children, const Rect& room) override;

    int m_axis;
};

/// From left to right.
class HorizontalLayoutGroup final : public LineLayoutGroup {
public:
    HorizontalLayoutGroup() : LineLayoutGroup(0) {}
};

/// From top to bottom.
class VerticalLayoutGroup final : public LineLayoutGroup {
public:
    VerticalLayoutGroup() : LineLayoutGroup(1) {}
};

} // namespace zel
