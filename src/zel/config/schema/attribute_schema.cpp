// How the attribute records are stored.

#include "zel/config/encoding/field_list.h"
#include "zel/config/tables.h"

namespace zel::cfg::battle {

// A template because `&Row::Attr` has a different type for each row, so every record needs a tuple
// of its own. A row that uses it must have members called `Attr` and `Value`.
template <class Row>
constexpr std::tuple kValueFields{
    field("attr", &Row::Attr),
    field("value", &Row::Value),
};
// None of these seven stores an id, so they cannot be tables, which key their rows by id. Other
// rows hold them in lists, as a projectile effect holds `BulletAttr`.
ZEL_DEFINE_ROW(BaseAttr, kValueFields<BaseAttr>)
ZEL_DEFINE_ROW(SkillAttr, kValueFields<SkillAttr>)
ZEL_DEFINE_ROW(AffectAttr, kValueFields<AffectAttr>)
ZEL_DEFINE_ROW(BulletAttr, kValueFields<BulletAttr>)
ZEL_DEFINE_ROW(BuffAttr, kValueFields<BuffAttr>)
ZEL_DEFINE_ROW(CallAttr, kValueFields<CallAttr>)
ZEL_DEFINE_ROW(EventAttr, kValueFields<EventAttr>)

template <class Row>
constexpr std::tuple kGainFields{
    field("attr", &Row::Attr),
    field("type", &Row::Type),
    field("value", &Row::Value),
};
// The same seven kinds as above, with a `type` beside each value. `SkillGain` has one list for
// each kind.
ZEL_DEFINE_ROW(GainBaseAttr, kGainFields<GainBaseAttr>)
ZEL_DEFINE_ROW(GainSkillAttr, kGainFields<GainSkillAttr>)
ZEL_DEFINE_ROW(GainAffectAttr, kGainFields<GainAffectAttr>)
ZEL_DEFINE_ROW(GainBulletAttr, kGainFields<GainBulletAttr>)
ZEL_DEFINE_ROW(GainBuffAttr, kGainFields<GainBuffAttr>)
ZEL_DEFINE_ROW(GainCallAttr, kGainFields<GainCallAttr>)
ZEL_DEFINE_ROW(GainEventAttr, kGainFields<GainEventAttr>)

constexpr std::tuple kDamageSourceFields{
    field("type", &DamageSource::Type),
    field("attr", &DamageSource::Attr),
};
ZEL_DEFINE_ROW(DamageSource, kDamageSourceFields)

constexpr std::tuple kAttributeModifierFields{
    field("targetType", &AttributeModifier::TargetType),
    field("sourceType", &AttributeModifier::SourceType),
    field("attrType", &AttributeModifier::AttrType),
    field("valueType", &AttributeModifier::ValueType),
};
// Not what a buff's `attrModifier` refers to: that is a row of `TbSkillGain`.
ZEL_DEFINE_ROW(AttributeModifier, kAttributeModifierFields)

constexpr std::tuple kBuffIncreaseDamageAttrFields{
    field("status", &BuffIncreaseDamageAttr::Status),
    field("value", &BuffIncreaseDamageAttr::Value),
};
// Its first field is `status` and not `attr`, so `kValueFields` cannot serve here.
ZEL_DEFINE_ROW(BuffIncreaseDamageAttr, kBuffIncreaseDamageAttrFields)

} // namespace zel::cfg::battle
