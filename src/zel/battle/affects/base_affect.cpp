/*
 * Takes a pooled object from activation through its frames and back to the pool. activeAffect
 * resets the state through beginAffect, places the object and raises AffectStart; update then
 * raises the timed events while the affect is playing. Recovery and removal both go through
 * deactivate and end in returnToPool, at once or after a fade-out. Handlers may end the affect or
 * reuse its object, so update and finishAndRecover save indexId and compare it after each step.
 */
#include "zel/battle/affects/base_affect.h"

#include "zel/base/format.h"
#include "zel/battle/affects/defence_util.h"
#include "zel/battle/affects/effects/battle_effect.h"
#include "zel/battle/affects/template_variant.h"
#include "zel/battle/collision/controllers/collide_controller.h"
#include "zel/battle/core/attributes/skill_attr_data.h"
#include "zel/battle/core/bridge/battle_aot.h"
#include "zel/battle/core/bridge/defence_data.h"
#include "zel/battle/core/clock/battle_time.h"
#include "zel/battle/core/constants/battle_settings.h"
#include "zel/battle/core/effects/affect_data.h"
#include "zel/battle/core/effects/buff_data.h"
#include "zel/battle/core/effects/bullet_data.h"
#include "zel/battle/core/skills/skill_data.h"
#include "zel/battle/units/attributer.h"
#include "zel/services/resources/ui_util.h"

/// An affect's life: activation, the frame, and the two ways back to the pool.

