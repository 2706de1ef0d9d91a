/*
 * Takes a pooled buff object through one activation after another. `activeBuff` copies the
 * record's attributes, works out the end time and starts the routine; `stackingBuff` and
 * `refreshBuff` restart its time. It ends through `completeBuff`, which calls the end delegate and
 * raises `AffectEnd`, or through `removeBuff`, which only stops it. Delegates and events run game
 * logic that may start another buff in the same object, so code after such calls compares
 * `indexId` with the value it saved.
 */
#include "zel/battle/affects/buffs/affect_buff.h"

#include "zel/base/numbers.h"
#include "zel/battle/affects/buffs/buff_config.h"
#include "zel/battle/affects/buffs/debuff_time.h"
#include "zel/battle/affects/defence_util.h"
#include "zel/battle/affects/effects/battle_effect.h"
#include "zel/battle/core/attributers/attributer_data.h"
#include "zel/battle/core/attributes/attributes_data.h"
#include "zel/battle/core/attributes/buff_attr_data.h"
#include "zel/battle/core/bridge/battle_aot.h"
#include "zel/battle/core/bridge/defence_logic.h"
#include "zel/battle/core/clock/battle_time.h"
#include "zel/battle/core/constants/battle_paths.h"
#include "zel/battle/core/constants/battle_settings.h"
#include "zel/battle/core/effects/buff_data.h"
#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/services/log/log_util.h"
#include "zel/services/resources/ui_util.h"
#include "zel/services/scene/game_util.h"

/// A buff's life: activation, stacks and the two ways to end.

