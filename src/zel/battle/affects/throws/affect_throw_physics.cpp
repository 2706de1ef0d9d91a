/*
 * Flies a throw along an arc that is computed afresh in each update rather than tweened.
 * Activation fixes the start and end, then `InitGravity` derives the arc's height and duration,
 * and `update` places the object and its shadow from the elapsed battle time.
 */
#include "zel/battle/affects/throws/affect_throw_physics.h"

#include "zel/battle/affects/effects/battle_effect.h"
#include "zel/battle/core/clock/battle_time.h"
#include "zel/platform/scene/transform.h"
#include "zel/platform/templates/saved_fields.h"

namespace zel {
namespace {

constexpr float kLandsShortBy = 50.0F;
constexpr float kLeastDistance = 0.1F;
constexpr float kShadowDegreesPerSecond = 720.0F;

/// Height is drawn as a shift up the screen, as if the field were seen at 45°.
constexpr float kHeightToZ = 0.707F;

} // namespace

void AffectThrowPhysics::savedFields(SavedFields& fields) {
    fields("heightRatio", heightRatio);
}

void AffectThrowPhysics::activeAffect(Life<Attributer> owner,
                                      std::shared_ptr<BaseAffectConfig> config) {
    if (!activateAs(m_affectConfig, owner, std::move(config))) {
        return;
    }
    m_startPos = position();
    m_endPos = m_affectConfig->targetPosition - Vector3(0.0F, 0.0F, kLandsShortBy);
    shadowTrans = transform().find("model/effNode/shadowTrans");
    InitGravity();
    BattleEffect::clearTrails(sceneObject());
}

void AffectThrowPhysics::InitGravity() {
    const float distance =
        math::distance(Vector2(m_startPos.x, m_startPos.z), Vector2(m_endPos.x, m_endPos.z));
    m_time = 0.0F;
    // For so short a hop, a duration of 0 makes `update` take progress as 1, where the lift is 0
    // whatever arc height is left over.
    if (distance < kLeastDistance) {
        m_duration = 0.0F;
        transform().position(m_endPos);
        return;
    }
    dynamicArcHeight = distance * heightRatio;
    m_duration = deref(m_affectConfig).flightTime(distance);
}

void AffectThrowPhysics::update() {
    // It flies on when it is no longer running, and for as long as it takes to fade out.
    const Life<BaseAffect> flight = this;
    BaseAffect::update();
    // The base update may end this object, so the handle is tested before a member is read.
    if (!flight || m_affectConfig == nullptr) {
        return;
    }

    const float progress = m_duration > 0.0F ? math::clamp01(m_time / m_duration) : 1.0F;
    const Vector3 ground = math::lerpUnclamped(m_startPos, m_endPos, progress);
    // The parabola is 0 at both ends and peaks halfway: over 1000 units at ratio 0.3 the arc is
    // 300 high, and at progress 0.5 the lift is 0.25 * 1200 * 0.707 = 212.1.
    const float lift = (progress - progress * progress) * (dynamicArcHeight * 4.0F) * kHeightToZ;
    transform().position(ground + Vector3(0.0F, 0.0F, lift));
    if (shadowTrans) {
        shadowTrans->position(ground);
        shadowTrans->eulerAngles({90.0F, 0.0F, m_time * kShadowDegreesPerSecond});
    }
    // Advanced after drawing, so the first update shows the throw at its start.
    m_time += BattleTime::deltaTime();
}

} // namespace zel
