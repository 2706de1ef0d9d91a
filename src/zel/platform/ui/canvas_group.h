#pragma once

#include "zel/platform/animation/animation_target.h"
#include "zel/platform/scene/component.h"

namespace zel {

class SavedFields;

/// Fades, locks or hides from the pointer everything on and below its object.
class CanvasGroup final : public Component, public AnimationTarget {
public:
    /// False when an enabled group on or above the object is not interactable.
    [[nodiscard]] static bool allowsInteraction(SceneObject& object);

    void savedFields(SavedFields& fields);

    /// "alpha".
    [[nodiscard]] Action<Vector4> animatedProperty(std::string_view name) override;

    float alpha = 1.0F; ///< Multiplies with that of the groups above.
    bool interactable = true;
    bool blocksRaycasts = true;
};

} // namespace zel
