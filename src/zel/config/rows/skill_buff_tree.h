#pragma once

#include "zel/config/config_row.h"

#include <vector>

namespace zel::cfg::battle {

/// A node of a tree of cards.
struct SkillBuffTree final : ConfigRow {
    ZEL_CONFIG_ROW(SkillBuffTree);

    int Id = 0;
    int BuffId = 0; ///< A card, despite its name.
    const CardPool* BuffId_Ref = nullptr;
    int TreeId = 0;
    std::vector<int> Close;
    std::vector<const CardPool*> Close_Ref;
    int Position = 0;
    std::vector<int> Relation;
};

} // namespace zel::cfg::battle
