/*
 * Lays a fixed beam once from its settings, either up to a given end or at a set length, and then
 * strikes along it with each tick.
 */
#include "zel/battle/affects/lasers/affect_laser.h"

#include "zel/battle/affects/defence_util.h"
#include "zel/platform/scene/transform.h"

namespace zel {
namespace {

constexpr int kLightShake = 1;

} // namespace

void AffectLaser::setUp() {
    const LaserConfig& config = settings();
    splitLevel = config.splitLevel;
    edgeReflexCount = config.edgeReflexCount;

    // Without an end, an angle of 0 leaves the beam as its caller has turned it.
    const bool hasEnd = !math::approximately(config.endPosition, Vector3{});
    if (hasEnd || config.originAngle != 0.0F) {
        heading(config.originAngle);
    }

    // An end of about zero counts as none, and the beam then takes its length from the configured
    // size.
    if (hasEnd) {
        stretchBeam(math::distance(config.originPosition, config.endPosition));
        place(endEffect(), config.endPosition);
    } else {
        stretchBeam(config.size.x);
        if (const Ref<Transform> end = endEffect()) {
            // Set in the beam's own space, so the end effect turns along with the beam.
            end->localPosition({config.size.x, 0.0F, 0.0F});
        }
    }
}

AffectExecuteData AffectLaser::executeAffect() {
    AffectExecuteData tick =
        hitNearestFirst(nullptr, {.splitLevel = splitLevel, .edgeReboundCount = edgeReflexCount});
    DefenceUtil::shakeDefenceScene(kLightShake);
    // Read from the segment's own count: at 0 the tick settles, at 1 it does not.
    tick.isSettlement = edgeReflexCount <= 0;
    return tick;
}

} // namespace zel
