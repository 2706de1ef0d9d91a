#pragma once

#include "zel/config/config_row.h"
#include "zel/config/enums/skill_enums.h"
#include "zel/config/rows/attr_value.h"

#include <vector>

namespace zel::cfg::battle {

/// A summon effect: monsters, barriers or traps.
struct SkillCall final : ConfigRow {
    ZEL_CONFIG_ROW(SkillCall);

    int Id = 0;
    battle::CallTargetType CallTargetType{};
    int Range = 0;             ///< How far to either side of the summoner a monster may appear.
    std::vector<int> TargetId; ///< What is placed, in order.
    bool IsImmortal = false;
    std::vector<CallAttr> Attr;
    std::vector<int> SkillEvent;
    std::vector<const battle::SkillEvent*> SkillEvent_Ref;
};

} // namespace zel::cfg::battle
