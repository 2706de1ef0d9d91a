#pragma once

#include "zel/config/config_row.h"
#include "zel/config/enums/skill_enums.h"
#include "zel/config/rows/attr_value.h"
#include "zel/config/rows/damage_source.h"
#include "zel/config/rows/shake_scene.h"

#include <vector>

namespace zel::cfg::battle {

/// A shape effect: an area, a laser, a ring, a halo and the like.
struct SkillAffect final : ConfigRow {
    ZEL_CONFIG_ROW(SkillAffect);

    int Id = 0;
    std::vector<battle::GroupType> GroupType;
    battle::DamageSource DamageSource;
    std::vector<AffectAttr> Attr;
    std::vector<SkillSelectorType> Selector;
    std::vector<int> SkillEvent;
    std::vector<const battle::SkillEvent*> SkillEvent_Ref;
    battle::ShakeScene ShakeScene;
};

} // namespace zel::cfg::battle
