#pragma once

#include "zel/base/ordered_map.h"
#include "zel/battle/core/constants/battle_constants.h"

#include <string>

namespace zel {

/// The name of a unit's clip for each kind of animation that it has.
using ClipNames = OrderedMap<BattleConstants::Animation, std::string>;

/// The names for a unit whose clips are called after their kinds.
class AnimationNameMap : public ClipNames {
public:
    AnimationNameMap() {
        using enum BattleConstants::Animation;
        for (const auto kind : {Idle, Walk, Attack, Skill, Death}) {
            set(kind, std::string(enumName(kind)));
        }
    }
};

} // namespace zel
