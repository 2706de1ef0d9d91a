// The records that a unit builds for the rows it uses, and the unlocking of their events.
//
// A record is cached before it builds the records that hang on it, since those may lead back to it.

#include "zel/base/format.h"
#include "zel/battle/core/attributers/attributer_data.h"
#include "zel/battle/core/bridge/battle_aot.h"
#include "zel/battle/core/bridge/defence_debug_data.h"
#include "zel/battle/core/effects/affect_data.h"
#include "zel/battle/core/effects/buff_data.h"
#include "zel/battle/core/effects/bullet_data.h"
#include "zel/battle/core/effects/call_data.h"
#include "zel/battle/core/gains/card_data.h"
#include "zel/battle/core/gains/gain_data.h"
#include "zel/battle/core/skills/skill_data.h"
#include "zel/services/log/log_util.h"

namespace zel {
namespace {

using cfg::battle::AttributerType;

// The id alone is the key: on a hit `skill` and `origins` are ignored. If row 7 is first asked for
// with skill A and later with skill B, the second caller gets the record that was built with A.
template <class Record, class Row>
Ref<Record> cachedEffect(AttributerMap::Cache<Record>& cache, AttributerData& owner,
                         const Ref<SkillData>& skill, const Row& row, const TriggerQueue& origins) {
    Ref<Record> effect = cache.valueOr(row.Id);
    if (!effect) {
        effect = Record::Create(owner, skill, row, origins);
        cache.set(row.Id, effect);
        // Runs once per record and after `set`, so a nested request for this id finds the record,
        // its events still being filled, and builds no second one.
        effect->initAffectEventDict();
    }
    return effect;
}

// Builds one side of the mismatch message. A null skill or affect leaves its id blank, and the
// leading line break gives each side its own line.
std::string describeEventer(EventerType type, const AttributerData& unit,
                            const Ref<SkillData>& skill, const Ref<AffectBaseData>& affect) {
    return formatText("\n {0} AttributerId: {1}, SkillId: {2}, AffectBaseId: {3}", type,
                      unit.attributerId(), skill ? toText(skill->skillId()) : "",
                      affect ? toText(affect->affectId()) : "");
}

// Other kinds of unit are passed over. `getEventData` calls this just when it builds an event, so
// a cached event isn't announced again.
void announceForDebugging(EventData& event, AttributerType unitKind) {
    if (unitKind == AttributerType::Weapon) {
        BattleAOT::DefenceDebugData().addWeaponEvent(event);
    } else if (unitKind == AttributerType::Wall) {
        BattleAOT::DefenceDebugData().addDefencerEvent(event);
    } else if (unitKind == AttributerType::Hero) {
        BattleAOT::DefenceDebugData().addHeroEvent(event);
    }
}

// Events and gains are not visited themselves, since events are retested through their owner. A
// new kind of event owner needs its cache added here, or neither update at the end of the file
// would reach its events.
template <class Visit>
void visitEventOwners(AttributerData& unit, const Visit& visit) {
    const auto visitCache = [&visit](const auto& cache) {
        for (const auto& [id, record] : cache) {
            visit(*record);
        }
    };
    const AttributerMap& caches = unit.attributerMap();
    visit(unit);
    visitCache(caches.skillMap);
    visitCache(caches.affectMap);
    visitCache(caches.bulletMap);
    visitCache(caches.buffMap);
    visitCache(caches.callMap);
}

} // namespace

// On a hit `origins` is ignored and neither init step runs again. A record that asks for this
// skill while those steps run gets it partly filled.
Ref<SkillData> AttributerData::getSkillData(const cfg::battle::Skill& row,
                                            const TriggerQueue& origins) {
    Ref<SkillData> skill = m_attributerMap.skillMap.valueOr(row.Id);
    if (!skill) {
        skill = SkillData::Create(*this, row, origins);
        m_attributerMap.skillMap.set(row.Id, skill);
        skill->initAffectData();
        skill->initSkillEventMap();
    }
    return skill;
}

// Does not go through `cachedEffect`, which caches a record only once `Create` has returned. Here
// the empty record is cached first, so whatever `Init` builds can already find it by id.
Ref<AffectData> AttributerData::getAffectData(const Ref<SkillData>& skill,
                                              const cfg::battle::SkillAffect& row,
                                              const TriggerQueue& origins) {
    Ref<AffectData> affect = m_attributerMap.affectMap.valueOr(row.Id);
    if (!affect) {
        // Cached even before `Init`, which builds the aura buff and with it the buff's events.
        affect = ReferencePool::acquire<AffectData>();
        m_attributerMap.affectMap.set(row.Id, affect);
        affect->Init(*this, skill, row, origins);
        affect->initAffectEventDict();
    }
    return affect;
}

Ref<BulletData> AttributerData::getBulletData(const Ref<SkillData>& skill,
                                              const cfg::battle::SkillProjectileAffect& row,
                                              const TriggerQueue& origins) {
    return cachedEffect(m_attributerMap.bulletMap, *this, skill, row, origins);
}

Ref<BuffData> AttributerData::getBuffData(const Ref<SkillData>& skill, const cfg::battle::Buff& row,
                                          const TriggerQueue& origins) {
    return cachedEffect(m_attributerMap.buffMap, *this, skill, row, origins);
}

Ref<CallData> AttributerData::getCallData(const Ref<SkillData>& skill,
                                          const cfg::battle::SkillCall& row,
                                          const TriggerQueue& origins) {
    return cachedEffect(m_attributerMap.callMap, *this, skill, row, origins);
}

// One event per row id and unit. A later request with another skill, affect or branch gets the
// first event unchanged; only a different `eventerType` is noticed, and then the mismatch is
// logged and the first event still returned.
Ref<EventData> AttributerData::getEventData(const Ref<SkillData>& skill,
                                            const Ref<AffectBaseData>& affect, int branchId,
                                            EventerType eventerType,
                                            const cfg::battle::SkillEvent& row,
                                            const TriggerQueue& origins) {
    Ref<EventData> event = m_attributerMap.eventMap.valueOr(row.Id);
    if (!event) {
        event = EventData::Create(*this, skill, affect, branchId, eventerType, row, origins);
        m_attributerMap.eventMap.set(row.Id, event);
        event->initEventTriggerData();
        announceForDebugging(*event, attributerType());
    } else if (event->eventerType() != eventerType) {
        LogUtil::LogError("事件触发者类型不匹配！事件Id {0}{1}{2}", row.Id,
                          describeEventer(event->eventerType(), *event->attributerData(),
                                          event->skillData(), event->affectData()),
                          describeEventer(eventerType, *this, skill, affect));
    }
    return event;
}

// `eventId` counts only when the gain is built: a second event that asks for the same gain id gets
// the one made for the first.
Ref<GainData> AttributerData::getGainData(const cfg::battle::SkillGain& row, int eventId) {
    Ref<GainData> gain = getEventGainData(row.Id);
    if (!gain) {
        gain = GainData::Create(row, GainType::Event, eventId);
        m_attributerMap.gainMap.set(row.Id, gain);
    }
    return gain;
}

// Looks up without building: null until `getGainData` has made the gain.
Ref<GainData> AttributerData::getEventGainData(int gainId) const {
    return m_attributerMap.gainMap.valueOr(gainId);
}

// Enters the unit's own events, hence the null skill and affect and the unit's own trigger queue
// as origins. Null rows are skipped.
void AttributerData::initSkillEventMap(
    std::span<const cfg::battle::SkillEvent* const> skillEventList, int branchId) {
    for (const cfg::battle::SkillEvent* const row : skillEventList) {
        if (row != nullptr) {
            enterEvent(*getEventData(nullptr, nullptr, branchId, EventerType::Attributer, *row,
                                     m_triggerQueue));
        }
    }
}

void AttributerData::cardUpdateEventUnlockMap(const CardData& card) {
    const int cardId = card.cardId();
    visitEventOwners(*this, [cardId](EventOwner& owner) { owner.retestCardEvents(cardId); });
}

void AttributerData::weaponMergeUpdateEventUnlockMap() {
    visitEventOwners(*this, [](EventOwner& owner) { owner.retestWeaponMergeEvents(); });
}

} // namespace zel
