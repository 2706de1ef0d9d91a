// How cards and the gains that they grant are stored.

#include "zel/config/encoding/field_list.h"
#include "zel/config/tables.h"

namespace zel::cfg::battle {

// These names start with a capital, unlike those of the card that holds the filter. They are the
// names used in the file, so do not bring them into line with the others.
constexpr std::tuple kCardPoolFilterFields{
    field("AttributerType", &CardPoolFilter::AttributerType),
    field("AttributerId", &CardPoolFilter::AttributerId),
    field("Extra", &CardPoolFilter::Extra),
};
ZEL_DEFINE_ROW(CardPoolFilter, kCardPoolFilterFields)

constexpr std::tuple kCardPoolFields{
    field("id", &CardPool::Id),
    field("defaultUnlock", &CardPool::DefaultUnlock),
    field("exSkill", &CardPool::ExSkill),
    reference<TbSkill>("skillId", &CardPool::SkillId, &CardPool::SkillId_Ref),
    field("poolId", &CardPool::PoolId),
    field("targetType", &CardPool::TargetType),
    field("targetId", &CardPool::TargetId),
    field("filter", &CardPool::Filter),
    reference<TbCardPool>("preCard", &CardPool::PreCard, &CardPool::PreCard_Ref),
    reference<TbCardPool>("close", &CardPool::Close, &CardPool::Close_Ref),
    reference<TbCardPool>("cancelPre", &CardPool::CancelPre, &CardPool::CancelPre_Ref),
    field("chooseNum", &CardPool::ChooseNum),
    field("quality", &CardPool::Quality),
    field("weight", &CardPool::Weight),
    field("name", &CardPool::Name),
    field("desc", &CardPool::Desc),
    field("icon", &CardPool::Icon),
};
// `preCard`, `close` and `cancelPre` refer to this same table, and a card may name one that comes
// later in the file. The pointers are therefore left to `ResolveRef`, after all rows have been
// read.
ZEL_DEFINE_ROW(CardPool, kCardPoolFields)

constexpr std::tuple kSkillBuffTreeFields{
    field("id", &SkillBuffTree::Id),
    reference<TbCardPool>("buffId", &SkillBuffTree::BuffId, &SkillBuffTree::BuffId_Ref),
    field("treeId", &SkillBuffTree::TreeId),
    reference<TbCardPool>("close", &SkillBuffTree::Close, &SkillBuffTree::Close_Ref),
    field("position", &SkillBuffTree::Position),
    field("relation", &SkillBuffTree::Relation),
};
// `buffId` is looked up among the cards: 7 leads to the card with id 7, not to buff 7. `treeId`
// and `relation` are plain numbers without a pointer.
ZEL_DEFINE_ROW(SkillBuffTree, kSkillBuffTreeFields)

constexpr std::tuple kSkillGainTargetFields{
    field("type", &SkillGainTarget::Type),
    field("idType", &SkillGainTarget::IdType),
    field("targetId", &SkillGainTarget::TargetId),
};
// `targetId` cannot be a `reference`, which names one table at compile time, while `idType`
// decides for each row what the number means.
ZEL_DEFINE_ROW(SkillGainTarget, kSkillGainTargetFields)

constexpr std::tuple kSkillGainFields{
    field("id", &SkillGain::Id),
    field("unlockType", &SkillGain::UnlockType),
    reference<TbCardPool>("preCard", &SkillGain::PreCard, &SkillGain::PreCard_Ref),
    field("skillGainTarget", &SkillGain::SkillGainTarget),
    field("baseAttrGain", &SkillGain::BaseAttrGain),
    field("skillAttrGain", &SkillGain::SkillAttrGain),
    field("affectAttrGain", &SkillGain::AffectAttrGain),
    field("bulletAttrGain", &SkillGain::BulletAttrGain),
    field("buffAttrGain", &SkillGain::BuffAttrGain),
    field("callAttrGain", &SkillGain::CallAttrGain),
    field("eventAttrGain", &SkillGain::EventAttrGain),
    field("name", &SkillGain::Name),
    field("desc", &SkillGain::Desc),
    field("icon", &SkillGain::Icon),
};
// The unlock condition is called `unlockType` here but `unlock` in a skill event, though both have
// the type `UnlockType`. A new kind of attribute needs a list here as well as its gain record in
// the attribute schema.
ZEL_DEFINE_ROW(SkillGain, kSkillGainFields)

} // namespace zel::cfg::battle
