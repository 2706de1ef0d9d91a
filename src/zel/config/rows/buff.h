#pragma once

#include "zel/config/config_row.h"
#include "zel/config/enums/skill_enums.h"
#include "zel/config/enums/unit_enums.h"
#include "zel/config/rows/attr_value.h"
#include "zel/config/rows/damage_source.h"

#include <vector>

namespace zel::cfg::battle {

/// A buff or debuff that skills, skill events and area effects put on units.
struct Buff final : ConfigRow {
    ZEL_CONFIG_ROW(Buff);

    int Id = 0;
    BuffType Type{};
    std::vector<battle::GroupType> GroupType;
    SkillDurationType DurationType{};
    battle::DamageSource DamageSource;
    std::vector<BuffAttr> Attr;
    std::vector<int> AttrModifier; ///< The gains that the buff grants.
    std::vector<const SkillGain*> AttrModifier_Ref;
    int SpLogic = 0; ///< 0 for none.
    const SpLogicAdMapping* SpLogic_Ref = nullptr;
    battle::BuffOverrideType BuffOverrideType{};
    AffectTargetType Target{}; ///< Whom the buff goes on.
    std::vector<AttributerType> BuffTarget;
    std::vector<int> SkillEvent;
    std::vector<const battle::SkillEvent*> SkillEvent_Ref;
    std::string Icon;
    std::string Name;
    std::string Desc;
};

} // namespace zel::cfg::battle
