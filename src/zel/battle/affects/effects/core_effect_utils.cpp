/*
 * Plays ready-made effects under a parent, all through one helper that takes the object from the
 * pool and starts it, and slows the battle clock for a while under a key of its own.
 */
#include "zel/battle/affects/effects/core_effect_utils.h"

#include "zel/battle/affects/effects/battle_effect.h"
#include "zel/battle/core/clock/battle_time.h"
#include "zel/battle/core/constants/battle_paths.h"
#include "zel/services/resources/ui_util.h"

namespace zel {
namespace {

constexpr float kEffectSeconds = 1.5F;
constexpr std::string_view kBulletTimeKey = "BulletTime";

Ref<BattleEffect> playUnder(const Ref<Transform>& parent, std::string_view path) {
    // An object from the pool may carry the component from an earlier play, so it is added only
    // when missing.
    const Ref<BattleEffect> effect =
        ExtendSceneObject::AddOrGetComponent<BattleEffect>(UiUtil::outPool(path, parent));
    effect->playEffect(path, kEffectSeconds, true);
    return effect;
}

void endBulletTime() {
    BattleTime::setTimeScale(kBulletTimeKey, 1.0F);
}

} // namespace

void CoreEffectUtils::summonEnemyAppearEffect(const Ref<Transform>& parent) {
    playUnder(parent, BattleConstants::Prefab::EnemyAppear);
}

void CoreEffectUtils::enemyAppearEffect(const Ref<Transform>& parent) {
    playUnder(parent, BattleConstants::Prefab::Appeared);
}

Ref<BattleEffect> CoreEffectUtils::enemyTakeHealEffect(const Ref<Transform>& parent) {
    return playUnder(parent, BattleConstants::Prefab::TakeHeal);
}

void CoreEffectUtils::bulletTimeEffect(float timeScale, float duration) {
    BattleTime::setTimeScale(kBulletTimeKey, timeScale);
    // At a scale of 0.5, a duration of 1 takes 2 s of real time if nothing else scales the clock.
    // The scale must be above 0, or the end never comes due.
    BattleTime::scheduleOnce(&endBulletTime, duration);
}

} // namespace zel
