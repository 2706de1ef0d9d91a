/*
 * Follows one target with a beam from the owner's muzzle while a hum plays. Activation starts the
 * sound and lays the beam; later updates lay it again, except during a short hold after each tick.
 * A missing target leads to a search, whose result waits in the settings for the next update.
 */
#include "zel/battle/affects/lasers/affect_laser_track.h"

#include "zel/battle/affects/defence_util.h"
#include "zel/battle/core/clock/battle_time.h"
#include "zel/battle/core/constants/battle_audio.h"
#include "zel/battle/core/effects/bullet_data.h"
#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/platform/scene/transform.h"
#include "zel/services/audio/audio_mgr.h"

#include <algorithm>

namespace zel {
namespace {

constexpr float kHoldAfterTick = 0.3F; ///< Battle seconds.
constexpr float kHumCooldown = 0.1F;
constexpr float kIdleVolume = 0.1F;
constexpr float kIdleFlareScale = 0.25F;

} // namespace

void AffectLaserTrack::setUp() {
    nextChangeTargetTime = 0.0F;
    // A player left from an earlier activation would be lost once the field is overwritten, with
    // nothing to stop it.
    stopHumming();
    acousticsPlayer = AudioMgr::Instance().playBattleAcoustics(
        BattleConstants::BattleAudio::weapon_judgement_fire_laser, true, 0.0F, 1.0F, kHumCooldown);
    updateTarget();
}

void AffectLaserTrack::updateRunning() {
    if (isDueAfter(kAimPeriod) && nextChangeTargetTime < BattleTime::time()) {
        updateTarget();
    }
}

void AffectLaserTrack::updateTarget() {
    if (!hasUsableOwner()) {
        return;
    }
    const Vector3 muzzle = attributer->getSkillActivePosition();
    const Life<Attributer> target = settings().targetAttributer;
    if (!isStanding(target)) {
        seekTarget(muzzle);
        return;
    }
    transform().position(muzzle);
    aimBeam(muzzle, target->getBodyPosition());
    scaleFlares(1.0F);
}

void AffectLaserTrack::seekTarget(Vector3 muzzle) {
    LaserTrackConfig& config = settings();
    const EnemyAndAngle found = DefenceUtil::getEnemyAndAngle(
        skillRange(), muzzle, affectData->selectorTypes(), membersOf(config.excludeEnemyList));
    // Written even when nothing was found, which clears a target that no longer stands.
    config.targetAttributer = found.enemy.as<Attributer>();
    config.originAngle = found.angle;
    if (found.enemy) {
        humAt(AudioMgr::acousticsVolume());
        return;
    }

    stretchBeam(0.0F);
    scaleFlares(kIdleFlareScale);
    place(endEffect(), muzzle);
    // The general volume caps the idle hum: at 0.05 it plays at 0.05, not 0.1.
    humAt(std::min(kIdleVolume, AudioMgr::acousticsVolume()));
}

void AffectLaserTrack::scaleFlares(float factor) {
    scale(startEffect(), {factor, factor, 1.0F});
    scale(endEffect(), {factor, factor, 1.0F});
}

AffectExecuteData AffectLaserTrack::executeAffect() {
    // A tick at 12.0 holds the beam where it is until 12.3, even if the target moves.
    nextChangeTargetTime = BattleTime::time() + kHoldAfterTick;
    return hitNearestFirst(settings().targetAttributer.as<EnemyNode>());
}

void AffectLaserTrack::finishAffect(bool /*forceFinish*/) {
    const int activation = indexId;
    BaseAffect::finishAffect(false);
    // A changed id means the effect was activated again during the call, and the hum now belongs
    // to that activation.
    if (indexId == activation) {
        stopHumming();
    }
}

void AffectLaserTrack::cleanUp() {
    stopHumming();
}

void AffectLaserTrack::humAt(float volume) {
    if (acousticsPlayer != nullptr) {
        acousticsPlayer->volume(volume);
    }
}

void AffectLaserTrack::stopHumming() {
    // The field is emptied first, so a second call does nothing, and the local pointer keeps the
    // player alive through its own call.
    if (const std::shared_ptr<AcousticsPlayer> player = std::exchange(acousticsPlayer, nullptr)) {
        player->stopAcoustics(*player);
    }
}

} // namespace zel
