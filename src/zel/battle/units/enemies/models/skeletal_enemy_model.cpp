/*
 * Plays an enemy's clips on its node's skeleton and lays a fading hit flash over it. `init` has to
 * come first: it copies the node's skeletons, on which the clips play, and looks up their
 * renderers. A hit writes colour, glow and the peak blend into the renderers' property blocks, and
 * a tween then changes the blend alone. Disabling the model kills that tween, and enabling it
 * again writes the resting blend that the tween did not reach.
 */
#include "zel/battle/units/enemies/models/skeletal_enemy_model.h"

#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/platform/graphics/renderers/mesh_renderer.h"
#include "zel/platform/skeleton/skeleton_animation.h"
#include "zel/platform/templates/saved_fields.h"
#include "zel/services/log/log_util.h"

namespace zel {

namespace {

const PropertyId HitEffectColorId("_HitEffectColor");
const PropertyId HitEffectGlowId("_HitEffectGlow");
const PropertyId HitEffectBlendId("_HitEffectBlend");

// Null both without a skeleton and without such a clip, so callers need a single check.
const SkeletonClip* findClip(const Ref<Skeleton>& skeleton, std::string_view name) {
    return skeleton ? skeleton->data().findAnimation(name) : nullptr;
}

Ref<MeshRenderer> rendererOf(const Ref<SkeletonAnimation>& player) {
    return player ? player->sceneObject().getComponent<MeshRenderer>() : nullptr;
}

} // namespace

void SkeletalEnemyModel::savedFields(SavedFields& fields) {
    m_flash.savedFields(fields);
    fields("hitGlow", m_hitGlow);
}

void SkeletalEnemyModel::init(zel::EnemyNode& enemyNode) {
    BaseEnemyModel::init(enemyNode);
    m_skeleton = enemyNode.skeleton;
    m_skeletonAnimation = enemyNode.skeletonAnimation;
    m_deathSkeletonAnimation = enemyNode.deathSkeletonAnimation;
    CacheRenderers();
}

void SkeletalEnemyModel::CacheRenderers() {
    m_renderers = {rendererOf(m_skeletonAnimation), rendererOf(m_deathSkeletonAnimation)};
}

float SkeletalEnemyModel::getSkeletonAnimationTime(std::string_view name) const {
    const SkeletonClip* const clip = findClip(m_skeleton, name);
    return clip != nullptr ? clip->duration : 0.0F;
}

// A clip of zero length counts as none.
bool SkeletalEnemyModel::hasDeathAnimation() const {
    return getSkeletonAnimationTime(clipName(Animation::Death)) > 0.0F;
}

// Looks on the death skeleton alone. The length of a death clip on the body comes from
// `getSkeletonAnimationTime`.
float SkeletalEnemyModel::getDeathAnimationDuration() const {
    const Ref<Skeleton> remains =
        m_deathSkeletonAnimation ? m_deathSkeletonAnimation->skeleton() : nullptr;
    if (const SkeletonClip* const clip = findClip(remains, clipName(Animation::Death))) {
        return clip->duration;
    }
    LogUtil::LogError("Death animation not found in Skeleton Data.");
    return 0.0F;
}

void SkeletalEnemyModel::setAnimationTimeScale(float timeScale) {
    m_skeletonAnimation->timeScale = timeScale;
}

void SkeletalEnemyModel::setAnimation(Animation animation, bool isLoop) {
    SkeletonAnimation& body = *m_skeletonAnimation;
    // Death returns early, so it does not bring the body back into view or change the start time
    // and speed.
    if (animation == Animation::Death) {
        if (EnemyNode()->hasDeathAnimation) {
            body.state().setAnimation(clipName(animation), isLoop);
        } else {
            dieOnSkeleton(body.sceneObject(), isLoop);
        }
        return;
    }
    showBody(body.sceneObject());
    TrackEntry& entry = body.state().setAnimation(clipName(animation), isLoop);
    if (isEntering()) {
        // The pose before this one is the last life's.
        entry.mixDuration = 0.0F;
    }
    // A walk with a drawn time of 0.4 starts 0.4 seconds into its clip, and a request without one
    // starts at 0.
    entry.trackTime = drawStartTime(animation).value_or(0.0F);
    resetSpeedFor(animation);
}

void SkeletalEnemyModel::addAnimation(Animation animation, bool isLoop, float delay) {
    m_skeletonAnimation->state().addAnimation(clipName(animation), isLoop, delay);
}

void SkeletalEnemyModel::changeColor(Color color) {
    // Looks once more when `init` found neither renderer. One of the two is enough to go on with.
    if (!hasRenderers()) {
        CacheRenderers();
    }
    if (!hasRenderers()) {
        tintSkeleton(color);
        return;
    }
    ApplyHitParams(color);
    // On a second hit during a fade, the earlier tween must end, or both would write the blend.
    m_hitTween.kill();
    m_hitTween = Tween::value(m_flash.peak(), m_flash.rest(), BattleConstants::DefaultHitDuration,
                              {this, &SkeletalEnemyModel::ApplyHitBlend})
                     .ease(Ease::Linear)
                     .target(*this);
}

// Jumps to the hit colour and fades to white, not to the colour that the skeleton had before the
// hit.
void SkeletalEnemyModel::tintSkeleton(Color color) {
    Skeleton& skeleton = *m_skeleton;
    skeleton.color = color;
    Tween::color([&skeleton] { return skeleton.color; },
                 [&skeleton](Color faded) { skeleton.color = faded; }, Color::white(),
                 BattleConstants::DefaultHitDuration)
        .target(skeleton);
}

template <class Change>
void SkeletalEnemyModel::changeProperties(const Change& change) {
    // Each block is read before it is changed and written back, so the properties that `change`
    // leaves alone keep their values. One `m_block` can serve both renderers because it is filled
    // anew for each.
    for (const Ref<MeshRenderer>& renderer : m_renderers) {
        if (renderer) {
            renderer->getPropertyBlock(m_block);
            change(m_block);
            renderer->setPropertyBlock(m_block);
        }
    }
}

void SkeletalEnemyModel::ApplyHitParams(Color color) {
    changeProperties([&](PropertyBlock& block) {
        block.setColor(HitEffectColorId, color);
        block.setFloat(HitEffectGlowId, m_hitGlow);
        // Written here so that the flash shows at full strength without waiting for the tween's
        // first step.
        block.setFloat(HitEffectBlendId, m_flash.peak());
    });
}

void SkeletalEnemyModel::ApplyHitBlend(float blend) {
    changeProperties([&](PropertyBlock& block) { block.setFloat(HitEffectBlendId, blend); });
}

void SkeletalEnemyModel::onEnable() {
    // Clears the mark while reading it, so a flash that was cut short is settled once.
    if (std::exchange(m_isFlashCutShort, false)) {
        ApplyHitBlend(m_flash.rest());
    }
}

void SkeletalEnemyModel::onDisable() {
    // The mark has to be taken before the next line empties the handle that it is read from.
    m_isFlashCutShort = static_cast<bool>(m_hitTween);
    std::exchange(m_hitTween, {}).kill();
}

} // namespace zel
