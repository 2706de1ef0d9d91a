#pragma once

#include "zel/config/config_row.h"
#include "zel/config/enums/unit_enums.h"
#include "zel/config/rows/attr_value.h"

#include <vector>

namespace zel::cfg::battle {

/// One monster: a style with attribute values of its own.
struct Monster final : ConfigRow {
    ZEL_CONFIG_ROW(Monster);

    int Id = 0;
    battle::MonsterTag MonsterTag{};
    int Type = 0; ///< The style.
    const MonsterStyle* Type_Ref = nullptr;
    std::vector<int> DeadCall; ///< The monsters that appear when this one dies.
    std::vector<const Monster*> DeadCall_Ref;
    std::vector<int> GridIncrease;
    std::vector<int> LuckyDrop;
    std::vector<int> LuckyGrid;
    std::vector<BaseAttr> Attr; ///< Laid over the style's attributes.
};

} // namespace zel::cfg::battle
