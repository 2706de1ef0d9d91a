#pragma once

#include "zel/base/rect.h"
#include "zel/platform/scene/component.h"
#include "zel/platform/ui/fwd.h"

namespace zel {

class SavedFields;

/// Sizes its object as a share of the parent whenever the parent's size changes. The size that the
/// parent has when this is enabled is only remembered, not applied.
class ParentSizeListener final : public Component {
public:
    void savedFields(SavedFields& fields);

    // Fractions; 0 leaves that dimension alone.
    float widthPercent = 0.0F;
    float heightPercent = 0.0F;

private:
    void onEnable() override { rememberParent(); }
    void start() override { rememberParent(); }
    void update() override;

    void rememberParent();

    Ref<RectTransform> m_parent;
    Rect m_parentRect;
};

} // namespace zel
