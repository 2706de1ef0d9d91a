#pragma once

#include "zel/battle/affects/enemy_list.h"
#include "zel/battle/affects/lasers/beam_config.h"
#include "zel/battle/affects/lasers/i_weapon1_judgement_skill.h"

namespace zel {

/// The settings of a diagonal laser, which writes its present target back here.
class LaserDiagonalConfig : public BeamConfig {
public:
    explicit LaserDiagonalConfig(const Ref<BulletData>& data);

    std::shared_ptr<IWeapon1JudgementSkill> skillController;
    Life<EnemyNode> targetEnemy; ///< Comes before the skill's enemy for as long as it lives.
    SharedEnemyList excludeEnemyList = std::make_shared<EnemyList>();
};

} // namespace zel
