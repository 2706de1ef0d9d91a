/*
 * Fades and scales objects on the battle clock. A group is collected first, with the alpha or
 * colour that each renderer has at that moment. Each fade then walks the group and sees every
 * sprite, image and particle system as the same kind of alpha channel, so the fading code need not
 * know them apart. The tweens all start through one helper, which also hands them to the caller's
 * list so that they can be killed early.
 */
#include "zel/battle/affects/effects/battle_effect.h"
#include "zel/battle/core/clock/battle_time.h"
#include "zel/platform/engine/engine_local.h"
#include "zel/platform/graphics/materials/material.h"
#include "zel/platform/graphics/particles/particle_system.h"
#include "zel/platform/graphics/particles/particle_system_renderer.h"
#include "zel/platform/graphics/renderers/sprite_renderer.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/ui/graphics/image.h"

/// The fading and scaling that effects and affects share.

namespace zel {
namespace {

// Scaling in starts here and scaling out ends here, since a scale of 0 cannot be inverted.
constexpr float kSmallestScale = 0.01F;

const PropertyId kPropColorId("_Color");
const PropertyId kPropTintColorId("_TintColor");
const PropertyId kPropMainColorId("_MainColor");

// Shared by all calls. Each one loads the renderer's own block before using it, so nothing carries
// over from the last renderer.
EngineLocal<PropertyBlock> sharedBlock;

/// The alpha of one renderer, whatever its kind. A tween that uses it dies with `target`.
struct AlphaChannel {
    // The one writer serves twice: as it is for the tween's steps, and bound to the original alpha
    // for the restore.
    template <class Write>
    AlphaChannel(const Tracked& renderer, float originalAlpha, Write writeAlpha,
                 Delegate<float()> readAlpha)
        : target(renderer),
          original(originalAlpha),
          write(writeAlpha),
          restore([=] { writeAlpha(originalAlpha); }),
          read(std::move(readAlpha)) {}

