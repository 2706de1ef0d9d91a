// How skills, their effects and their events are stored.

#include "zel/config/encoding/field_list.h"
#include "zel/config/tables.h"

namespace zel::cfg::battle {

// Skills and skill events refer to each other: a skill lists its events, and an event may name a
// skill. No load order could satisfy both, which is why references are resolved in a second pass.
constexpr std::tuple kSkillFields{
    field("id", &Skill::Id),
    field("branch", &Skill::Branch),
    field("skillAffectType", &Skill::SkillAffectType),
    field("skillType", &Skill::SkillType),
    field("groupType", &Skill::GroupType),
    field("skillZoneType", &Skill::SkillZoneType),
    field("repeatGap", &Skill::RepeatGap),
    field("skillCdType", &Skill::SkillCdType),
    field("attr", &Skill::Attr),
    field("affectGroup", &Skill::AffectGroup),
    reference<TbSkillEvent>("skillEvent", &Skill::SkillEvent, &Skill::SkillEvent_Ref),
    field("gemPrefab", &Skill::GemPrefab),
    field("name", &Skill::Name),
    field("desc", &Skill::Desc),
    field("icon", &Skill::Icon),
};
// `affectGroup` is a plain field, so unlike `skillEvent` it gets no pointer from `ResolveRef`.
ZEL_DEFINE_ROW(Skill, kSkillFields)

constexpr std::tuple kShakeSceneFields{
    field("ShakeLevel", &ShakeScene::ShakeLevel),
    field("ShakeDelay", &ShakeScene::ShakeDelay),
};
// Has no id, and is stored inside a skill effect or a projectile effect under `shakeScene`. Its
// own names keep their capitals.
ZEL_DEFINE_ROW(ShakeScene, kShakeSceneFields)

constexpr std::tuple kSkillAffectFields{
    field("id", &SkillAffect::Id),
    field("groupType", &SkillAffect::GroupType),
    field("damageSource", &SkillAffect::DamageSource),
    field("attr", &SkillAffect::Attr),
    field("selector", &SkillAffect::Selector),
    reference<TbSkillEvent>("skillEvent", &SkillAffect::SkillEvent, &SkillAffect::SkillEvent_Ref),
    field("shakeScene", &SkillAffect::ShakeScene),
};
// Close to the projectile effect below, but not interchangeable with it: the choice of targets is
// called `selector` here and `target` there.
ZEL_DEFINE_ROW(SkillAffect, kSkillAffectFields)

constexpr std::tuple kSkillProjectileAffectFields{
    field("id", &SkillProjectileAffect::Id),
    field("target", &SkillProjectileAffect::Target),
    field("groupType", &SkillProjectileAffect::GroupType),
    field("damageSource", &SkillProjectileAffect::DamageSource),
    field("attr", &SkillProjectileAffect::Attr),
    reference<TbSkillEvent>("skillEvent", &SkillProjectileAffect::SkillEvent,
                            &SkillProjectileAffect::SkillEvent_Ref),
    field("shakeScene", &SkillProjectileAffect::ShakeScene),
};
// `attr` holds `BulletAttr` records, so a gain reaches these values by its bullet attributes.
// `target` lists selector kinds, which are values in themselves and need no lookup.
ZEL_DEFINE_ROW(SkillProjectileAffect, kSkillProjectileAffectFields)

constexpr std::tuple kSkillCallFields{
    field("id", &SkillCall::Id),
    field("callTargetType", &SkillCall::CallTargetType),
    field("range", &SkillCall::Range),
    field("targetId", &SkillCall::TargetId),
    field("isImmortal", &SkillCall::IsImmortal),
    field("attr", &SkillCall::Attr),
    reference<TbSkillEvent>("skillEvent", &SkillCall::SkillEvent, &SkillCall::SkillEvent_Ref),
};
// `targetId` stays a list of numbers because a summon may place monsters, barriers or traps, and a
// `reference` is tied to a single table. `callTargetType` has to be read first to know what the
// ids stand for.
ZEL_DEFINE_ROW(SkillCall, kSkillCallFields)

constexpr std::tuple kBuffFields{
    field("id", &Buff::Id),
    field("type", &Buff::Type),
    field("groupType", &Buff::GroupType),
    field("durationType", &Buff::DurationType),
    field("damageSource", &Buff::DamageSource),
    field("attr", &Buff::Attr),
    reference<TbSkillGain>("attrModifier", &Buff::AttrModifier, &Buff::AttrModifier_Ref),
    reference<TbSpLogicAdMapping>("spLogic", &Buff::SpLogic, &Buff::SpLogic_Ref),
    field("buffOverrideType", &Buff::BuffOverrideType),
    field("target", &Buff::Target),
    field("buffTarget", &Buff::BuffTarget),
    reference<TbSkillEvent>("skillEvent", &Buff::SkillEvent, &Buff::SkillEvent_Ref),
    field("icon", &Buff::Icon),
    field("name", &Buff::Name),
    field("desc", &Buff::Desc),
};
// `attrModifier` refers to gains, so a buff changes attributes through the same rows that cards
// and events grant. Buffs and events can form a ring: buff 9 names event 5, whose `buffId` is 9.
// Code that walks the pointers must not count on reaching an end.
ZEL_DEFINE_ROW(Buff, kBuffFields)

constexpr std::tuple kSkillEventFields{
    field("id", &SkillEvent::Id),
    field("devDesc", &SkillEvent::DevDesc),
    field("skillEventType", &SkillEvent::SkillEventType),
    field("attr", &SkillEvent::Attr),
    field("delay", &SkillEvent::Delay),
    field("unlock", &SkillEvent::Unlock),
    reference<TbSkill>("skillId", &SkillEvent::SkillId, &SkillEvent::SkillId_Ref),
    reference<TbBuff>("buffId", &SkillEvent::BuffId, &SkillEvent::BuffId_Ref),
    reference<TbSkillGain>("gainId", &SkillEvent::GainId, &SkillEvent::GainId_Ref),
    reference<TbSpLogicAdMapping>("spLogic", &SkillEvent::SpLogic, &SkillEvent::SpLogic_Ref),
    field("eventSelectorType", &SkillEvent::EventSelectorType),
};
// The four references are independent of each other, so one event may trigger a skill, a buff and
// a gain together. An id that is not above 0 means that part is absent, so check it before using
// the pointer beside it.
ZEL_DEFINE_ROW(SkillEvent, kSkillEventFields)

constexpr std::tuple kSpLogicAdMappingFields{
    field("id", &SpLogicAdMapping::Id),
};
// A single field is enough: the row exists so that the `spLogic` of a buff or an event has
// something to refer to.
ZEL_DEFINE_ROW(SpLogicAdMapping, kSpLogicAdMappingFields)

} // namespace zel::cfg::battle
