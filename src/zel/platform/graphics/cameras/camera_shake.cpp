/*
 * Adds up the running shakes and lays their sum over the object's transform as an offset that can
 * be taken off again. `shake` queues a shake; `lateUpdate` ages it, drops it when its turns are
 * used up and passes the summed swing to `displace`. Position and angles each keep a resting value
 * apart from what was last written, so movement by others is kept.
 */
#include "zel/platform/graphics/cameras/camera_shake.h"

#include "zel/base/numbers.h"
#include "zel/platform/engine/engine_local.h"
#include "zel/platform/engine/time.h"
#include "zel/platform/scene/transform.h"
#include "zel/platform/templates/saved_fields.h"

namespace zel {
namespace {

constexpr float kFullTurn = 2.0F * math::kPi;

EngineLocal<Ref<CameraShake>> lastEnabled;

} // namespace

float CameraShake::Shake::turns() const {
    return (elapsed - settings.startDelay) * settings.speed / kFullTurn;
}

Vector3 CameraShake::Shake::swing() const {
    if (turns() < 0.0F) {
        return {};
    }
    const float kept = 1.0F - math::clamp01(settings.decay);
    // The reach shrinks in steps, once for each whole turn: with a distance of 0.1 and a decay of
    // 0.2 it is 0.1 during the first turn and 0.08 during the second.
    const float reach = settings.distance * math::pow(kept, toFloat(floorToInt(turns())));
    const auto [sine, cosine] = math::sinCosDegrees(turns() * 360.0F);
    return Vector3(sine, cosine, sine) * signs * reach;
}

Vector3 CameraShake::Displaced::restOf(Vector3 present) {
    for (int axis = 0; axis < 3; ++axis) {
        // An axis that still holds exactly what was written last includes the old offset, so its
        // stored rest stands. A different value was set elsewhere and becomes the new rest.
        if (!written || (*written)[axis] != present[axis]) {
            rest[axis] = present[axis];
        }
    }
    return rest;
}

Ref<CameraShake> CameraShake::instance() {
    return *lastEnabled;
}

void CameraShake::savedFields(SavedFields& fields) {
    fields("unitLength", unitLength);
}

void CameraShake::shake(const ShakeSettings& settings) {
    if (!isActiveAndEnabled() || settings.numberOfShakes <= 0 || !(settings.speed > 0.0F)) {
        return;
    }
    const Vector3 lean = m_random.direction();
    m_shakes.push_back({settings,
                        {math::sign(lean.x), math::sign(lean.y), math::sign(lean.z)},
                        Time::frameCount()});
}

void CameraShake::cancel() {
    if (isShaking()) {
        m_shakes.clear();
        m_uiOffset = {};
        displace({}, {});
    }
}

void CameraShake::onEnable() {
    *lastEnabled = this;
}

void CameraShake::onDisable() {
    cancel();
    if (lastEnabled->get() == this) {
        *lastEnabled = nullptr;
    }
}

void CameraShake::lateUpdate() {
    if (!isShaking()) {
        return;
    }
    const std::int64_t frame = Time::frameCount();
    for (Shake& shake : m_shakes) {
        if (shake.madeInFrame < frame) {
            shake.elapsed +=
                shake.settings.multiplyByTimeScale ? Time::deltaTime() : Time::unscaledDeltaTime();
        }
    }
    // When the last shake goes, the sums below stay zero and `displace` puts the object back at
    // rest; later frames return early.
    std::erase_if(m_shakes, [](const Shake& shake) {
        return !(shake.turns() < toFloat(shake.settings.numberOfShakes));
    });
    Vector3 offset{};
    Vector3 degrees{};
    m_uiOffset = {};
    for (const Shake& shake : m_shakes) {
        const Vector3 swing = shake.swing();
        const Vector3 shift = swing * shake.settings.shakeAmount * unitLength;
        offset += shift;
        degrees += swing * shake.settings.rotationAmount;
        m_uiOffset += shift * shake.settings.uiShakeModifier;
    }
    displace(offset, degrees);
}

void CameraShake::displace(Vector3 offset, Vector3 degrees) {
    Transform& place = transform();
    const Vector3 restingAngles = m_angles.restOf(place.localEulerAngles());
    place.localEulerAngles(restingAngles + degrees);
    // The shift follows the resting angles, not the shaken ones, so that the swing in rotation
    // does not bend it.
    place.localPosition(m_position.restOf(place.localPosition()) +
                        Rotation::euler(restingAngles) * offset);
    // Read back instead of kept from the sums, because `restOf` compares exactly and the transform
    // may report angles in another form.
    m_angles.written = place.localEulerAngles();
    m_position.written = place.localPosition();
}

} // namespace zel
