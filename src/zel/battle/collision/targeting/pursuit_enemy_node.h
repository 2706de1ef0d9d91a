#pragma once

#include "zel/platform/scene/component.h"

#include <string_view>

namespace zel {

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

    /// Seconds of engine time.
    float longPressDuration = 0.5F;
};

} // namespace zel
