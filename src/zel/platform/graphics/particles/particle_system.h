#pragma once

#include "zel/base/rotation.h"
#include "zel/platform/graphics/particles/particle_modules.h"
#include "zel/platform/scene/component.h"

#include <cstdint>
#include <span>

namespace zel {

/// Position and velocity are in the system's simulation space.
struct Particle {
    Vector3 position{};
    Vector3 velocity{};
    float age = 0.0F;
    float lifetime = 0.0F;
    float startSize = 1.0F;
    float rotation = 0.0F; ///< Degrees about the line of sight.
    Color startColor = Color::white();

    [[nodiscard]] float lifeShare() const { return math::inverseLerp(0.0F, lifetime, age); }
};

/// Emits and moves particles on engine time, after the updates. The `ParticleSystemRenderer` on
/// its object draws them. Disabling the system removes them all.
///
/// What starts during a frame plays from that moment: a round of emission begun, or particles
/// emitted, during a frame are first moved on by the next frame.
class ParticleSystem final : public Component {
public:
    void savedFields(SavedFields& fields);

    /// Starts a new round of emission, unless one is under way, here and in the active systems
    /// below.
    void play();
    /// Ends this system's emission; its particles live on.
    void stop() { m_isEmitting = false; }
    void clear();

    /// True while it emits or has particles.
    [[nodiscard]] bool isPlaying() const { return m_isEmitting || !m_particles.empty(); }

    /// Adds particles now, as far as `maxParticles` allows.
    void emit(int count);
    /// Lets time pass, as each frame does; `simulationSpeed` does not apply. Unlike a frame, it
    /// moves whatever started in the present frame too.
    void simulate(float seconds);

    [[nodiscard]] int particleCount() const { return static_cast<int>(m_particles.size()); }
    [[nodiscard]] std::span<const Particle> particles() const { return m_particles; }
    /// Copies as many as fit, and returns their number.
    int getParticles(std::span<Particle> buffer) const;
    /// Replaces all particles. Each keeps the trail of the one that had its index.
    void setParticles(std::span<const Particle> particles);

    [[nodiscard]] Color colorOf(const Particle& particle) const;
    [[nodiscard]] float sizeOf(const Particle& particle) const;
    /// In the simulation space.
    [[nodiscard]] const Ribbon& trailOf(int index) const { return checkedAt(m_trails, index); }

    /// What the scaling mode makes of the transform's scale.
    [[nodiscard]] Vector3 particleScale() const;
    /// The emitter's world rotation together with `particleScale`.
    [[nodiscard]] Matrix3 emitterAxes() const;

    ParticleMainModule main;
    ParticleEmissionModule emission;
    ParticleShapeModule shape;
    Gradient colorOverLifetime; ///< Multiplies the start colour, from 0 at birth to 1 at death.
    Curve sizeOverLifetime;     ///< Likewise for the start size.
    TextureSheetModule textureSheetAnimation;
    ParticleTrailModule trails;

private:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

    void startEmitting();
    /// Moves the particles below `movedCount` on, and `emits` runs the round's emission.
    void pass(float seconds, int movedCount, bool emits);
    void moveParticles(float seconds, int movedCount);
    void runEmission(float seconds);
    /// Emits what falls between the present time of the round and `until`.
    void emitUntil(float until);
    void addParticles(int count);
    [[nodiscard]] Particle makeParticle();
    void provideTrails();

    std::vector<Particle> m_particles;
    /// One for each particle; those beyond are empty, and keep their memory for the next.
    std::vector<Ribbon> m_trails;
    CosmeticRandom m_random;
    double m_clock = 0.0;
    // The engine's frame counts when the round began and when `emit` was last called; those
    // emitted in that frame are the particles from `m_firstEmitted` on.
    std::int64_t m_roundFrame = 0;
    std::int64_t m_emitFrame = 0;
    int m_firstEmitted = 0;
    float m_roundTime = 0.0F;
    float m_owedParticles = 0.0F;
    bool m_isEmitting = false;
};

} // namespace zel
