#pragma once

#include "zel/config/config_row.h"
#include "zel/config/enums/unit_enums.h"
#include "zel/config/rows/attr_value.h"

#include <vector>

namespace zel::cfg::battle {

/// The look and behaviour that monsters share.
struct MonsterStyle final : ConfigRow {
    ZEL_CONFIG_ROW(MonsterStyle);

    int Id = 0; ///< Also names the enemy's template asset.
    std::string Name;
    int ModelId = 0;
    battle::MonsterType MonsterType{};
    int Size = 0; ///< The scale, in ten-thousandths.
    int ActType = 0;
    ZoneType MoveType{};
    std::string Desc;
    std::vector<int> SkillId;
    std::vector<const Skill*> SkillId_Ref;
    std::vector<int> EventId;
    std::vector<const SkillEvent*> EventId_Ref;
    std::vector<StatusType> StatusImmunity;
    std::vector<BaseAttr> Attr;
    std::vector<std::string> AudioMove;
    std::string AudioAttack;
    std::string AudioDead;
};

} // namespace zel::cfg::battle