    const Tracked& target;
    float original;
    Action<float> write;
    Action<> restore;
    Delegate<float()> read; ///< Null for particles, which always fade out from the original.
};

// The delegates hold the sprite by reference, which is why their tweens must be tied to it as
// target.
AlphaChannel channelOf(SpriteRenderer& sprite, float original) {
    return {sprite, original, [&sprite](float alpha) { sprite.color.a = alpha; },
            [&sprite] { return sprite.color.a; }};
}

AlphaChannel channelOf(Image& image, float original) {
    // Reads the colour afresh at each step and replaces only its alpha, so a tint set during the
    // fade stays.
    return {image, original, [&image](float alpha) { image.color(image.color().withAlpha(alpha)); },
            [&image] { return image.color().a; }};
}

// Particles fade through a material property. The colour is captured once, so each step writes the
// original red, green and blue again.
AlphaChannel channelOf(const FadeInOutParticleSystem& particles) {
    Renderer* const renderer = particles.render.get();
    const PropertyId property = BattleEffect::GetPropId(particles.materialColorType);
    const Color color = particles.originalColor;
    return {*renderer, color.a,
            [=](float alpha) { BattleEffect::SetRendererAlpha(renderer, property, color, alpha); },
            nullptr};
}

/// Passes over the renderers that have been destroyed.
template <class Visit>
void forEachChannel(const FadeInOutGroup& group, const Visit& visit) {
    for (const auto& [sprite, original] : group.spriteRenderers) {
        if (sprite) {
            visit(channelOf(*sprite, original));
        }
    }
    for (const auto& [image, original] : group.images) {
        if (image) {
            visit(channelOf(*image, original));
        }
    }
    for (const FadeInOutParticleSystem& particles : group.particleSystems) {
        // Both are checked because the channel dereferences the renderer, which may be gone before
        // the system is.
        if (particles.particleSystem && particles.render) {
            visit(channelOf(particles));
        }
    }
}

// Without a list the caller has no handle for killing the tween early.
void play(const Tween& tween, BattleEffect::Tweens* tweens, Action<> onComplete = {}) {
    BattleTime::addTween(tween, std::move(onComplete));
    if (tweens != nullptr) {
        tweens->push_back(tween);
    }
}

void addIfFadeable(FadeInOutGroup& group, ParticleSystem& particles) {
    const Ref<Renderer> renderer = particles.sceneObject().getComponent<ParticleSystemRenderer>();
    const Material* const material = renderer ? renderer->sharedMaterial().get() : nullptr;
    if (material == nullptr) {
        return;
    }
    using enum MaterialColorType;
    // The first property that the material has wins, so each system is listed once at most: one
    // with both _TintColor and _MainColor fades through _TintColor. A system with none of the
    // three is left out and does not fade.
    for (const MaterialColorType type : {Color, TintColor, MainColor}) {
        const PropertyId property = BattleEffect::GetPropId(type);
        if (material->hasProperty(property)) {
            group.particleSystems.push_back(
                {particles, material->getColor(property), type, renderer});
            return;
        }
    }
}

} // namespace

FadeInOutGroup BattleEffect::getFadeInOutGroup(SceneObject& object) {
    FadeInOutGroup group;
    object.forEachComponentInChildren<SpriteRenderer>(
        [&](SpriteRenderer& sprite) { group.spriteRenderers.push_back({sprite, sprite.color.a}); },
        true);
    object.forEachComponentInChildren<Image>(
        [&](Image& image) { group.images.push_back({image, image.color().a}); }, true);
    object.forEachComponentInChildren<ParticleSystem>(
        [&](ParticleSystem& particles) { addIfFadeable(group, particles); }, true);
    return group;
}

void BattleEffect::affectFadeIn(const FadeInOutGroup& group, const FadeInOutConfig& config,
                                Tweens* tweens) {
    forEachChannel(group, [&](const AlphaChannel& alpha) {
        // Written at once, so the object is not seen at full alpha before the tween's first step.
        alpha.write(0.0F);
        const Tween fade = Tween::value(0.0F, alpha.original, config.fadeInTime, alpha.write);
        play(fade.ease(config.fadeInEase).target(alpha.target), tweens);
    });
}

void BattleEffect::affectFadeOut(const FadeInOutGroup& group, const FadeInOutConfig& config,
                                 Tweens* tweens) {
    forEachChannel(group, [&](const AlphaChannel& alpha) {
        // Sprites and images start from the alpha they have now: a fade-out that cuts off a
        // fade-in at 0.4 runs from 0.4 to 0 without a jump. Particles have no reader and start
        // from their original alpha.
        const Tween fade =
            alpha.read ? Tween::value(alpha.read, alpha.write, 0.0F, config.fadeOutTime)
                       : Tween::value(alpha.original, 0.0F, config.fadeOutTime, alpha.write);
        // The restore runs when the tween completes, so the object shows again at its original
        // alpha unless the caller has taken it away by then.
        play(fade.ease(config.fadeOutEase).target(alpha.target), tweens, alpha.restore);
    });
}

// Writes the originals directly and leaves running tweens alone. Kill those first, as recovery
// does, or their next step overwrites the alpha.
void BattleEffect::restoreAlpha(const FadeInOutGroup& group) {
    forEachChannel(group, [](const AlphaChannel& alpha) { alpha.restore(); });
}

void BattleEffect::affectScaleIn(Transform& target, const ScaleInOutConfig& config,
                                 Tweens* tweens) {
    // Set at once, like the alpha of a fade-in. The target ends at scale 1, whatever scale it had
    // before.
    target.localScale(Vector3(kSmallestScale));
    play(Tween::scale(target, Vector3(1.0F), config.scaleInTime).ease(config.scaleInEase), tweens);
}

void BattleEffect::affectScaleOut(Transform& target, const ScaleInOutConfig& config,
                                  Action<> callback, Tweens* tweens) {
    Action<> onComplete = [&target] { target.localScale(Vector3(1.0F)); };
    if (callback) { // Only this form allocates.
        // The earlier action is copied into the new one before being replaced. It runs first, so
        // the callback finds the scale back at 1 and may pool the object.
        onComplete = [restore = onComplete, callback = std::move(callback)] {
            restore();
            callback();
        };
    }
    const Tween shrink = Tween::scale(target, Vector3(kSmallestScale), config.scaleOutTime);
    play(shrink.ease(config.scaleOutEase), tweens, std::move(onComplete));
}

PropertyId BattleEffect::GetPropId(MaterialColorType type) {
    if (type == MaterialColorType::Color) {
        return kPropColorId;
    }
    // Any type but the first two falls to _MainColor.
    return type == MaterialColorType::TintColor ? kPropTintColorId : kPropMainColorId;
}

void BattleEffect::SetRendererAlpha(const Ref<Renderer>& renderer, PropertyId property,
                                    Color baseColor, float alpha) {
    if (renderer) {
        // Loading the block first keeps the other properties set on this renderer, which writing
        // back a new block would lose.
        renderer->getPropertyBlock(*sharedBlock);
        // The alpha replaces that of the base colour and is not multiplied by it: 0.4 on a base of
        // 0.8 gives 0.4.
        sharedBlock->setColor(property, baseColor.withAlpha(alpha));
        renderer->setPropertyBlock(*sharedBlock);
    }
}

} // namespace zel
