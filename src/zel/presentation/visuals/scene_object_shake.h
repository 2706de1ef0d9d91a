#pragma once

#include "zel/base/vector.h"
#include "zel/platform/animation/keyframes.h"
#include "zel/platform/scene/component.h"

#include <string>

namespace zel {

class SavedFields;

/// Shakes its object, or a child, around its local position, on engine time. An oscillation ends
/// with the first frame that passes it, so each takes at least one frame.
class SceneObjectShake final : public Component {
public:
    void savedFields(SavedFields& fields);

    /// During a shake it does nothing, unless `force` starts that shake over.
    void Shake(float strengthScale, bool force);

    /// The first call looks it up, and takes its position as the one to return to. Throws
    /// `NullReferenceError` when `shakeChildPath` names no child.
    const Ref<SceneObject>& shakeObject();
    void ResetPosition();

    [[nodiscard]] bool isShaking() const { return m_isShaking; }
    [[nodiscard]] Vector3 currentShakeOffset() const { return m_currentShakeOffset; }

    Vector3 shakeStrength{2.0F, 3.0F, 1.0F};
    float shakeDuration = 0.2F; ///< Seconds for all oscillations. Without any, nothing moves.
    int shakeVibrato = 8;       ///< The number of oscillations.
    std::string shakeChildPath; ///< Empty for the object itself.
    bool useDecay = true;
    Curve decayCurve = easeInOutCurve(0.0F, 1.0F, 1.0F, 0.0F);

protected:
    void onDisable() override;
    void onDestroy() override;

private:
    Routine DoShake_Internal(float strengthScale);
    void stopShaking();

    Ref<SceneObject> m_shakeObject;
    Vector3 m_startPosition{};
    Vector3 m_currentShakeOffset{};
    bool m_isShaking = false;
};

} // namespace zel
