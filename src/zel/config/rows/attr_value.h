#pragma once

#include "zel/config/config_row.h"
#include "zel/config/enums/attribute_enums.h"

namespace zel::cfg::battle {

/// The starting value of one attribute. Each kind of holder has its own row class of this shape.
template <class Kind>
struct AttrValue : ConfigRow {
    Kind Attr{};
    int Value = 0; ///< In the attribute's own unit: some are milliseconds, some ten-thousandths.
};

struct BaseAttr final : AttrValue<AttributeType> {
    ZEL_CONFIG_ROW(BaseAttr);
};

struct SkillAttr final : AttrValue<AttrSkillType> {
    ZEL_CONFIG_ROW(SkillAttr);
};

struct AffectAttr final : AttrValue<AttrAffectType> {
    ZEL_CONFIG_ROW(AffectAttr);
};

struct BulletAttr final : AttrValue<AttrBulletType> {
    ZEL_CONFIG_ROW(BulletAttr);
};

struct BuffAttr final : AttrValue<AttrBuffType> {
    ZEL_CONFIG_ROW(BuffAttr);
};

struct CallAttr final : AttrValue<AttrCallType> {
    ZEL_CONFIG_ROW(CallAttr);
};

struct EventAttr final : AttrValue<AttrEventType> {
    ZEL_CONFIG_ROW(EventAttr);
};

} // namespace zel::cfg::battle
