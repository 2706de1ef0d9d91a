#pragma once

#include "zel/platform/graphics/cosmetic_random.h"
#include "zel/platform/scene/component.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace zel {

class SavedFields;

struct ShakeSettings {
    int numberOfShakes = 2;
    Vector3 shakeAmount{1.0F};       ///< The share of `distance` along each of the camera's axes.
    Vector3 rotationAmount{1.0F};    ///< Degrees about each axis, for a `distance` of 1.
    float distance = 0.1F;           ///< The first swing, in units of `CameraShake::unitLength`.
    float speed = 50.0F;             ///< Radians per second; one shake is a full turn.
    float decay = 0.2F;              ///< The share of the swing that each shake loses.
    float uiShakeModifier = 1.0F;    ///< Multiplies `CameraShake::uiOffset`.
    bool multiplyByTimeScale = true; ///< False shakes on unscaled time.
    float startDelay = 0.0F;         ///< Seconds.
};

/// Swings its object, a camera, about its resting place and leaves it there again.
/// Shakes that overlap add up, and the camera may be moved by others meanwhile. A shake's clock
/// starts when it is asked for: one asked for during a frame first moves on in the next.
class CameraShake final : public Component {
public:
    /// The one that was enabled last, while it stays enabled; else null.
    [[nodiscard]] static Ref<CameraShake> instance();

    void savedFields(SavedFields& fields);

    /// Does nothing while the component is off, or without shakes or speed.
    void shake(const ShakeSettings& settings);
    void cancel();

    /// True during a start delay too.
    [[nodiscard]] bool isShaking() const { return !m_shakes.empty(); }
    /// How far an interface that wants to shake along should move, in world units.
    [[nodiscard]] Vector3 uiOffset() const { return m_uiOffset; }

    /// World units for a `distance` of 1.
    float unitLength = 100.0F;

private:
    struct Shake {
        ShakeSettings settings;
        Vector3 signs{};
        std::int64_t madeInFrame = 0; ///< The engine's frame count when it was asked for.
        float elapsed = 0.0F;

        [[nodiscard]] float turns() const;
        /// Along each axis, before the amounts apply.
        [[nodiscard]] Vector3 swing() const;
    };

    /// A local value of the transform, with an offset that can be taken off exactly.
    struct Displaced {
        Vector3 rest{};
        std::optional<Vector3> written;

        /// The resting value; an axis that another has changed since rests where it is now.
        [[nodiscard]] Vector3 restOf(Vector3 present);
    };

    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

    void displace(Vector3 offset, Vector3 degrees);

    std::vector<Shake> m_shakes;
    CosmeticRandom m_random;
    Displaced m_position;
    Displaced m_angles;
    Vector3 m_uiOffset{};
};

} // namespace zel
