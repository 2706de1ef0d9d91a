#pragma once

/// What the battle clock announces on the event bus, for the logic module.

namespace zel::BattleEvents {

/// The battle's time, rounded up, has changed.
struct BattleTimeSecondChange {
    int timeSecond = 0;
};

/// A time-scale factor has been set, whether or not that changed the scale.
struct BattleTimeScaleChange {
    float timeScale = 1.0F;
};

} // namespace zel::BattleEvents
