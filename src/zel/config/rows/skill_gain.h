#pragma once

#include "zel/config/config_row.h"
#include "zel/config/enums/gain_enums.h"
#include "zel/config/rows/attr_gain.h"

#include <vector>

namespace zel::cfg::battle {

/// Which holders a gain is for.
struct SkillGainTarget final : ConfigRow {
    ZEL_CONFIG_ROW(SkillGainTarget);

    GainSourceType Type{};
    GainTargetType IdType{};
    int TargetId = 0; ///< An id, a tag or a type, as `IdType` says.
};

/// Attribute changes that a card, a skill event or a buff grants to chosen holders.
struct SkillGain final : ConfigRow {
    ZEL_CONFIG_ROW(SkillGain);

    int Id = 0;
    battle::UnlockType UnlockType{};
    std::vector<int> PreCard; ///< Unless empty, one of these cards must be unlocked.
    std::vector<const CardPool*> PreCard_Ref;
    std::vector<battle::SkillGainTarget>
        SkillGainTarget; ///< A holder that any of them matches gets the gain.
    std::vector<GainBaseAttr> BaseAttrGain;
    std::vector<GainSkillAttr> SkillAttrGain;
    std::vector<GainAffectAttr> AffectAttrGain;
    std::vector<GainBulletAttr> BulletAttrGain;
    std::vector<GainBuffAttr> BuffAttrGain;
    std::vector<GainCallAttr> CallAttrGain;
    std::vector<GainEventAttr> EventAttrGain;
    std::string Name;
    std::string Desc;
    std::string Icon;
};

} // namespace zel::cfg::battle
