/*
 * Stores the settings of a particle system and answers the questions that depend on them alone:
 * where and in which direction a particle starts, and which part of a texture it shows at a given
 * share of its life. The answers are computed from the settings and arguments on each call, with
 * nothing remembered between calls.
 */
#include "zel/platform/graphics/particles/particle_modules.h"

#include "zel/base/numbers.h"
#include "zel/platform/graphics/textures/sprite.h"
#include "zel/platform/templates/saved_fields.h"

namespace zel {
namespace {

// Maps a share of a cycle to a frame: 0.6 of 4 frames gives 2.4, so frame 2. The clamp keeps a
// share of 1 on the last frame, since it would otherwise give index 4.
int frameIndex(float cycleShare, int frameCount) {
    return math::clamp(floorToInt(cycleShare * toFloat(frameCount)), 0, frameCount - 1);
}

} // namespace

void ParticleMainModule::savedFields(SavedFields& fields) {
    fields("duration", duration);
    fields("loop", loop);
    fields("playOnAwake", playOnAwake);
    fields("startLifetime", startLifetime);
    fields("startSpeed", startSpeed);
    fields("startSize", startSize);
    fields("startRotation", startRotation);
    fields("startColor", startColor);
    fields("acceleration", acceleration);
    fields("simulationSpace", simulationSpace);
    fields("scalingMode", scalingMode);
    fields("simulationSpeed", simulationSpeed);
    fields("maxParticles", maxParticles);
    // Emission is cut into rounds of this length, and a duration of zero or less ends it even when
    // looping.
    fields.expect(duration > 0.0F, "the duration must be positive");
    fields.expect(maxParticles <= kMostParticles, "there may be 100000 particles at most");
}

void ParticleEmissionModule::Burst::savedFields(SavedFields& fields) {
    fields("time", time);
    fields("count", count);
}

void ParticleEmissionModule::savedFields(SavedFields& fields) {
    fields("rateOverTime", rateOverTime);
    fields("bursts", bursts);
}

void ParticleShapeModule::savedFields(SavedFields& fields) {
    fields("shape", shape);
    fields("radius", radius);
    fields("arc", arc);
    fields("size", size);
}

ParticleShapeModule::Start ParticleShapeModule::pick(CosmeticRandom& random) const {
    if (shape == ParticleShape::Circle) {
        const auto [sine, cosine] = math::sinCosDegrees(random.range(arc.x, arc.y));
        const Vector3 direction(cosine, sine, 0.0F);
        // The area within a distance grows with its square, so the root spreads even draws evenly
        // over the disc. A draw of 0.25 lands at half the radius.
        return {direction * radius * math::sqrt(random.value()), direction};
    }
    if (shape == ParticleShape::Sphere) {
        const Vector3 direction = random.direction();
        // Volume grows with the cube of the distance, hence the cube root: a draw of 0.125 lands
        // at half the radius.
        return {direction * radius * math::pow(random.value(), 1.0F / 3.0F), direction};
    }
    Start start{.direction = {0.0F, 1.0F, 0.0F}};
    for (int axis = 0; axis < 3; ++axis) {
        // The box is centred on the emitter, so a size of 2 reaches from -1 to 1.
        start.position[axis] = size[axis] * random.range(-0.5F, 0.5F);
    }
    return start;
}

void TextureSheetModule::savedFields(SavedFields& fields) {
    fields("enabled", enabled);
    fields("mode", mode);
    fields("columns", columns);
    fields("rows", rows);
    fields("sprites", sprites);
    fields("cycles", cycles);
}

std::shared_ptr<Texture2D> TextureSheetModule::spriteTexture() const {
    const bool showsSprites = enabled && mode == TextureSheetMode::Sprites && !sprites.empty();
    return showsSprites && sprites.front() ? sprites.front()->texture() : nullptr;
}

Rect TextureSheetModule::frameAt(float lifeShare) const {
    const Rect whole{0.0F, 0.0F, 1.0F, 1.0F};
    if (!enabled) {
        return whole;
    }
    // Only the fraction of the cycles counts: with 2 cycles, a life share of 0.75 gives 1.5 and so
    // 0.5 of the second cycle.
    const float cycleShare = math::repeat(lifeShare * cycles, 1.0F);
    if (mode == TextureSheetMode::Sprites) {
        const Sprite* const sprite =
            sprites.empty() ? nullptr : sprites[frameIndex(cycleShare, countOf(sprites))].get();
        return sprite != nullptr ? sprite->uvRect() : whole;
    }
    constexpr int kMostCells = 4096;
    // At least 1 avoids a division by zero, and 4096 * 4096 = 16777216 cells still fit an int and
    // are exact as a float.
    const int across = math::clamp(columns, 1, kMostCells);
    const int down = math::clamp(rows, 1, kMostCells);
    const int frame = frameIndex(cycleShare, across * down);
    const Vector2 cell(1.0F / toFloat(across), 1.0F / toFloat(down));
    // Frames count from the top row while v grows upwards, so the row is flipped. With 4 columns
    // and 2 rows, frame 5 is column 1 of the lower row, at (0.25, 0).
    return {toFloat(frame % across) * cell.x, toFloat(down - 1 - frame / across) * cell.y, cell.x,
            cell.y};
}

void ParticleTrailModule::savedFields(SavedFields& fields) {
    fields("enabled", enabled);
    // The style's fields go in beside "enabled", not under a name of their own.
    style.savedFields(fields);
}

} // namespace zel