namespace zel {
namespace {

using cfg::battle::AttrBuffType;

// Battle seconds.
constexpr float kInfiniteEndTime = 99999.0F;
constexpr float kLastTickMargin = 0.05F;
constexpr float kLongPastEndTime = 1.0F;

constexpr float kLabelRefreshSeconds = 0.1F;

} // namespace

void AffectBuff::activeBuff(Ref<BuffData> data, Life<Attributer> owner, Life<Attributer> target,
                            BuffEndDelegate onEnd) {
    // Must come before `buffData` is replaced, since it takes the previous buff's stack off the
    // previous record.
    stop();
    beginAffect(owner, std::make_shared<BuffConfig>(data));
    const int activation = indexId;
    if (data->isStackingBuff()) {
        data->addStacking(indexId);
    }
    buffData = data;
    targetAttributer = target;
    buffEndDelegate = std::move(onEnd);
    m_isCompleting = false;
    startTime = BattleTime::time();
    readAttributes();
    if (model()) {
        model()->sceneObject().setActive(BattleSettings::IsShowBuffInfo());
    }

    // A debuff of 4 seconds with a caster rate of 0.5 and a total resistance of 0.25 lasts 1.5 * 4
    // * 0.75 = 4.5. A total resistance of 1 gives 0, and the buff ends here, before its effects,
    // start event and routine. A debuff timed by its ticks alone has no duration and is not
    // shortened.
    if (data->isDebuff() && duration > 0.0F) {
        const float seconds = getDeBuffTime();
        if (seconds == 0.0F) {
            completeBuff();
            return;
        }
        duration = seconds;
    }
    // Started at 10 with an interval of 0.5 and 4 attacks, it ends at 10 + 2 + 0.05 = 12.05, so
    // the fourth tick, due at 12, still falls before the end.
    endTime =
        isInfinite() ? kInfiniteEndTime : startTime + lifetime().value_or(0.0F) + kLastTickMargin;
    currentAttackCount = 0;
    currentDefenceCount = 0;

    // From here on each step runs game logic, which may end the buff.
    showStatusEffects();
    if (isStill(activation)) {
        raiseEvent(EventType::AffectStart, [this] { return buffRecord(); });
    }
    if (isStill(activation) && !hasRecord()) {
        completeBuff();
    }
    if (!isStill(activation)) {
        return;
    }
    // Starting the routine may already end this buff and free the object for another, so the sound
    // uses a copy of the id.
    const int id = m_buffId;
    startBuffRoutine();
    playSound(id);
    if (BattleSettings::IsDebug()) {
        updateAttributesInfo();
    }
    showLabelIfWanted();
}

// Runs only at activation. A refresh does not read the record's duration again, so a debuff keeps
// its reduced one.
void AffectBuff::readAttributes() {
    const BuffAttrData& attributes = *buffData->attributes();
    m_buffId = buffData->buffId();
    m_durationType = buffData->durationType();
    attackCount = attributes.getAttrIntValue(AttrBuffType::AttackCount);
    defenceCount = attributes.getAttrIntValue(AttrBuffType::DefenceCount);
    duration = attributes.getAttrFloatValue(AttrBuffType::Duration);
    interval = attributes.getAttrFloatValue(AttrBuffType::Interval);
    damage = attributes.getAttrFloatValue(AttrBuffType::Damage);
    heal = attributes.getAttrFloatValue(AttrBuffType::Heal);
}

std::optional<float> AffectBuff::lifetime() const {
    if (duration > 0.0F) {
        return duration;
    }
    if (interval > 0.0F && attackCount > 0) {
        return interval * toFloat(attackCount);
    }
    return std::nullopt;
}

bool AffectBuff::isInfinite() const {
    return m_durationType == cfg::battle::SkillDurationType::Infinite;
}

bool AffectBuff::hasRecord() const {
    return buffData && buffData->isValid();
}

// A caster that is gone is replaced by the attributes kept in the record. The target has no such
// substitute and must be alive.
float AffectBuff::getDeBuffTime() {
    const Ref<AttributerData> caster =
        attributer ? attributer->attributerData() : buffData->attributerData();
    return debuffTime(duration, buffData->statusType(), *caster->attributes(),
                      *targetAttributer->attributerData()->attributes());
}

void AffectBuff::stackingBuff() {
    if (!hasRecord()) {
        LogUtil::LogWarning("Buff已失效，无法叠加");
        return;
    }
    buffData->addStacking(indexId);
    refreshBuff();
}

int AffectBuff::reduceBuffStacking() {
    if (!hasRecord()) {
        LogUtil::LogWarning("Buff已失效，无法减少叠加");
        return 0;
    }
    return buffData->reduceStacking(indexId);
}

void AffectBuff::refreshBuff() {
    if (!hasRecord()) {
        LogUtil::LogWarning("Buff已失效，无法刷新");
        return;
    }
    // The running routine reads these counts and `endTime` on each pass, so resetting them
    // prolongs it without a restart: refreshed after 2 of 3 attacks, it makes 3 more.
    currentAttackCount = 0;
    currentDefenceCount = 0;
    startTime = BattleTime::time();
    if (isInfinite()) {
        endTime = kInfiniteEndTime;
    } else {
        const std::optional<float> seconds = lifetime();
        endTime = seconds ? startTime + *seconds : kLongPastEndTime;
    }
    if (BattleSettings::IsShowBuffInfo()) {
        updateText();
    }
}

void AffectBuff::addDefenceCount() {
    if (++currentDefenceCount >= defenceCount) {
        completeBuff();
    }
}

void AffectBuff::updateRunning() {
    if (!hasRecord()) {
        return;
    }
    if (BattleSettings::IsShowBuffInfo() &&
        GameUtil::isAblePass(ablePassTag, kLabelRefreshSeconds)) {
        updateText();
    }
    raiseIntervalEvents();
}

void AffectBuff::completeBuff() {
    if (!isActive) {
        return;
    }
    isActive = false;
    isRunning = false;

    // The delegate pools the object, which moves it and frees it for another buff.
    const int activation = indexId;
    const Life<Attributer> owner = attributer;
    // Taken before the delegate runs, while the fields still describe this activation.
    const SharedEventList events = unlockedEvents(EventType::AffectEnd);
    TriggerData record = events != nullptr ? buffRecord() : TriggerData{};

    // Keeps an `enterPool` call in the delegate from ending the activation before the event is
    // raised.
    m_isCompleting = true;
    buffEndDelegate(*this);
    if (indexId == activation) {
        stop();
    }
    if (events != nullptr && !events->empty() && owner) {
        BattleAOT::DefenceSkillLogic().checkAffectTrigger(*owner, EventType::AffectEnd, *events,
                                                          std::move(record));
    }
    // If another buff has taken the object, `activeBuff` has already reset the flag, which now
    // belongs to that buff.
    if (indexId == activation) {
        m_isCompleting = false;
        endActivationIfOver();
    }
}

void AffectBuff::removeBuff() {
    stop();
}

void AffectBuff::stop() {
    isActive = false;
    isRunning = false;
    stopOwnRoutine(m_runBuffCor);
    if (buffData && buffData->isStackingBuff()) {
        buffData->removeStacking(indexId);
    }
    // Each slot is emptied before its effect is recovered, so a second `stop` finds nothing to
    // recover. An effect that has ended by itself reads as null and is left alone.
    for (StatusEffect* const slot : {&m_statusFrontEffect, &m_statusBackEffect}) {
        if (const StatusEffect effect = std::exchange(*slot, nullptr)) {
            effect->recovery();
        }
    }
}

void AffectBuff::enterPool() {
    // During a tick this only notes the request; `executeBuff` calls again when the tick is over.
    m_isPoolingDue = m_isTicking;
    if (!m_isPoolingDue) {
        endActivationIfOver();
        UiUtil::enterPool(BattleConstants::Prefab::AffectBuff, sceneObject(), true);
    }
}

void AffectBuff::onDisable() {
    // The module's units may pool a removed buff without `enterPool`.
    endActivationIfOver();
}

// `enterPool`, `onDisable` and `completeBuff` all come here, and the activation ends only when
// nothing still holds it open.
void AffectBuff::endActivationIfOver() {
    if (!isActive && !m_isCompleting && !m_isPoolingDue) {
        endActivation();
    }
}

void AffectBuff::onDestroy() {
    stopOwnRoutine(m_runBuffCor);
    BaseAffect::onDestroy();
}

void AffectBuff::targetAttributerDie() {
    if (targetAttributer.as<EnemyNode>()) {
        raiseEvent(EventType::BuffDead, [this] { return buffRecord(); });
    }
}

void AffectBuff::checkAuraBuffEndEvent() {
    // Only enemy targets raise this event here, whereas `completeBuff` raises it for any target
    // while the caster lives.
    if (targetAttributer.as<EnemyNode>()) {
        raiseEvent(EventType::AffectEnd, [this] { return buffRecord(); });
    }
}

TriggerData AffectBuff::buffRecord() {
    const Life<EnemyNode> enemy = targetAttributer.as<EnemyNode>();
    return DefenceUtil::getTriggerData(*this, position(),
                                       enemy ? enemy->getBodyPosition() : position(), enemy);
}

} // namespace zel
