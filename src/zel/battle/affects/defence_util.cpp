/*
 * Numbers effects, tells which zones shut each other out, matches playback speed to the battle and
 * shakes the camera. The last id and the shake tag are kept between calls in engine-local storage.
 * A shake request passes the vibration setting, then a gate for its type, then the strength table,
 * and a stop at one of them ends it before the camera is touched.
 */
#include "zel/battle/affects/defence_util.h"

#include "zel/battle/core/bridge/battle_aot.h"
#include "zel/battle/core/bridge/player_data.h"
#include "zel/battle/core/clock/battle_time.h"
#include "zel/battle/core/gains/gain_rules.h"
#include "zel/platform/animation/animator.h"
#include "zel/platform/engine/engine_local.h"
#include "zel/platform/graphics/cameras/camera_shake.h"
#include "zel/platform/graphics/particles/particle_system.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/skeleton/skeleton_animation.h"
#include "zel/platform/skeleton/skeleton_graphic.h"
#include "zel/services/log/log_util.h"
#include "zel/services/scene/game_util.h"

namespace zel {
namespace {

using cfg::battle::ZoneType;

// One below the largest `int`, so `id + 1` cannot overflow: 2147483645 is followed by 2147483646,
// and that by 1.
constexpr int kLastAffectIndexId = 2147483646;
constexpr float kShakeGapSeconds = 0.1F;

EngineLocal<int> lastAffectIndexId;
EngineLocal<std::string> shakeTag;

void setSpeed(Component& component, float speed) {
    if (auto* const animator = dynamic_cast<Animator*>(&component)) {
        animator->speed = speed;
    } else if (auto* const particles = dynamic_cast<ParticleSystem*>(&component)) {
        particles->main.simulationSpeed = speed;
    } else if (auto* const skeleton = dynamic_cast<SkeletonAnimation*>(&component)) {
        skeleton->timeScale = speed;
    } else if (auto* const graphic = dynamic_cast<SkeletonGraphic*>(&component)) {
        graphic->timeScale = speed;
    }
}

bool mayShakeNow(int type) {
    // The type is part of the tag, so types 1 and 11 wait for separate gaps although they shake
    // equally hard.
    shakeTag->clear();
    appendFormatted(*shakeTag, "ShakeDefenceScene_{0}", type);
    return GameUtil::isAblePass(*shakeTag, kShakeGapSeconds);
}

std::optional<float> shakeStrength(int type) {
    switch (type) {
    case 1:
    case 11:
        return 0.25F;
    case 2:
    case 12:
        return 0.5F;
    case 3:
    case 13:
        return 1.0F;
    default:
        return std::nullopt;
    }
}

} // namespace

int& DefenceUtil::affectIndexId() {
    return *lastAffectIndexId;
}

int DefenceUtil::getAffectIndexId() {
    int& id = affectIndexId();
    id = id >= kLastAffectIndexId ? 1 : id + 1;
    return id;
}

bool DefenceUtil::isZoneImmune(ZoneType affectZoneType, ZoneType targetZoneType) {
    // Only the two opposite pairs are immune; equal zones, or a zone other than these two, let the
    // effect through.
    return (affectZoneType == ZoneType::Sky && targetZoneType == ZoneType::Ground) ||
           (affectZoneType == ZoneType::Ground && targetZoneType == ZoneType::Sky);
}

bool DefenceUtil::isGainCanApply(const GainData& gainData, cfg::battle::GainSourceType sourceType,
                                 int targetId, std::span<const int> tagOrTypeList) {
    // Without `zel::` the name would find this member first and call itself without end.
    return zel::isGainCanApply(gainData, sourceType, targetId, tagOrTypeList);
}

bool DefenceUtil::isGainCanApply(const GainData& gainData, cfg::battle::GainSourceType sourceType,
                                 int targetId, std::span<const cfg::battle::GroupType> groupTypes) {
    return zel::isGainCanApply(gainData, sourceType, targetId, groupTypes);
}

void DefenceUtil::setBattleSpeed(SceneObject& object, float timeScale) {
    // Read once for the whole walk; a later change of the clock needs another call.
    const float speed = timeScale < 0.0F ? BattleTime::timeScale() : timeScale;
    object.forEachComponentInChildren<Component>(
        [speed](Component& component) { setSpeed(component, speed); });
}

void DefenceUtil::shakeDefenceScene(int type, float delayTime) {
    // The setting comes first, so a switched-off vibration does not use up the gate.
    if (!BattleAOT::HallData().IsVibrationOn() || !mayShakeNow(type)) {
        return;
    }
    const std::optional<float> strength = shakeStrength(type);
    if (!strength) {
        LogUtil::LogError("DefenceUtil.shakeDefenceScene type error: {0}", type);
        return;
    }
    if (const Ref<CameraShake> camera = CameraShake::instance()) {
        // Rotation gets half the strength: type 2 shakes by 0.5 and turns by 0.25.
        camera->shake({.numberOfShakes = 4,
                       .shakeAmount = Vector3(*strength),
                       .rotationAmount = Vector3(*strength / 2.0F),
                       .distance = 0.1F,
                       .speed = 50.0F,
                       .decay = 0.5F,
                       .uiShakeModifier = 1.0F,
                       .multiplyByTimeScale = false,
                       .startDelay = delayTime});
    }
}

} // namespace zel
