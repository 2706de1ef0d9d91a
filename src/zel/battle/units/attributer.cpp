/*
 * Ties a unit to its record and passes what happens to it on to the skill logic. Activation stores
 * the record, notes which timed events it has and writes the throttle tags that `update` tests.
 * Timed and hit events go through `raiseEvents`, while lost health gathers in the record and is
 * reported by a delayed callback. The position, buff and damage calls at the end are fallbacks for
 * units that do not override them.
 */
#include "zel/battle/units/attributer.h"

#include "zel/base/numbers.h"
#include "zel/battle/affects/defence_util.h"
#include "zel/battle/core/attributers/attributer_data.h"
#include "zel/battle/core/attributes/attributes_data.h"
#include "zel/battle/core/bridge/battle_aot.h"
#include "zel/battle/core/bridge/defence_logic.h"
#include "zel/battle/core/clock/battle_time.h"
#include "zel/battle/core/constants/battle_settings.h"
#include "zel/battle/core/damage/heal_data.h"
#include "zel/battle/core/skills/trigger_data.h"
#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/services/log/log_util.h"
#include "zel/services/scene/game_util.h"

namespace zel {

using cfg::battle::SkillEventType;

namespace {

constexpr float kTimedEventGapSeconds = 0.25F; ///< Engine time.
constexpr float kLostHpReportSeconds = 1.0F;   ///< Battle time.

} // namespace

void Attributer::activeAttributer(Attributer* /*attributer*/, Ref<AttributerData> attributerData) {
    m_attributerData = attributerData;
    m_activeTime = BattleTime::time();
    ++m_activationCount;
    // A report still pending from the previous activation will fail the count check, so the new
    // record must be free to schedule its own.
    m_isWaitingCheckScheduler = false;
    // Noted once so that `update` need not ask the record. An event that the record gains later
    // does not change these flags.
    m_hasTimePointEvent = attributerData->GetEventCount(SkillEventType::TimePoint) > 0;
    m_hasTimeIntervalEvent = attributerData->GetEventCount(SkillEventType::Interval) > 0;

    // Needs the record in place, since `attributerType()` reads it. With index id 7 the tags end
    // in `AblePass_7`, `TimePointAblePass_7` and `IntervalAblePass_7`, so the two timed kinds are
    // throttled apart.
    const auto writeTag = [this](std::string& tag, std::string_view purpose) {
        tag.clear();
        appendFormatted(tag, "{0}{1}AblePass_{2}", attributerType(), purpose, indexId());
    };
    writeTag(m_ablePassTag, "");
    writeTag(m_ablePassTimePointTag, "TimePoint");
    writeTag(m_ablePassIntervalTag, "Interval");

    // Drops the walk and attack speeds left over from the previous activation.
    animationSpeeds = {};
    LoadAnimationEventsFromSerialized();
}

int Attributer::attributerId() const {
    return m_attributerData->attributerId();
}

cfg::battle::AttributerType Attributer::attributerType() const {
    return m_attributerData->attributerType();
}

void Attributer::updateAttributesInfo() {
    if (BattleSettings::IsDebug() && m_attributerData) {
        const AttributesData& attributes = *m_attributerData->attributes();
        m_attributesInfo = formatText(
            "AttributerId:{0}\nIndexId:{1}\nAttributes:\n{2}\nAttributesGain:\n{3}", attributerId(),
            indexId(), attributes.ToString(), attributes.GetGainString());
    }
}

void Attributer::update() {
    if (!isActive()) {
        return;
    }
    // The flag comes first, so a unit without such events never asks the throttle.
    if (m_hasTimePointEvent &&
        GameUtil::isAblePass(m_ablePassTimePointTag, kTimedEventGapSeconds)) {
        raiseEvents(SkillEventType::TimePoint);
    }
    if (m_hasTimeIntervalEvent &&
        GameUtil::isAblePass(m_ablePassIntervalTag, kTimedEventGapSeconds)) {
        raiseEvents(SkillEventType::Interval);
    }
}

void Attributer::raiseEvents(SkillEventType moment, Vector3 origin, EnemyNode* enemy) {
    SharedEventList events;
    // `events` is filled by the query. The trigger data is built only once there is an event to
    // report.
    if (m_attributerData && m_attributerData->hasTriggerEvent(moment, events)) {
        BattleAOT::DefenceSkillLogic().checkAttributerTrigger(
            *this, moment, *events, DefenceUtil::getTriggerData(*this, origin, enemy));
    }
}

void Attributer::attributerHit(Attributer* target) {
    if (attributerType() != cfg::battle::AttributerType::Enemy) {
        // The cast gives null for a target that is not an enemy, and the events are raised all the
        // same.
        raiseEvents(SkillEventType::WeaponHit, {}, dynamic_cast<EnemyNode*>(target));
    }
}

void Attributer::finishKill(EnemyNode& enemyNode) {
    BattleAOT::DefenceSkillLogic().addKillEnemy(*this, enemyNode);
}

void Attributer::addLostHp(int lostHp) {
    m_attributerData->lostHp = wrappingAdd(m_attributerData->lostHp, lostHp);
    // The first loss schedules the report and later ones only add to the total. Starting from 0,
    // losses of 30 and 20 within the second lead to one report of 50, because the total is read
    // when the report runs.
    if (std::exchange(m_isWaitingCheckScheduler, true)) {
        return;
    }
    // The module's units end no `Life` when they are given another record, hence the count.
    const auto report = [unit = Life(this), activation = m_activationCount] {
        // On a mismatch the flag is left alone, as it then belongs to the newer activation.
        if (unit && unit->m_activationCount == activation) {
            unit->reportLostHp();
        }
    };
    BattleTime::scheduleOnce(report, kLostHpReportSeconds, checkSchedulerKey());
}

void Attributer::reportLostHp() {
    // Cleared before the call, so that health lost while the skill logic runs schedules another
    // report instead of waiting for a later loss.
    m_isWaitingCheckScheduler = false;
    if (m_attributerData) {
        BattleAOT::DefenceSkillLogic().checkLostHpTrigger(*this, m_attributerData->lostHp);
    }
}

std::string Attributer::checkSchedulerKey() const {
    return formatText("AttributerLostHp-{0}", indexId());
}

template <class Result>
Result Attributer::unsupported() const {
    // `attributerType()` would throw without a record, and the error should still be logged.
    const auto type = m_attributerData ? attributerType() : cfg::battle::AttributerType::None;
    LogUtil::LogError("不该调用到这里 {0}", type);
    // Also valid when `Result` is void, so one template serves both kinds of call.
    return Result();
}

Rect Attributer::getRect() const {
    return unsupported<Rect>();
}

Vector3 Attributer::getBodyPosition() const {
    return unsupported<Vector3>();
}

Vector3 Attributer::getAttributerPosition() const {
    return unsupported<Vector3>();
}

Vector3 Attributer::getShootBasePosition() const {
    return unsupported<Vector3>();
}

Vector3 Attributer::getSkillActivePosition() const {
    return unsupported<Vector3>();
}

Vector3 Attributer::getSkillActivePosition(int /*shootMuzzleIndex*/) const {
    return unsupported<Vector3>();
}

Vector3 Attributer::getShootTowardPosition() const {
    return unsupported<Vector3>();
}

void Attributer::setToward(Vector3 /*position*/) {
    unsupported();
}

void Attributer::runTriggerSkill(Ref<SkillData> /*skillData*/, const TriggerData& /*triggerData*/) {
    unsupported();
}

void Attributer::addBuff(Ref<BuffData> /*buffData*/, Life<Attributer> /*source*/) {
    unsupported();
}

void Attributer::removeBuff(AffectBuff& /*affectBuff*/) {
    unsupported();
}

void Attributer::addFrontBuffEffect(BattleEffect& /*effect*/) {
    unsupported();
}

void Attributer::addBackBuffEffect(BattleEffect& /*effect*/) {
    unsupported();
}

TakeDamageData Attributer::takeDamage(Life<Attributer> /*attacker*/,
                                      const DamageData& /*damageData*/) {
    return unsupported<TakeDamageData>();
}

TakeHealData Attributer::takeHeal(Life<Attributer> /*healer*/, const HealData& /*healData*/) {
    return unsupported<TakeHealData>();
}

void Attributer::setWeaponVisible(bool /*visible*/) {
    unsupported();
}

} // namespace zel
