/*
 * Runs one play of an effect from its start to its return to the pool. Starting a play clears the
 * old settings and sets the clock; update then counts down to the out phase, or straight to the
 * end if there is none, and late update times the out phase. Every way out meets in the recovery
 * without arguments, which undoes what the play changed. The out time is worked out only when a
 * recovery time is set, so fade or scale settings made after the start need another timed recovery
 * call to count.
 */
#include "zel/battle/affects/effects/battle_effect.h"

#include "zel/platform/engine/time.h"
#include "zel/platform/graphics/renderers/trail_renderer.h"
#include "zel/services/resources/ui_util.h"

#include <algorithm>

namespace zel {

void BattleEffect::awake() {
    isRecycled = false;
    m_fadeInOutGroup.reset();
    m_activeTweens.clear();
}

void BattleEffect::playEffect(std::string_view path, float seconds,
                              bool changeParentWhenEnterPool) {
    beginActivation();
    isRecycled = false;
    prefabPath = path;
    fadeInOutConfig = {};
    scaleInOutConfig = {};
    recoveryTime = seconds;

    // Takes over the old path's buffer, so that a path which fits is copied without allocating
    // when the config is rebuilt.
    std::string keptPath = effectConfig ? std::move(effectConfig->prefabPath) : std::string();
    keptPath = prefabPath;
    effectConfig = {.prefabPath = std::move(keptPath),
                    .changeParentWhenEnterPool = changeParentWhenEnterPool,
                    .recoveryTime = seconds};

    // Points left from the last play would otherwise trail from the old place to the new one.
    resetTrailRenderers();
    recovery(seconds);
}

void BattleEffect::recovery(float seconds) {
    if (seconds <= 0.0F) {
        return;
    }
    recoveryTime = seconds;
    m_effectOutTime = outTimeOf(fadeInOutConfig, scaleInOutConfig);
    // With 1.5 s and a fade-out of 0.3 s the out phase starts at 1.2 s. With 0.2 s the wait is 0,
    // and the out phase still runs its full 0.3 s.
    m_waitTime = std::max(seconds - m_effectOutTime, 0.0F);
    m_recoveryTimer = 0.0F;
    m_recoveryActive = true;
    m_fadeOutActive = false;
}

void BattleEffect::update() {
    if (!m_recoveryActive) {
        return;
    }
    m_recoveryTimer += Time::deltaTime();
    if (m_effectOutTime > 0.0F && m_recoveryTimer >= m_waitTime) {
        startOutPhase();
    } else if (m_effectOutTime <= 0.0F && m_recoveryTimer >= recoveryTime) {
        recovery();
    }
}

void BattleEffect::startOutPhase() {
    // Stops the clock in update, so the out phase starts only once.
    m_recoveryActive = false;
    // Without a refreshed group nothing fades, but the out phase still takes its time.
    if (fadeInOutConfig.fadeOutEnable && m_fadeInOutGroup) {
        m_isFaded = true;
        affectFadeOut(*m_fadeInOutGroup, fadeInOutConfig, &m_activeTweens);
    }
    if (scaleInOutConfig.scaleOutEnable) {
        m_isShrunk = true;
        affectScaleOut(transform(), scaleInOutConfig, {}, &m_activeTweens);
    }
    StartFadeOutTimer(m_effectOutTime);
}

void BattleEffect::StartFadeOutTimer(float /*time*/) {
    m_fadeOutTimer = 0.0F;
    m_fadeOutActive = true;
}

void BattleEffect::lateUpdate() {
    if (!m_fadeOutActive) {
        return;
    }
    m_fadeOutTimer += Time::deltaTime();
    if (m_fadeOutTimer >= m_effectOutTime) {
        recovery();
    }
}

void BattleEffect::recovery() {
    m_recoveryActive = false;
    m_fadeOutActive = false;
    // The flag is set before anything else happens, so a callback below that recovers the effect
    // again changes nothing.
    if (std::exchange(isRecycled, true)) {
        return;
    }

    killAllTweens();
    // The out tweens follow the battle clock and the timer follows engine time, so they may be
    // killed halfway. Without this the pooled object would come back faint or small.
    if (std::exchange(m_isFaded, false) && m_fadeInOutGroup) {
        restoreAlpha(*m_fadeInOutGroup);
    }
    if (std::exchange(m_isShrunk, false)) {
        transform().localScale(Vector3(1.0F));
    }
    recoveryCallBack();

    endActivation();
    if (effectConfig && effectConfig->isRecovery) {
        UiUtil::enterPool(prefabPath, sceneObject(), effectConfig->changeParentWhenEnterPool);
    } else {
        sceneObject().destroy();
    }
}

void BattleEffect::onAnimEvent(std::string_view event) {
    // Listeners hear of the event first, while the play is still on. If one of them recovers the
    // effect, the call below does nothing.
    animEventBack(event);
    if (event == "effectEnd") {
        recovery();
    }
}

void BattleEffect::callAnimationEvent(std::string_view method, std::string_view parameter) {
    if (method == "onAnimEvent") {
        onAnimEvent(parameter);
    }
}

void BattleEffect::refreshFadeInOutGroup() {
    // Takes the present alphas as the originals, so call it while nothing is faded.
    m_fadeInOutGroup = getFadeInOutGroup(sceneObject());
}

void BattleEffect::killAllTweens() {
    for (const Tween& tween : m_activeTweens) {
        tween.kill();
    }
    m_activeTweens.clear();
}

void BattleEffect::resetTrailRenderers() {
    clearTrails(sceneObject());
}

void BattleEffect::clearTrails(SceneObject& object) {
    object.forEachComponentInChildren<TrailRenderer>([](TrailRenderer& trail) { trail.clear(); },
                                                     true);
}

} // namespace zel
