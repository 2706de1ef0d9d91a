#pragma once

#include "zel/config/config_row.h"
#include "zel/config/enums/gain_enums.h"
#include "zel/config/enums/item_enums.h"
#include "zel/config/enums/unit_enums.h"

#include <optional>
#include <vector>

namespace zel::cfg::battle {

/// Which unit a card is for.
struct CardPoolFilter final : ConfigRow {
    ZEL_CONFIG_ROW(CardPoolFilter);

    battle::AttributerType AttributerType{};
    int AttributerId = 0; ///< 0 lets every weapon use the card.
    std::vector<int> Extra;
};

/// A card that the player can take during a battle.
struct CardPool final : ConfigRow {
    ZEL_CONFIG_ROW(CardPool);

    int Id = 0;
    bool DefaultUnlock = false; ///< Marks a low card.
    int ExSkill = 0;
    std::optional<int> SkillId;
    const Skill* SkillId_Ref = nullptr;
    int PoolId = 0;
    battle::TargetType TargetType{};
    int TargetId = 0; ///< The gain or skill event that is granted, as `TargetType` says.
    CardPoolFilter Filter;
    std::vector<int> PreCard;
    std::vector<const CardPool*> PreCard_Ref;
    int Close = 0; ///< A card that this one closes.
    const CardPool* Close_Ref = nullptr;
    int CancelPre = 0; ///< A predecessor that this card cancels.
    const CardPool* CancelPre_Ref = nullptr;
    int ChooseNum = 0; ///< The most times that the card can be taken.
    item::ItemQuality Quality{};
    int Weight = 0;
    std::string Name;
    std::string Desc; ///< A key of the language manager.
    std::string Icon;
};

} // namespace zel::cfg::battle
