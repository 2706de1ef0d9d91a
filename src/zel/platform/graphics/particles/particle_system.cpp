/*
 * Advances particles through time, with frames and manual simulation sharing one path: move, emit,
 * then let the trails follow. Both direct and timed emission end in the same capped append. A
 * particle and its trail share an index, so code that removes or reorders particles must treat the
 * trails alike, and there must be at least as many trails as particles. A mark in the particle
 * vector separates those emitted by hand during the present frame, which the frame's own step must
 * not move yet.
 */
#include "zel/platform/graphics/particles/particle_system.h"

#include "zel/base/numbers.h"
#include "zel/platform/engine/time.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/templates/saved_fields.h"

#include <cmath>

namespace zel {

void ParticleSystem::savedFields(SavedFields& fields) {
    fields("main", main);
    fields("emission", emission);
    fields("shape", shape);
    listInTimeOrder(fields, "colorOverLifetime", colorOverLifetime);
    listInTimeOrder(fields, "sizeOverLifetime", sizeOverLifetime);
    fields("textureSheetAnimation", textureSheetAnimation);
    fields("trails", trails);
}

void ParticleSystem::play() {
    sceneObject().forEachComponentInChildren<ParticleSystem>(
        [](ParticleSystem& system) { system.startEmitting(); });
}

void ParticleSystem::clear() {
    // Going through setParticles also empties the trails and brings m_firstEmitted back to 0.
    setParticles({});
}

void ParticleSystem::emit(int count) {
    // Only the first call in a frame sets the mark. With 10 particles present, emit(5) and then
    // emit(3) leave it at 10, so all 8 new ones wait for the next frame.
    if (const std::int64_t frame = Time::frameCount(); std::exchange(m_emitFrame, frame) != frame) {
        m_firstEmitted = particleCount();
    }
    addParticles(count);
}

void ParticleSystem::simulate(float seconds) {
    pass(seconds, particleCount(), m_isEmitting);
}

void ParticleSystem::pass(float seconds, int movedCount, bool emits) {
    // Written as a negation so that a NaN is turned away along with zero and negative time.
    if (!(seconds > 0.0F)) {
        return;
    }
    m_clock += toDouble(seconds);
    moveParticles(seconds, movedCount);
    if (emits) {
        runEmission(seconds);
    }
    // Trails follow after emission, so a newborn particle lays its first point where it was born,
    // in the same pass.
    if (trails.enabled) {
        for (std::size_t index = 0; index < m_particles.size(); ++index) {
            m_trails[index].follow(m_particles[index].position, m_clock, trails.style);
        }
    }
}

int ParticleSystem::getParticles(std::span<Particle> buffer) const {
    const int count = std::min(particleCount(), countOf(buffer));
    std::copy_n(m_particles.begin(), count, buffer.begin());
    return count;
}

void ParticleSystem::setParticles(std::span<const Particle> particles) {
    // Trails past the new count are emptied now, or the next particle to get such an index would
    // inherit old points.
    for (std::size_t index = particles.size(); index < m_particles.size(); ++index) {
        m_trails[index].clear();
    }
    // Element by element, since the span may be a part of the present particles.
    m_particles.resize(std::max(m_particles.size(), particles.size()));
    // A span within m_particles is no longer than it, so the resize above cannot move the memory
    // under it. Copying forwards then reads each element before it is overwritten.
    for (std::size_t index = 0; index < particles.size(); ++index) {
        m_particles[index] = particles[index];
    }
    m_particles.resize(particles.size());
    m_firstEmitted = std::min(m_firstEmitted, particleCount());
    provideTrails();
}

Color ParticleSystem::colorOf(const Particle& particle) const {
    return particle.startColor * evaluate(colorOverLifetime, particle.lifeShare(), Color::white());
}

float ParticleSystem::sizeOf(const Particle& particle) const {
    return particle.startSize * evaluate(sizeOverLifetime, particle.lifeShare(), 1.0F);
}

Vector3 ParticleSystem::particleScale() const {
    switch (main.scalingMode) {
    case ParticleScalingMode::Hierarchy:
        return transform().lossyScale();
    case ParticleScalingMode::Local:
        return transform().localScale();
    default:
        return Vector3(1.0F);
    }
}

// Scales each axis before the turn, so the scale acts along the emitter's own axes. In Shape mode
// the scale is 1 here, and makeParticle applies the world scale to the start position instead.
Matrix3 ParticleSystem::emitterAxes() const {
    const Matrix3& turned = transform().rotation().matrix();
    const Vector3 scale = particleScale();
    return {turned[0] * scale.x, turned[1] * scale.y, turned[2] * scale.z};
}

void ParticleSystem::awake() {
    m_random = CosmeticRandom(sceneObject().instanceId());
}

void ParticleSystem::onEnable() {
    if (main.playOnAwake) {
        startEmitting();
    }
}

void ParticleSystem::onDisable() {
    stop();
    clear();
}

// Holds back what began in this frame. If emit(5) joins 10 particles in frame 7, that frame moves
// the first 10 and frame 8 moves all 15. The round's emission waits in the same way while
// m_roundFrame is the present frame.
void ParticleSystem::lateUpdate() {
    if (isPlaying()) {
        const std::int64_t frame = Time::frameCount();
        pass(Time::deltaTime() * main.simulationSpeed,
             m_emitFrame < frame ? particleCount() : m_firstEmitted,
             m_isEmitting && m_roundFrame < frame);
    }
}

void ParticleSystem::startEmitting() {
    // The exchange leaves a round under way untouched; a new one starts without the fraction owed
    // by the last.
    if (!std::exchange(m_isEmitting, true)) {
        m_roundFrame = Time::frameCount();
        m_roundTime = 0.0F;
        m_owedParticles = 0.0F;
    }
}

// Ages, moves and compacts in one sweep that keeps the order. If B of A, B, C dies, C moves to
// index 1 and B's emptied trail is swapped to index 2, where its memory can be reused. Particles
// from movedCount on are only shifted down.
void ParticleSystem::moveParticles(float seconds, int movedCount) {
    const auto moved = static_cast<std::size_t>(std::max(movedCount, 0));
    std::size_t kept = 0;
    int removedBeforeEmitted = 0;
    for (std::size_t index = 0; index < m_particles.size(); ++index) {
        Particle particle = m_particles[index];
        if (index < moved) {
            particle.age += seconds;
            if (particle.age >= particle.lifetime) {
                m_trails[index].clear();
                // The mark must sink with the particles it points at: if 3 of the 10 before it
                // die, it goes from 10 to 7.
                removedBeforeEmitted += index < static_cast<std::size_t>(m_firstEmitted) ? 1 : 0;
                continue;
            }
            particle.velocity += main.acceleration * seconds;
            particle.position += particle.velocity * seconds;
        }
        if (kept != index) {
            std::swap(m_trails[kept], m_trails[index]);
        }
        m_particles[kept++] = particle;
    }
    m_particles.resize(kept);
    m_firstEmitted -= removedBeforeEmitted;
}

void ParticleSystem::runEmission(float seconds) {
    const float reached = m_roundTime + seconds;
    emitUntil(std::min(reached, main.duration));
    if (reached < main.duration) {
        return;
    }
    m_isEmitting = main.loop && main.duration > 0.0F;
    if (m_isEmitting) {
        // Whole rounds that one long step passes over are skipped.
        m_roundTime = 0.0F;
        emitUntil(std::fmod(reached, main.duration));
    }
}

void ParticleSystem::emitUntil(float until) {
    for (const ParticleEmissionModule::Burst& burst : emission.bursts) {
        // The start is included and the end is not, so a burst on the border of two steps fires
        // once. One set at the duration or later does not fire.
        if (burst.time >= m_roundTime && burst.time < until) {
            addParticles(burst.count);
        }
    }
    // The fraction is carried over: at 10 per second and steps of 0.016 seconds, each adds 0.16,
    // so the seventh reaches 1.12, emits one and keeps 0.12.
    m_owedParticles += emission.rateOverTime * (until - m_roundTime);
    const float due = std::floor(m_owedParticles);
    m_owedParticles -= due;
    addParticles(truncateToInt(due));
    m_roundTime = until;
}

void ParticleSystem::addParticles(int count) {
    const int most = math::clamp(main.maxParticles, 0, ParticleMainModule::kMostParticles);
    // The room left may be negative when maxParticles was lowered; the loop then adds nothing and
    // removes nothing.
    for (int left = std::min(count, most - particleCount()); left > 0; --left) {
        m_particles.push_back(makeParticle());
    }
    provideTrails();
}

Particle ParticleSystem::makeParticle() {
    const auto draw = [this](Vector2 range) { return m_random.range(range.x, range.y); };
    const ParticleShapeModule::Start start = shape.pick(m_random);
    Particle particle{.position = start.position};
    particle.velocity = start.direction * draw(main.startSpeed);
    particle.lifetime = draw(main.startLifetime);
    particle.startSize = draw(main.startSize);
    particle.rotation = draw(main.startRotation);
    // emitUntil moves m_roundTime on only after adding, so particles of one call share the
    // progress at its start.
    const float progress = math::inverseLerp(0.0F, main.duration, m_roundTime);
    particle.startColor = main.startColor.pick(progress, m_random.value());

    if (main.scalingMode == ParticleScalingMode::Shape) {
        particle.position *= transform().lossyScale();
    }
    // World particles take the emitter's place, turn and scale once, at birth. Local ones stay in
    // emitter space, and the renderer applies these at drawing.
    if (main.simulationSpace == ParticleSimulationSpace::World) {
        const Matrix3 axes = emitterAxes();
        particle.position = transform().position() + axes * particle.position;
        particle.velocity = axes * particle.velocity;
    }
    return particle;
}

void ParticleSystem::provideTrails() {
    // Only ever grows, so that spare trails keep their memory.
    m_trails.resize(std::max(m_trails.size(), m_particles.size()));
}

} // namespace zel
