#include "zel/presentation/visuals/scene_object_shake.h"

#include "zel/base/numbers.h"
#include "zel/platform/engine/random.h"
#include "zel/platform/engine/time.h"
#include "zel/platform/routines/routine.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/templates/saved_fields.h"

#include <cmath>

namespace zel {
namespace {

constexpr float kFullTurn = 2.0F * math::kPi;
constexpr float kDecayPerOscillation = 0.2F;
constexpr float kLeastDistance = 0.001F;

Vector3 randomPointInUnitSphere() {
    Vector3 point{};
    do {
        for (int axis = 0; axis < 3; ++axis) {
            point[axis] = Random::range(-1.0F, 1.0F);
        }
    } while (math::sqrMagnitude(point) > 1.0F);
    return point;
}

/// Far more often negative than positive.
Vector3 randomSigns() {
    const Vector3 point = randomPointInUnitSphere();
    const auto signOf = [](float coordinate) { return coordinate > 0.5F ? 1.0F : -1.0F; };
    return {signOf(point.x), signOf(point.y), signOf(point.z)};
}

} // namespace

void SceneObjectShake::savedFields(SavedFields& fields) {
    fields("shakeStrength", shakeStrength);
    fields("shakeDuration", shakeDuration);
    fields("shakeVibrato", shakeVibrato);
    fields("shakeChildPath", shakeChildPath);
    fields("useDecay", useDecay);
    listInTimeOrder(fields, "decayCurve", decayCurve);
}

void SceneObjectShake::Shake(float strengthScale, bool force) {
    if (force) {
        stopShaking();
    }
    if (!m_isShaking) {
        startRoutine(DoShake_Internal(strengthScale));
    }
}

const Ref<SceneObject>& SceneObjectShake::shakeObject() {
    if (!m_shakeObject) {
        Transform& shaken =
            shakeChildPath.empty() ? transform() : *transform().find(shakeChildPath);
        m_shakeObject = shaken.sceneObject();
        m_startPosition = shaken.localPosition();
    }
    return m_shakeObject;
}

void SceneObjectShake::ResetPosition() {
    if (m_shakeObject) {
        m_shakeObject->transform().localPosition(m_startPosition);
    }
    m_currentShakeOffset = {};
}

void SceneObjectShake::onDisable() {
    stopShaking();
}

void SceneObjectShake::onDestroy() {
    stopShaking();
}

Routine SceneObjectShake::DoShake_Internal(float strengthScale) {
    const Ref<Transform> shaken = shakeObject()->transform();
    m_isShaking = true;
    const Vector3 signs = randomSigns();
    const Vector3 base = shaken->localPosition();
    const float angularSpeed = toFloat(shakeVibrato) * kFullTurn / shakeDuration;
    const float keptPerOscillation = useDecay ? 1.0F - kDecayPerOscillation : 1.0F;

    float startTime = Time::time();
    float distance = 1.0F;
    int remaining = std::isfinite(angularSpeed) && angularSpeed > 0.0F ? shakeVibrato : 0;
    while (remaining > 0 && distance > kLeastDistance && shaken) {
        const float angle = (Time::time() - startTime) * angularSpeed;
        const float sine = math::sin(angle);
        const Vector3 swing{sine, math::cos(angle), sine};
        m_currentShakeOffset = swing * signs * shakeStrength * distance * strengthScale;
        if (useDecay) {
            const float progress = 1.0F - toFloat(remaining) / toFloat(shakeVibrato);
            m_currentShakeOffset *= evaluate(decayCurve, progress);
        }
        shaken->localPosition(base + m_currentShakeOffset);
        if (angle > kFullTurn) {
            startTime = Time::time();
            distance *= keptPerOscillation;
            --remaining;
        }
        co_await nextFrame();
    }
    ResetPosition();
    m_isShaking = false;
}

void SceneObjectShake::stopShaking() {
    if (m_isShaking) {
        stopAllRoutines();
        ResetPosition();
        m_isShaking = false;
    }
}

} // namespace zel
