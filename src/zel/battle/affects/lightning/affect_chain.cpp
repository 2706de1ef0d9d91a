/*
 * Stretches a rectangle between two ends at activation. If it recovers automatically and has no
 * single life cycle, updates lay it again periodically, and end it once either object is missing
 * or hidden. Objects outrank the fixed points, which serve only when one of the two links is
 * empty.
 */
#include "zel/battle/affects/lightning/affect_chain.h"

#include "zel/platform/scene/scene_object.h"
#include "zel/platform/scene/transform.h"
#include "zel/services/math/vector_util.h"

namespace zel {
namespace {

constexpr float kLayPeriod = 0.05F; ///< Engine seconds.

bool isUnset(Vector3 end) {
    return math::approximately(end, Vector3(1.0F));
}

bool isShown(const Ref<SceneObject>& object) {
    return object && object->activeSelf();
}

} // namespace

void AffectChain::setUp() {
    updateCollide();
}

void AffectChain::updateCollide() {
    const ChainConfig& config = settings();
    Vector3 start = config.startPosition;
    Vector3 end = config.endPosition;
    if (config.startGo && config.contentGo) {
        start = config.startGo->transform().position();
        end = config.contentGo->transform().position();
    } else if (isUnset(start) || isUnset(end)) {
        return;
    }

    const float length = math::distance(start, end);
    // The centre is the position: ends at 0 and 100 put it at 50 and the end effects at -50 and 50
    // in local space.
    transform().position((start + end) / 2.0F);
    heading(VectorUtil::getAngle(start, end));
    resizeCollider({length, config.size.x});
    // The effect keeps its default thickness, while the collider takes the configured one.
    scaleEffectToSize({length, defaultSize().y});
    if (startEffect() && endEffect()) {
        startEffect()->localPosition({-length / 2.0F, 0.0F, 0.0F});
        endEffect()->localPosition({length / 2.0F, 0.0F, 0.0F});
    }
}

void AffectChain::updateRunning() {
    const ChainConfig& config = settings();
    if (!config.autoRecovery || config.singleLifeCycle) {
        return;
    }
    if (!isShown(config.startGo) || !isShown(config.contentGo)) {
        recoveryAffect(WithEndEvent{});
    } else if (isDueAfter(kLayPeriod)) {
        updateCollide();
    }
}

void AffectChain::recoveryAffect(WithEndEvent /*tag*/) {
    const int activation = indexId;
    finishAffect(false);
    // Finishing may start the effect anew, and recovering then would take down the new activation.
    if (isStill(activation)) {
        BaseAffect::recoveryAffect();
    }
}

AffectExecuteData AffectChain::executeAffect() {
    return hitAll(gatherEnemies(), {.knockback = Knockback::AlongHeading});
}

} // namespace zel
