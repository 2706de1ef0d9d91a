#pragma once

#include "zel/config/config_row.h"
#include "zel/config/enums/gain_enums.h"
#include "zel/config/enums/skill_enums.h"
#include "zel/config/rows/attr_value.h"

#include <vector>

namespace zel::cfg::battle {

/// When a skill event fires and what it triggers. A skill, buff or gain id counts when above 0.
struct SkillEvent final : ConfigRow {
    ZEL_CONFIG_ROW(SkillEvent);

    int Id = 0;
    std::string DevDesc;
    battle::SkillEventType SkillEventType{};
    std::vector<EventAttr> Attr;
    int Delay = 0; ///< Milliseconds.
    UnlockType Unlock{};
    int SkillId = 0;
    const Skill* SkillId_Ref = nullptr;
    int BuffId = 0;
    const Buff* BuffId_Ref = nullptr;
    int GainId = 0;
    const SkillGain* GainId_Ref = nullptr;
    int SpLogic = 0; ///< 0 for none.
    const SpLogicAdMapping* SpLogic_Ref = nullptr;
    std::vector<battle::EventSelectorType> EventSelectorType;
};

} // namespace zel::cfg::battle
