#pragma once

#include "zel/base/vector.h"
#include "zel/platform/scene/component.h"

#include <string_view>

namespace zel {

class AdaptiveOrthographicCamera;
class SavedFields;
class TouchEventListener;
struct PointerEventData;

/// On the battlefield's touch area: a long press turns pursuit on and reports the touched point
/// of the ground, towards which skills then aim. Lifting the finger turns it off.
class PursuitEnemyNode final : public Component {
public:
    /// Whether the player is steering. Like `openPursuit` it outlasts the component and the battle.
    [[nodiscard]] static bool& isPursuit();
    [[nodiscard]] static bool getIsPursuit() { return isPursuit(); }

    /// Whether touches are heeded at all. Turning it off does not end a pursuit.
    [[nodiscard]] static bool& openPursuit();
    static void setPursuit(bool isOpen) { openPursuit() = isOpen; }

    /// A press that is held still counts only from its next event. Needs an
    /// `AdaptiveOrthographicCamera` in the scene.
    void OnTouch(Ref<SceneObject> object, std::string_view tag, const PointerEventData& data);

    void savedFields(SavedFields& fields);

    /// Seconds of engine time.
    float longPressDuration = 0.5F;

private:
    void start() override;

    [[nodiscard]] Vector3 groundUnder(Vector2 screenPosition);

    Ref<TouchEventListener> m_touchEventListener;
    Ref<AdaptiveOrthographicCamera> m_camera;
    float m_longPressTime = 0.0F; ///< When the press began.
    bool m_isPressing = false;
};

} // namespace zel