namespace zel {
namespace {

using cfg::battle::AttributerType;

// A record of none of these three classes gets the enum's zero value.
cfg::battle::DamageSourceType damageSourceOf(const AffectBaseData& data) {
    if (const auto* const bullet = dynamic_cast<const BulletData*>(&data)) {
        return bullet->damageSource().Attr;
    }
    if (const auto* const shape = dynamic_cast<const AffectData*>(&data)) {
        return shape->damageSource().Attr;
    }
    if (const auto* const buff = dynamic_cast<const BuffData*>(&data)) {
        return buff->damageSource().Attr;
    }
    return {};
}

// Writes into the existing string, so a pooled object can reuse its memory; index 7 gives
// "AffectAblePass_7".
void assignTag(std::string& tag, std::string_view prefix, int indexId) {
    FormatArg(indexId).appendTo(tag.assign(prefix), {});
}

// The values are matched by position, so their order must follow the fields of FadeInOutConfig.
FadeInOutConfig fadeOf(const BaseAffectConfig& config) {
    return {config.fadeInEnable,  config.fadeInTime,  config.fadeInEase,
            config.fadeOutEnable, config.fadeOutTime, config.fadeOutEase};
}

ScaleInOutConfig scaleOf(const BaseAffectConfig& config) {
    return {config.scaleInEnable,  config.scaleInTime,  config.scaleInEase,
            config.scaleOutEnable, config.scaleOutTime, config.scaleOutEase};
}

} // namespace

// The reference to the record stays valid after the move below, because affectConfig then holds
// the configuration that owns it.
void BaseAffect::beginAffect(const Life<Attributer>& owner,
                             std::shared_ptr<BaseAffectConfig> config) {
    AffectBaseData& data = *deref(config).affectBaseData;

    // An object that is activated again without having ended still holds these.
    stopTimingRoutine();
    dropHandlers();
    killTweens();
    hitEnemyMap.clear();

    beginActivation();
    m_activation = this;
    isActive = true;
    m_isCleanedUp = false;
    // The new id makes isStill and canGoOn fail for code that still holds the id of an earlier
    // activation.
    indexId = DefenceUtil::getAffectIndexId();
    assignTag(ablePassTag, "AffectAblePass_", indexId);
    assignTag(m_ablePassTimePointTag, "AffectTimePointAblePass_", indexId);
    assignTag(m_ablePassIntervalTag, "AffectIntervalAblePass_", indexId);

    attributer = owner;
    const AttributerType ownerType =
        owner && owner->attributerData() ? owner->attributerType() : AttributerType{};
    m_isOwnedByEnemy = ownerType == AttributerType::Enemy;
    m_isOwnedByDefender = ownerType == AttributerType::Hero ||
                          ownerType == AttributerType::Weapon || ownerType == AttributerType::Wall;

    affectConfig = std::move(config);
    affectBaseData = data;
    skillData = data.skillData();
    getDamage = {&data, &AffectBaseData::getDamage};
    m_skillId = skillData ? skillData->skillId() : 0;
    m_affectId = data.affectId();
    m_damageSource = damageSourceOf(data);
    m_isBuff = data.affectType() == AffectType::Buff;
    // This stays false for a kind that calls beginAffect alone; activeAffect fills it in.
    m_hasTimePointEvent = false;
    m_hasTimeIntervalEvent = data.GetEventCount(EventType::Interval) > 0;
}

void BaseAffect::activeAffect(Life<Attributer> owner, std::shared_ptr<BaseAffectConfig> config) {
    beginAffect(owner, std::move(config));
    m_hasTimePointEvent = affectBaseData->GetEventCount(EventType::TimePoint) > 0;
    affectPrefabPath = affectBaseData->prefabPath();
    // Built once per object; later activations keep the path.
    if (!std::exchange(m_isHitPrefabPathSet, true)) {
        assignTemplateVariant(m_hitPrefabPath, affectPrefabPath, "_hit");
    }

    // The last activation may have left another scale, for example after a scale-out.
    transform().localScale(Vector3(1.0F));
    DefenceUtil::setBattleSpeed(sceneObject());
    nameObject();
    transform().position(affectConfig->originPosition);
    prepareCollider();
    appear();

    if (!m_isOwnedByEnemy) {
        raiseEvent(EventType::AffectStart, [this] { return plainRecord(); });
    }
    if (!affectBaseData) { // A handler has released it, and the kinds set themselves up from it.
        // If the handler has ended the affect as well, this only stops the timing routine.
        removeAffect();
    }
    if (BattleSettings::IsDebug()) {
        updateAttributesInfo();
    }
}

// Skill 12, affect 3 and model 5 give "12-3-5"; without a model the name is "12-3".
void BaseAffect::nameObject() {
    const int modelId =
        skillData ? skillData->attributes()->getAttrIntValue(cfg::battle::AttrSkillType::Model) : 0;
    m_nameBuffer.clear();
    appendFormatted(m_nameBuffer, modelId > 0 ? "{0}-{1}-{2}" : "{0}-{1}", m_skillId, m_affectId,
                    modelId);
    sceneObject().name(m_nameBuffer);
}

// The tweens are collected in m_tweens, so that clean-up can stop an appearance that is still
// going on.
void BaseAffect::appear() {
    if (affectConfig->fadeInEnable) {
        BattleEffect::affectFadeIn(fadeInOutGroup(), fadeOf(*affectConfig), &m_tweens);
    }
    if (affectConfig->scaleInEnable) {
        BattleEffect::affectScaleIn(transform(), scaleOf(*affectConfig), &m_tweens);
    }
}

// A handle from an earlier activation no longer equals m_activation once beginAffect has replaced
// it, and gets null instead of the new owner.
Life<Attributer> BaseAffect::ownerOf(const Life<BaseAffect>& activation) {
    const BaseAffect* const affect = activation.ref().get();
    return affect != nullptr && affect->m_activation == activation ? affect->attributer : nullptr;
}

// Having no battle counts as not running.
bool BaseAffect::isGameRunning() {
    ADefenceData* const battle = BattleAOT::findDefenceData();
    return battle != nullptr && battle->checkIsGameRunning();
}

bool BaseAffect::isPlaying() const {
    return isActive && isRunning && !BattleTime::isPause() && isGameRunning();
}

bool BaseAffect::hasUsableOwner() const {
    return attributer && attributer->isActive() && affectBaseData;
}

void BaseAffect::update() {
    if (!isPlaying()) {
        return;
    }
    // A buff is not removed here for losing its owner. Other kinds are, but only while playing,
    // since a pause returns above.
    if (!m_isBuff && !hasUsableOwner()) {
        removeAffect();
        return;
    }

    const int activation = indexId;
    raiseTimePointEvents();
    if (!m_isBuff && isStill(activation)) {
        raiseIntervalEvents();
    }
    // A handler can release the record without ending the affect, so both are tested.
    if (isStill(activation) && affectBaseData) {
        updateRunning();
    }
}

void BaseAffect::finishAffect(bool forceFinish) {
    if (!forceFinish && !isRunning) {
        return;
    }
    // Cleared before the events, so a handler that calls this again without force does not raise
    // them twice.
    isRunning = false;
    if (!m_isOwnedByEnemy) {
        raiseEndEvents();
    }
}

// Clean-up comes first, so the collisions have ended and the handlers are gone before AffectEnd is
// raised.
void BaseAffect::finishAndRecover() {
    if (!isActive) {
        return;
    }
    const int activation = indexId;
    cleanUpOnce();
    if (isStill(activation)) {
        finishAffect(false);
    }
    if (isStill(activation)) {
        // The qualified call bypasses overrides; a kind whose recoveryAffect calls this method
        // would otherwise come back here.
        BaseAffect::recoveryAffect();
    }
}

void BaseAffect::recoveryAffect() {
    if (!isActive) {
        return;
    }
    // This must precede disappear, because its clean-up kills the kept tweens and would stop the
    // fade-out too.
    deactivate();
    if (affectConfig->fadeOutEnable || affectConfig->scaleOutEnable) {
        disappear();
    } else {
        returnToPool();
    }
}

void BaseAffect::removeAffect() {
    // An affect that is already fading out is inactive and is left to its pending return.
    if (!isActive) {
        stopTimingRoutine();
        return;
    }
    deactivate();
    if (const Ref<CollideController> collider = findCollider()) {
        collider->affect(nullptr);
    }
    returnToPool();
}

void BaseAffect::onDestroy() {
    stopTimingRoutine();
    // The same flag as in cleanUpOnce keeps cleanUp from running twice. It starts out true, so an
    // object that was never activated skips it.
    isActive = false;
    // The collider is going too, but a sound would play on.
    if (!std::exchange(m_isCleanedUp, true)) {
        cleanUp();
    }
    isRunning = false;
}

void BaseAffect::deactivate() {
    // Cleared first, so that code reached from the clean-up finds isStill false, and a nested
    // recovery or removal does not start a second return.
    isActive = false;
    stopTimingRoutine();
    cleanUpOnce();
    isRunning = false;
}

void BaseAffect::cleanUpOnce() {
    // The flag is set before cleanUp runs, so a nested call returns here.
    if (std::exchange(m_isCleanedUp, true)) {
        return;
    }
    cleanUp();
    if (m_affectCollider) {
        // The collisions end while the handlers are still registered; dropping those first would
        // lose the exits.
        m_affectCollider->EndCollisions();
    }
    dropHandlers();
    killTweens();
}

void BaseAffect::disappear() {
    const FadeInOutConfig fade = fadeOf(*affectConfig);
    const ScaleInOutConfig scale = scaleOf(*affectConfig);
    if (scale.scaleOutEnable) {
        BattleEffect::affectScaleOut(transform(), scale, {}, &m_tweens);
    }
    if (fade.fadeOutEnable) {
        BattleEffect::affectFadeOut(fadeInOutGroup(), fade, &m_tweens);
    }

    const float delay = outTimeOf(fade, scale);
    affectConfig->endStartAction(delay);
    // The return hangs on a separate waiting tween, so fading and shrinking together still lead to
    // one return. It is kept with the others, so beginAffect cancels it if the object is activated
    // again first.
    playTween(Sequence::create().appendInterval(delay), {this, &BaseAffect::returnToPool});
}

void BaseAffect::returnToPool() {
    // The fade must stop before the alpha is restored, or it could change it again.
    killTweens();
    if (m_fadeInOutGroup) {
        BattleEffect::restoreAlpha(*m_fadeInOutGroup);
    }
    hitEnemyMap.clear();
    DefenceUtil::setBattleSpeed(sceneObject());
    // The activation ends before the object enters the pool, so handles to it have expired when
    // the pool can give it out again.
    endActivation();
    UiUtil::enterPool(m_recoveryPrefabPath.empty() ? affectPrefabPath : m_recoveryPrefabPath,
                      sceneObject(), true);
}

void BaseAffect::setRecoveryPrefabPath(std::string_view path) {
    if (!path.empty()) {
        m_recoveryPrefabPath = path;
    }
}

void BaseAffect::playTween(const Tween& tween, Action<> onComplete) {
    keepTween(tween);
    BattleTime::addTween(tween, std::move(onComplete));
}

void BaseAffect::keepTween(const Tween& tween) {
    // Dropping spent tweens at each addition keeps the list from growing in a long-lived affect.
    std::erase_if(m_tweens, [](const Tween& kept) { return !kept; });
    m_tweens.push_back(tween.target(*this));
}

void BaseAffect::killTweens() {
    for (const Tween& tween : m_tweens) {
        tween.kill();
    }
    m_tweens.clear();
}

} // namespace zel
