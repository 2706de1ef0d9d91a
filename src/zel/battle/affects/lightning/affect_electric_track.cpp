/*
 * Moves an arc from a start to an enemy by battle time. Each update follows the ends, then either
 * advances the head or, past the journey's time, hits once and shrinks the arc from its tail.
 * During the shrinking a callback calls for the next hop; afterwards the last flare fades and the
 * effect finishes and recovers. Flags let the opening step of a stage run once per activation, and
 * the activation id is checked after calls that may end or reuse the effect.
 */
#include "zel/battle/affects/lightning/affect_electric_track.h"

#include "zel/base/numbers.h"
#include "zel/battle/core/clock/battle_time.h"
#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/platform/scene/transform.h"
#include "zel/platform/templates/saved_fields.h"
#include "zel/services/math/vector_util.h"

#include <algorithm>

namespace zel {
namespace {

constexpr float kShortestJourney = 0.1F;  ///< Seconds.
constexpr float kNextHopProgress = 0.15F; ///< A share of the shrinking.
constexpr float kAuthoredLength = 100.0F; ///< Of the main effect.
constexpr float kFlareSeconds = 0.15F;
constexpr Vector3 kSmallFlare{0.3F, 0.3F, 0.3F};
constexpr Vector3 kCollapsed{0.0F, 1.0F, 1.0F};

/// An arc without a speed would never arrive, so it takes the shortest time.
float journeyTime(float distance, int sqrtSpeed) {
    // With a sqrtSpeed of 200, a distance of 900 takes 30 / 200 = 0.15 seconds and 3600 takes 0.3,
    // so four times the way takes twice the time.
    const float seconds = sqrtSpeed > 0 ? math::sqrt(distance) / toFloat(sqrtSpeed) : 0.0F;
    return std::max(seconds, kShortestJourney);
}

} // namespace

void AffectElectricTrack::savedFields(SavedFields& fields) {
    fields("electricSize", electricSize);
}

void AffectElectricTrack::setUp() {
    const ElectricTrackConfig& config = settings();
    isRunning = true;
    beginStart = beginEnd = isCallBack = false;
    startTarget = config.startTarget;
    startPosition = config.startPosition;
    endTarget = config.endTarget;
    endPosition = config.endPosition;
    // Comes before the journey's time is worked out, so that the distance is between where the
    // ends are now.
    followEnds();

    startConnectTime = BattleTime::time();
    totalConnectTime = journeyTime(math::distance(startPosition, endPosition), config.sqrtSpeed);
    connectProgress = 0.0F;
    const std::span<const Life<EnemyNode>> excluded = membersOf(config.excludeEnemyList);
    hitEnemyList.assign(excluded.begin(), excluded.end());

    heading(config.originAngle);
    show(startEffect(), false);
    show(endEffect(), false);
    scale(mainEffNode(), kCollapsed);
}

void AffectElectricTrack::followEnds() {
    // A start that is neither a standing unit nor an active effect keeps its last position, and so
    // does the end when its enemy is dead.
    const auto [unit, affect] = startTarget.value_or(Target{});
    if (isStanding(unit)) {
        startPosition = unit.as<EnemyNode>()
                            ? unit->getBodyPosition()
                            : unit->getSkillActivePosition(settings().shootMuzzleIndex);
    } else if (affect && affect->isActive) {
        startPosition = affect->transform().position();
    }
    if (endTarget && endTarget->isLiving()) {
        endPosition = endTarget->getBodyPosition();
    }
}

void AffectElectricTrack::updateRunning() {
    const int activation = indexId;
    followEnds();
    connectProgress = (BattleTime::time() - startConnectTime) / totalConnectTime;
    if (connectProgress < 1.0F) {
        travel();
    } else {
        // Set before the hit, so it happens once, even when a long frame skips the whole journey.
        if (!std::exchange(beginEnd, true)) {
            arrive();
        }
        if (isStill(activation)) {
            shrink();
        }
    }

    if (isStill(activation)) {
        place(startEffect(), startPosition);
        place(endEffect(), endPosition);
    }
}

void AffectElectricTrack::travel() {
    if (!std::exchange(beginStart, true)) {
        show(endEffect(), false);
        growFlare(startEffect());
    }
    // At a progress of 0.25 over 400, the head is at 100 and the arc is 100 long.
    lay(math::lerp(startPosition, endPosition, connectProgress));
    stretchTo(connectProgress);
}

void AffectElectricTrack::arrive() {
    playTween(shrinkFlare(startEffect()));
    scale(endEffect(), kSmallFlare);
    growFlare(endEffect());
    if (isRunning && hasUsableOwner()) {
        triggerAffectEvent(executeAffect());
    }
}

AffectExecuteData AffectElectricTrack::executeAffect() {
    // An enemy that died on the way is passed as none, though the arc still lands.
    return hitOnly(asLivingEnemy(endTarget));
}

void AffectElectricTrack::shrink() {
    const int activation = indexId;
    // A journey of 0.2 begun at 5.0 arrives at 5.2; at 5.25 the shrinking is at 0.25.
    const float progress =
        (BattleTime::time() - startConnectTime - totalConnectTime) / totalConnectTime;
    // The head stays at the end while the length falls, so the tail closes up.
    lay(endPosition);
    if (progress < 1.0F) {
        stretchTo(1.0F - progress);
    }
    // Also in a frame so long that it ends the shrinking, or the chain would stop here.
    if (progress > kNextHopProgress) {
        callNextHop();
    }
    if (progress >= 1.0F && isStill(activation)) {
        dieAway();
    }
}

void AffectElectricTrack::callNextHop() {
    if (!std::exchange(isCallBack, true)) {
        // A copy, so the callback outlives settings that it may replace or release.
        const Action<> callback = settings().nextConnectCallback;
        callback();
    }
}

void AffectElectricTrack::dieAway() {
    isRunning = false;
    scale(mainEffNode(), kCollapsed);
    // The end waits for the flare, so finishAndLeave comes kFlareSeconds later.
    keepTween(shrinkFlare(endEffect()).onComplete({this, &AffectElectricTrack::finishAndLeave}));
}

void AffectElectricTrack::finishAndLeave() {
    const int activation = indexId;
    finishAffect(true);
    if (isStill(activation)) {
        recoveryAffect();
    }
}

void AffectElectricTrack::lay(Vector3 head) {
    // Measured between the ends and not from the head, which on arrival is the end itself.
    curAngle = VectorUtil::getAngle(startPosition, endPosition);
    heading(curAngle);
    transform().position(head);
}

void AffectElectricTrack::stretchTo(float share) {
    electricSize.x = math::distance(startPosition, endPosition) * share;
    resizeCollider(electricSize);
    scale(mainEffNode(), {electricSize.x / kAuthoredLength, 1.0F, 1.0F});
}

void AffectElectricTrack::growFlare(const Ref<Transform>& flare) {
    if (flare) {
        show(flare, true);
        playTween(Tween::scale(*flare, Vector3(1.0F), kFlareSeconds).ease(Ease::Linear));
    }
}

/// Takes its time even when the template has no flare.
Sequence AffectElectricTrack::shrinkFlare(const Ref<Transform>& flare) {
    if (!flare) {
        return Sequence::create().appendInterval(kFlareSeconds);
    }
    return Sequence::create()
        .append(Tween::scale(*flare, kSmallFlare, kFlareSeconds).ease(Ease::Linear))
        .appendCallback([flare] { show(flare, false); });
}

} // namespace zel
