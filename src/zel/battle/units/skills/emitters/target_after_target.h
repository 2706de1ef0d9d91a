#pragma once

#include "zel/battle/units/skills/base_skill.h"

namespace zel::emitter {

/// The enemy that a shot is for, as it was seen when it was picked.
struct Aim {
    Life<EnemyNode> enemy;
    int indexId = 0;
    Vector3 origin{}; ///< The owner's emission point.
    float angle = 0.0F;
    Vector3 body{}; ///< Follows the enemy for as long as that is on the field.
};

/// An emitter that gives each shot of a cast to another enemy.
struct TargetAfterTarget {
    Life<BaseAffect> (*shoot)(const BaseSkill& skill, const Aim& aim);
    bool needsLivingTarget = true; ///< A dead one ends the wave.
    bool turnsOwner = false;
};

/// Starts with the cast's target and goes on to the nearest enemy that has not been shot yet. With
/// none left the wave ends, and the next starts at the last one. Then waits for all the effects.
Routine runTargetAfterTarget(BaseSkill& skill, TargetAfterTarget rules);

} // namespace zel::emitter
