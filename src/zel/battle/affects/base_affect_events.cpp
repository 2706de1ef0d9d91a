/*
 * Turns the hits of one tick into damage and reports what happened to the skill logic. A tick
 * arrives in triggerAffectEvent, which counts each hit per enemy, applies it and then raises the
 * settlement events; the end, time point and interval events have their own entry points. Raising
 * an event may end the affect, so the code captures indexId first and asks canGoOn with that
 * number before it goes further. The hit buffer circulates: beginTick takes it from m_spareHits
 * and triggerAffectEvent puts it back.
 */
#include "zel/battle/affects/base_affect.h"
#include "zel/battle/affects/defence_util.h"
#include "zel/battle/collision/controllers/collide_controller.h"
#include "zel/battle/core/attributes/event_attr_data.h"
#include "zel/battle/core/bridge/battle_aot.h"
#include "zel/battle/core/bridge/defence_logic.h"
#include "zel/battle/core/clock/battle_time.h"
#include "zel/battle/core/effects/affect_base_data.h"
#include "zel/battle/core/enemies/enemy_data.h"
#include "zel/battle/core/skills/event_data.h"
#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/services/scene/game_util.h"

#include <algorithm>

/// How an affect applies its hits, and what it reports to the skill logic.

namespace zel {
namespace {

/// How often the timed events are looked at, in engine seconds.
constexpr float kTimedEventPeriod = 0.25F;

bool selectsHitTargets(const EventData& event) {
    const auto& selectors = event.eventSelectorType();
    return std::find(selectors.begin(), selectors.end(),
                     cfg::battle::EventSelectorType::HitTarget) != selectors.end();
}

} // namespace

// The result is null, not an empty list, when the affect has no owner or data or when
// hasTriggerEvent finds nothing, so callers test the pointer before reading the size.
SharedEventList BaseAffect::unlockedEvents(EventType type) const {
    SharedEventList events;
    const bool isAny =
        attributer && affectBaseData && affectBaseData->hasTriggerEvent(type, events);
    return isAny ? std::move(events) : nullptr;
}

void BaseAffect::report(EventType type, std::span<const Ref<EventData>> events,
                        TriggerData record) {
    if (attributer) {
        BattleAOT::DefenceSkillLogic().checkAffectTrigger(*attributer, type, events,
                                                          std::move(record));
    }
}

TriggerData BaseAffect::plainRecord(SharedEnemyList enemies) {
    return DefenceUtil::getTriggerData(*this, position(), heading(), std::move(enemies));
}

TriggerData BaseAffect::hitRecord(const Life<EnemyNode>& enemy) {
    return DefenceUtil::getTriggerData(*this, position(), heading(),
                                       enemy ? enemy->getBodyPosition() : position(), enemy);
}

TriggerData BaseAffect::arrivalRecord(const Life<EnemyNode>& enemy, float triggerAngle) {
    return DefenceUtil::getTriggerData(*this, affectConfig->originPosition,
                                       affectConfig->originAngle, position(), triggerAngle, enemy);
}

void BaseAffect::triggerAffectEvent(AffectExecuteData executeData) {
    const int activation = indexId;
    std::vector<HitEnemyData>& hits = executeData.hitEnemyDataList;
    // The activation is checked again for each hit, because the events of an earlier hit may have
    // ended the affect. countHit runs last in the condition, so a hit without an enemy is not
    // counted.
    for (const HitEnemyData& hit : hits) {
        if (canGoOn(activation) && hit.enemyNode && countHit(hit.enemyNode)) {
            applyHit(hit, executeData.mainTarget, activation);
        }
    }
    if (executeData.isSettlement) {
        raiseSettlementEvents(hits, activation);
    }

    // The larger of the two buffers is kept, so that later ticks can fill it without allocating.
    // This has to come after the settlement events, which still read the hits.
    if (hits.capacity() > m_spareHits.capacity()) {
        hits.clear();
        m_spareHits = std::move(hits);
    }
}

// Counts the hit and tells whether it may be applied. With a singleAttackCount of 2, an enemy's
// first and second hits pass and the third is refused; a value below 1 sets no cap. The first
// contact raises EveryTargetFirst before any damage is dealt.
bool BaseAffect::countHit(const Life<EnemyNode>& enemy) {
    const int count = ++hitEnemyMap[enemy->indexId()];
    if (count == 1) {
        raiseEvent(EventType::EveryTargetFirst, [&] {
            return DefenceUtil::getTriggerData(*this, affectConfig->originPosition,
                                               affectConfig->originAngle, enemy->getBodyPosition(),
                                               enemy);
        });
    }
    return affectConfig->singleAttackCount < 1 || count <= affectConfig->singleAttackCount;
}

void BaseAffect::applyHit(const HitEnemyData& hit, const Life<EnemyNode>& mainTarget,
                          int activation) {
    const Life<EnemyNode>& enemy = hit.enemyNode;
    if (!enemy) {
        return;
    }
    // The enemy may be back in its pool by the time that its death is reported.
    const bool isEliteOrBoss = enemy->enemyData()->isEliteOrBoss();
    const Vector3 lastBodyPosition = enemy->getBodyPosition();
    const auto raiseNaming = [&](EventType type, const Life<EnemyNode>& named) {
        return canGoOn(activation) && raiseEvent(type, [&] {
                   // Once the enemy has been released its handle tests false, and the position
                   // saved before the damage stands in for it.
                   const Vector3 body = enemy ? enemy->getBodyPosition() : lastBodyPosition;
                   return DefenceUtil::getTriggerData(*this, position(), heading(), body, named);
               });
    };
    const auto raise = [&](EventType type) { return raiseNaming(type, enemy); };

    raise(EventType::AffectHit);
    // The main target falls back to TargetOtherHit when raising TargetMainHit returns false; other
    // enemies go straight to TargetOtherHit.
    if (enemy != mainTarget || !raise(EventType::TargetMainHit)) {
        raise(EventType::TargetOtherHit);
    }
    // The events above run before the damage and may have released the enemy or ended the affect,
    // so both are checked again.
    if (!enemy || !canGoOn(activation)) {
        return;
    }

    const TakeDamageData outcome = enemy->takeDamage(attributer, hit.damageData);
    // A hit that deals less than 1 real damage raises no CauseDamage, though it can still report a
    // critical or a kill.
    if (outcome.realDamageValue >= 1) {
        raise(EventType::CauseDamage);
    }
    if (outcome.isCrit) {
        raise(EventType::AffectCritical);
    }
    if (outcome.isKill) {
        raise(EventType::Kill);
    }
    if (outcome.isKill && isEliteOrBoss) {
        // The record names no enemy here but still carries the body position.
        raiseNaming(EventType::KillEliteBoss, nullptr);
    }
}

void BaseAffect::raiseSettlementEvents(std::span<const HitEnemyData> hits, int activation) {
    SharedEnemyList enemies;
    // The enemy list is built at the first call and shared by both settlement events, so a tick
    // that needs no record does not pay for it.
    const auto buildRecord = [&] {
        if (enemies == nullptr) {
            enemies = std::make_shared<EnemyList>();
            enemies->reserve(hits.size());
            for (const HitEnemyData& hit : hits) {
                enemies->push_back(hit.enemyNode);
            }
        }
        return plainRecord(enemies);
    };

    if (canGoOn(activation)) {
        raiseEvent(EventType::AffectSettlement, buildRecord);
    }
    // AffectSettlement is also raised for a tick without hits, AffectSettleHit only when the list
    // has an entry. Entries that countHit refused still count here.
    if (canGoOn(activation) && !hits.empty()) {
        raiseEvent(EventType::AffectSettleHit, buildRecord);
    }
}

/// Hands the unlocked events of the type to `raiseOne` singly. The list may change meanwhile.
template <class RaiseOne>
void BaseAffect::forEachUnlockedEvent(EventType type, const RaiseOne& raiseOne) {
    const int activation = indexId;
    const SharedEventList events = unlockedEvents(type);
    // The size is read again on every pass and the list is indexed, since an iterator would not
    // survive a change made while an event is raised.
    for (std::size_t index = 0; events && index < events->size() && canGoOn(activation); ++index) {
        if (const Ref<EventData> event = (*events)[index]) {
            raiseOne(event);
        }
    }
}

void BaseAffect::raiseEndEvents() {
    forEachUnlockedEvent(EventType::AffectEnd, [this](const Ref<EventData>& event) {
        // The collider is polled only for an event that selects the hit targets; other events get
        // a null list.
        SharedEnemyList enemies = selectsHitTargets(*event) ? listOverlappingEnemies() : nullptr;
        report(EventType::AffectEnd, {&event, 1}, plainRecord(std::move(enemies)));
    });
}

// Returns a fresh list that is empty, not null, when there is no collider. Unlike gatherEnemies,
// it applies no check for living or immune enemies.
SharedEnemyList BaseAffect::listOverlappingEnemies() {
    auto enemies = std::make_shared<EnemyList>();
    if (const Ref<CollideController> collider = affectCollider()) {
        for (const Life<Attributer>& unit : collider->GetCurrentCollisions()) {
            if (const Life<EnemyNode> enemy = unit.as<EnemyNode>()) {
                enemies->push_back(enemy);
            }
        }
    }
    return enemies;
}

void BaseAffect::raiseTimePointEvents() {
    if (m_hasTimePointEvent && GameUtil::isAblePass(m_ablePassTimePointTag, kTimedEventPeriod)) {
        raiseEvent(EventType::TimePoint, [this] { return plainRecord(); });
    }
}

void BaseAffect::raiseIntervalEvents() {
    if (!m_hasTimeIntervalEvent ||
        !GameUtil::isAblePass(m_ablePassIntervalTag, kTimedEventPeriod)) {
        return;
    }
    forEachUnlockedEvent(EventType::Interval, [this](const Ref<EventData>& event) {
        if (takeIntervalTurn(*event)) {
            report(EventType::Interval, {&event, 1}, plainRecord());
        }
    });
}

// Tells whether the event is due and, if so, restarts its interval. With an interval of 2 and a
// last firing at 10, a call at 11.5 is refused and one at 12.25 fires and stores 12.25, so the
// next turn is due from 14.25. An interval of zero or less never fires.
bool BaseAffect::takeIntervalTurn(const EventData& event) {
    const float interval =
        event.attributes()->getAttrFloatValue(cfg::battle::AttrEventType::Interval);
    if (interval <= 0.0F) {
        return false;
    }

    const float now = BattleTime::time();
    // A new event id starts at 0, so its first turn comes as soon as the battle clock has reached
    // the interval. The reference lets the lines below update the stored time in place.
    float& lastFired = m_triggerIntervalTimeEventMap[event.eventId()];
    if (lastFired > now) { // From an earlier battle.
        lastFired = 0.0F;
    }
    if (interval > now - lastFired) {
        return false;
    }
    lastFired = now;
    return true;
}

} // namespace zel
