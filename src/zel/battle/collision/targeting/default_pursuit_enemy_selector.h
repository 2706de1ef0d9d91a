#pragma once

#include "zel/battle/core/bridge/defence_logic.h"

namespace zel {

/// Picks along the ray from the skill's unit to the player's finger, and moves the pursuit marker
/// to the enemy that it finds.
class DefaultPursuitEnemySelector final : public ICustomPursuitEnemySelector {
public:
    void SelectEnemy(BaseSkill& skill) override;
};

} // namespace zel
