#pragma once

namespace zel {

/// How fast a unit plays each kind of clip, as multiples of the authored speed.
struct AnimationSpeeds {
    float idleSpeed = 1.0F;
    float walkSpeed = 1.0F;
    float attackSpeed = 1.0F;
    float skillSpeed = 1.0F;
    float deathSpeed = 1.0F;
};

} // namespace zel
