/*
 * Builds, gates and resets the pooled record of one skill event. `Create` fills a record through
 * `Init`, which reads the row, its attributes and a saved firing count; `initEventTriggerData`
 * later asks the unit for the skill, buff and gain that the row names. The unlock state starts at
 * `None`, is worked out by `decideUnlock` and stored by the update methods, and `EventOwner` files
 * the event by it. `Clear` empties the record for its next use.
 */
#include "zel/battle/core/skills/event_data.h"

#include "zel/base/format.h"
#include "zel/battle/core/attributers/a_defencer_data.h"
#include "zel/battle/core/attributers/a_hero_data.h"
#include "zel/battle/core/attributers/a_weapon_data.h"
#include "zel/battle/core/attributes/event_attr_data.h"
#include "zel/battle/core/bridge/battle_aot.h"
#include "zel/battle/core/bridge/defence_data.h"
#include "zel/battle/core/clock/battle_time.h"
#include "zel/battle/core/gains/gain_data.h"
#include "zel/battle/core/gains/gain_rules.h"
#include "zel/battle/core/record_handles.h"
#include "zel/config/aot_battle_config_util.h"
#include "zel/services/log/log_util.h"

namespace zel {
namespace {

using cfg::battle::AttrEventType;
using cfg::battle::UnlockType;

// Counts the event's own link too: a chain of 50 links passes, one of 51 is reported.
constexpr std::size_t kLongestSoundChain = 50;

/// The hero with which every player starts.
constexpr int kFirstHeroId = 1;

UnlockStatus unlockedIf(bool condition, UnlockStatus otherwise) {
    return condition ? UnlockStatus::Unlocked : otherwise;
}

} // namespace

Ref<EventData> EventData::Create(AttributerData& owner, const Ref<SkillData>& skill,
                                 const Ref<AffectBaseData>& affect, int branchId,
                                 EventerType eventerType, const cfg::battle::SkillEvent& row,
                                 const TriggerQueue& triggerQueue) {
    const auto event = ReferencePool::acquire<EventData>();
    event->Init(owner, skill, affect, branchId, eventerType, row, triggerQueue);
    return event;
}

void EventData::Init(AttributerData& owner, const Ref<SkillData>& skill,
                     const Ref<AffectBaseData>& affect, int branchId, EventerType eventerType,
                     const cfg::battle::SkillEvent& row, const TriggerQueue& triggerQueue) {
    m_attributerData = owner;
    m_skillData = skill;
    m_affectData = affect;
    m_skillEvent = &row;
    m_branchId = branchId;
    m_eventerType = eventerType;
    // `None` means undecided: `EventOwner::enterEvent` runs the unlock test just for events in
    // this state.
    m_unlockStatus = UnlockStatus::None;
    if (!BattleAOT::DefenceData().tryGetSavedEventTriggerCount(row.Id, curTriggerCount)) {
        curTriggerCount = 0;
    }
    lastTriggerTime = 0.0F;
    m_attributes = EventAttrData::Create(row.Attr);
    m_unlockCardId =
        row.Unlock == UnlockType::Card ? AotBattleConfigUtil::getEventUnlockCardId(row.Id) : 0;
    // Needs `m_attributes`, so it follows their creation. The level is read once here, while the
    // hero and wall cases of `decideUnlock` read their attribute afresh at each test.
    m_unlockWeaponMergeLevel = row.Unlock == UnlockType::WeaponMerge
                                   ? m_attributes->getAttrIntValue(AttrEventType::TargetId)
                                   : 0;
    extendTriggerQueue(triggerQueue);
}

// Works on a copy of the origins, so events started by the same skill each get their own chain,
// such as "Skill:7" followed by "Event:12". An overlong chain is logged and kept as it is.
void EventData::extendTriggerQueue(const TriggerQueue& origins) {
    m_triggerQueue = origins;
    m_triggerQueue.push_back(formatText("Event:{0}", eventId()));
    if (m_triggerQueue.size() > kLongestSoundChain) {
        std::string chain;
        for (const std::string& link : m_triggerQueue) {
            chain += link + ",";
        }
        // Drops the comma after the last link. The chain can't be empty here, as the queue has
        // more than 50 links.
        chain.pop_back();
        LogUtil::LogError("技能触发链过长，存在循环触发：{0}", chain);
    }
}

// A target is looked up when its id is above 0 and the id resolved to a row; otherwise its handle
// stays null. Skill and buff receive this event's chain, so a loop through them makes the chain
// longer. The gain receives the event id instead.
void EventData::initEventTriggerData() {
    AttributerData& owner = *m_attributerData;
    const cfg::battle::SkillEvent& config = row();
    if (config.SkillId > 0 && config.SkillId_Ref != nullptr) {
        m_triggerSkillData = owner.getSkillData(*config.SkillId_Ref, m_triggerQueue);
    }
    if (config.BuffId > 0 && config.BuffId_Ref != nullptr) {
        m_triggerBuffData = owner.getBuffData(m_skillData, *config.BuffId_Ref, m_triggerQueue);
    }
    if (config.GainId > 0 && config.GainId_Ref != nullptr) {
        m_triggerGainData = owner.getGainData(*config.GainId_Ref, config.Id);
    }
}

UnlockStatus EventData::updateEventUnlock() {
    if (unlockType() == UnlockType::Card && m_unlockCardId <= 0) {
        LogUtil::Assert(false, formatText("技能触发事件解锁卡片不存在，eventId:{0}", eventId()),
                        true);
    }
    m_unlockStatus = decideUnlock();
    return m_unlockStatus;
}

// Leaves events of other unlock kinds, and card events without a card id, in their present state.
void EventData::updateCardUnlockStatus() {
    if (unlockType() == UnlockType::Card && m_unlockCardId != 0) {
        m_unlockStatus = decideUnlock();
    }
}

void EventData::updateWeaponMergeUnlockStatus() {
    if (unlockType() == UnlockType::Gem || unlockType() == UnlockType::WeaponMerge) {
        m_unlockStatus = decideUnlock();
    }
}

// Stores nothing; the update methods do. The status of a failed test picks the waiting list:
// `EventOwner` retests `CardUnlock` for cards and `WeaponMergeUnlock` for gems and merges, while
// neither retest walks `CannotUnlock`.
UnlockStatus EventData::decideUnlock() const {
    switch (unlockType()) {
    case UnlockType::None:
        return UnlockStatus::Unlocked;
    case UnlockType::Card:
        return unlockedIf(BattleAOT::DefenceData().isCardUnlocked(m_unlockCardId),
                          UnlockStatus::CardUnlock);
    case UnlockType::HeroUnlock: {
        const int heroId = m_attributes->getAttrIntValue(AttrEventType::TargetId);
        return unlockedIf(heroId == kFirstHeroId || BattleAOT::HeroData().isHeroUnlock(heroId),
                          UnlockStatus::CannotUnlock);
    }
    case UnlockType::WallSlot:
        return unlockedIf(BattleAOT::DefencerData().isEquipEventSkill(eventId()),
                          UnlockStatus::CannotUnlock);
    case UnlockType::Wall:
        // Reaching the level is enough: with a `Level` of 5, `getLevel()` of 5 unlocks the event
        // and 4 does not.
        return unlockedIf(BattleAOT::DefencerData().getLevel() >=
                              m_attributes->getAttrIntValue(AttrEventType::Level),
                          UnlockStatus::CannotUnlock);
    case UnlockType::Gem:
    case UnlockType::WeaponMerge:
        return decideWeaponUnlock();
    // An unlock kind without a case keeps the state it had, which is `None` for a fresh event.
    default:
        return m_unlockStatus;
    }
}

UnlockStatus EventData::decideWeaponUnlock() const {
    // Null when the owner is not a weapon; the state then stays unchanged.
    const Ref<AWeaponData> weapon = m_attributerData.as<AWeaponData>();
    if (!weapon) {
        return m_unlockStatus;
    }
    // With a required merge level of 3, a weapon at 3 unlocks the event and one at 2 leaves it
    // waiting. A gem event asks about the gem alone.
    return unlockedIf(unlockType() == UnlockType::Gem
                          ? weapon->isEquipEventGem(eventId())
                          : weapon->getMergeLevel() >= m_unlockWeaponMergeLevel,
                      UnlockStatus::WeaponMergeUnlock);
}

void EventData::setBeTrigger() {
    curTriggerCount = wrappingAdd(curTriggerCount, 1);
    lastTriggerTime = BattleTime::time();
}

cfg::battle::GainSourceType EventData::holderKind() const {
    return cfg::battle::GainSourceType::EventValue;
}

bool EventData::isTargetOf(const GainData& gain) const {
    return isGainCanApply(gain, holderKind(), eventId());
}

// Filed under the gain's tag, the key by which `removeModifiers` finds the values again.
void EventData::addModifiers(const GainData& gain, int count) {
    m_attributes->AddGainAttr(gain.gainTag(), gain.eventAttrGain(), count);
}

bool EventData::removeModifiers(std::string_view gainTag, UnitGainRows /*unitRows*/) {
    return removeHeldGain(*m_attributes, gainTag);
}

void EventData::Clear() {
    GainHolder::Clear();
    m_skillEvent = nullptr;
    m_branchId = 0;
    m_eventerType = EventerType::Attributer;
    m_attributerData = nullptr;
    m_skillData = nullptr;
    m_affectData = nullptr;
    m_unlockStatus = UnlockStatus::None;
    curTriggerCount = 0;
    lastTriggerTime = 0.0F;
    // The attributes were created for this record alone, so they go back to the pool; the other
    // handles are just forgotten.
    releaseOwned(m_attributes);
    m_unlockCardId = 0;
    m_unlockWeaponMergeLevel = 0;
    // `Init` does not touch these three, and `initEventTriggerData` skips those without a target,
    // so a reused record would otherwise keep the targets of its former event.
    m_triggerSkillData = nullptr;
    m_triggerBuffData = nullptr;
    m_triggerGainData = nullptr;
    m_triggerQueue.clear();
}

} // namespace zel
