#pragma once

#include "zel/config/config_row.h"
#include "zel/config/enums/skill_enums.h"
#include "zel/config/enums/unit_enums.h"
#include "zel/config/rows/attr_value.h"

#include <vector>

namespace zel::cfg::battle {

/// One skill.
///
/// The millions of `AffectGroup` choose the table of its effect row: 1 is `TbSkillAffect`,
/// 2 `TbSkillProjectileAffect`, 3 `TbBuff` and 4 `TbSkillCall`. Any other names no effect.
struct Skill final : ConfigRow {
    ZEL_CONFIG_ROW(Skill);

    int Id = 0;
    int Branch = 0;
    battle::SkillAffectType SkillAffectType{};
    battle::SkillType SkillType{};
    std::vector<battle::GroupType> GroupType;
    ZoneType SkillZoneType{};
    int RepeatGap = 0; ///< Milliseconds between effect waves.
    battle::SkillCdType SkillCdType{};
    std::vector<SkillAttr> Attr;
    int AffectGroup = 0;
    std::vector<int> SkillEvent;
    std::vector<const battle::SkillEvent*> SkillEvent_Ref;
    std::string GemPrefab; ///< A weapon's effect template for this skill; empty for the default.
    std::string Name;
    std::string Desc;
    std::string Icon;
};

} // namespace zel::cfg::battle
