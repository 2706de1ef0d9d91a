#pragma once

#include "zel/base/rect.h"
#include "zel/platform/graphics/cosmetic_random.h"
#include "zel/platform/graphics/fwd.h"
#include "zel/platform/graphics/meshes/ribbon.h"
#include "zel/platform/graphics/particles/start_color.h"

#include <memory>

/// The settings of a `ParticleSystem`. Times are in seconds and angles in degrees. A "range" is
/// (least, most), and each particle draws its own value from it.

namespace zel {

/// Whether particles move with their emitter or stay where they were emitted.
ZEL_ENUM(ParticleSimulationSpace, Local, World);

/// What scales the particles: the world scale, the emitter's own local scale, or nothing, with the
/// world scale applying to the emitting shape alone.
ZEL_ENUM(ParticleScalingMode, Hierarchy, Local, Shape);

struct ParticleMainModule {
    static constexpr int kMostParticles = 100'000;

    float duration = 5.0F;
    bool loop = true;
    bool playOnAwake = true;     ///< Plays whenever the system is enabled.
    Vector2 startLifetime{5.0F}; ///< A range, as are the next three.
    Vector2 startSpeed{5.0F};
    Vector2 startSize{1.0F};
    Vector2 startRotation{};
    StartColor startColor;
    Vector3 acceleration{}; ///< In the simulation space.
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    ParticleScalingMode scalingMode = ParticleScalingMode::Local;
    float simulationSpeed = 1.0F;
    int maxParticles = 1000;

    void savedFields(SavedFields& fields);
};

struct ParticleEmissionModule {
    struct Burst {
        float time = 0.0F; ///< Within the duration; it comes again in every round.
        int count = 0;

        void savedFields(SavedFields& fields);
    };

    float rateOverTime = 10.0F; ///< Particles per second.
    std::vector<Burst> bursts;

    void savedFields(SavedFields& fields);
};

/// A circle lies in the local x-y plane and a sphere in space; both emit outwards. A box emits
/// along local y.
ZEL_ENUM(ParticleShape, Circle, Sphere, Box);

struct ParticleShapeModule {
    struct Start {
        Vector3 position{};
        Vector3 direction{};
    };

    ParticleShape shape = ParticleShape::Circle;
    float radius = 0.0F;
    Vector2 arc{0.0F, 360.0F}; ///< Of a circle: the range of directions, from x toward y.
    Vector3 size{1.0F};        ///< Of a box.

    void savedFields(SavedFields& fields);
    [[nodiscard]] Start pick(CosmeticRandom& random) const;
};

ZEL_ENUM(TextureSheetMode, Grid, Sprites);

/// Steps each particle through frames over its life.
struct TextureSheetModule {
    bool enabled = false;
    TextureSheetMode mode = TextureSheetMode::Grid;
    int columns = 1; ///< The grid is read row by row, from the top left.
    int rows = 1;
    std::vector<std::shared_ptr<Sprite>> sprites; ///< All of one texture.
    float cycles = 1.0F;

    void savedFields(SavedFields& fields);

    /// The first sprite's, when the module is enabled and in sprite mode; else null.
    [[nodiscard]] std::shared_ptr<Texture2D> spriteTexture() const;
    /// The texture coordinates at that share of a particle's life.
    [[nodiscard]] Rect frameAt(float lifeShare) const;
};

/// Gives each particle a trail, which takes its colour and size and ends with it.
struct ParticleTrailModule {
    bool enabled = false;
    RibbonStyle style;

    void savedFields(SavedFields& fields);
};

} // namespace zel
