#pragma once

#include "zel/config/config_row.h"
#include "zel/config/enums/attribute_enums.h"
#include "zel/config/enums/gain_enums.h"

namespace zel::cfg::battle {

/// A change of one attribute. Each kind of holder has its own row class of this shape.
template <class Kind>
struct AttrGain : ConfigRow {
    Kind Attr{};
    ValueType Type{}; ///< Anything but `Fixed` and `TenThousandths` changes nothing.
    int Value = 0;
};

struct GainBaseAttr final : AttrGain<AttributeType> {
    ZEL_CONFIG_ROW(GainBaseAttr);
};

struct GainSkillAttr final : AttrGain<AttrSkillType> {
    ZEL_CONFIG_ROW(GainSkillAttr);
};

struct GainAffectAttr final : AttrGain<AttrAffectType> {
    ZEL_CONFIG_ROW(GainAffectAttr);
};

struct GainBulletAttr final : AttrGain<AttrBulletType> {
    ZEL_CONFIG_ROW(GainBulletAttr);
};

struct GainBuffAttr final : AttrGain<AttrBuffType> {
    ZEL_CONFIG_ROW(GainBuffAttr);
};

struct GainCallAttr final : AttrGain<AttrCallType> {
    ZEL_CONFIG_ROW(GainCallAttr);
};

struct GainEventAttr final : AttrGain<AttrEventType> {
    ZEL_CONFIG_ROW(GainEventAttr);
};

} // namespace zel::cfg::battle
