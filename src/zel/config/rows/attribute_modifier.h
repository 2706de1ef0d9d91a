#pragma once

#include "zel/config/config_row.h"
#include "zel/config/enums/attribute_enums.h"
#include "zel/config/enums/gain_enums.h"
#include "zel/config/enums/unit_enums.h"

namespace zel::cfg::battle {

/// Ties one attribute to another. None of the battle's tables holds it.
struct AttributeModifier final : ConfigRow {
    ZEL_CONFIG_ROW(AttributeModifier);

    AffectTargetType TargetType{};
    AttributeType SourceType{};
    AttributeType AttrType{};
    battle::ValueType ValueType{};
};

} // namespace zel::cfg::battle
