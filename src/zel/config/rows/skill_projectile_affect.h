/*
 * Defines the row of a projectile effect: its own settings, and the events it names by id.
 */
#pragma once

#include "zel/config/config_row.h"
#include "zel/config/enums/skill_enums.h"
#include "zel/config/rows/attr_value.h"
#include "zel/config/rows/damage_source.h"
#include "zel/config/rows/shake_scene.h"

#include <vector>

namespace zel::cfg::battle {

/// A projectile effect.
struct SkillProjectileAffect final : ConfigRow {
    ZEL_CONFIG_ROW(SkillProjectileAffect);

    int Id = 0;
    // Kinds of selector and not ids, so no `_Ref` list goes with them.
    std::vector<SkillSelectorType> Target;
    std::vector<battle::GroupType> GroupType;
    battle::DamageSource DamageSource;
    std::vector<BulletAttr> Attr;
    std::vector<int> SkillEvent;
    // Filled by `ResolveRef`, not while the row is read. The events belong to `TbSkillEvent`.
    std::vector<const battle::SkillEvent*> SkillEvent_Ref;
    battle::ShakeScene ShakeScene;
};

} // namespace zel::cfg::battle
