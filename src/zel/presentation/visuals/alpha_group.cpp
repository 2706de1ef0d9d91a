/*
 * Writes one alpha to the parts of an object's tree whenever the field changes. `start` collects
 * the handles once, and `update` compares the field with the value it last took, so an unchanged
 * alpha costs one comparison per frame.
 */
#include "zel/presentation/visuals/alpha_group.h"

#include "zel/platform/graphics/particles/particle_system.h"
#include "zel/platform/graphics/renderers/sprite_renderer.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/skeleton/skeleton_animation.h"
#include "zel/platform/templates/saved_fields.h"
#include "zel/platform/text/world_label.h"

namespace zel {
namespace {

template <class Part, class Fade>
void fadeSurvivors(const std::vector<Ref<Part>>& parts, Fade fade) {
    // Parts may be destroyed after `start`, which leaves empty handles in the lists.
    for (const Ref<Part>& part : parts) {
        if (part) {
            fade(*part);
        }
    }
}

} // namespace

void AlphaGroup::savedFields(SavedFields& fields) {
    fields("alpha", alpha);
}

void AlphaGroup::start() {
    // A group that starts at 0.5 therefore leaves its parts alone until the field moves to another
    // value.
    m_alpha = alpha;
    m_spriteRenderers = sceneObject().getComponentsInChildren<SpriteRenderer>();
    m_textLabels = sceneObject().getComponentsInChildren<WorldLabel>();
    m_particleSystems = sceneObject().getComponentsInChildren<ParticleSystem>();
    m_skeletonAnimations = sceneObject().getComponentsInChildren<SkeletonAnimation>();
}

void AlphaGroup::update() {
    if (alpha == m_alpha) {
        return;
    }
    m_alpha = alpha;
    // The alpha replaces a part's own and is not multiplied with it: a sprite at 0.5 goes to 0.8
    // for a group alpha of 0.8.
    fadeSurvivors(m_spriteRenderers, [&](SpriteRenderer& sprite) { sprite.color.a = alpha; });
    fadeSurvivors(m_textLabels, [&](WorldLabel& label) { label.alpha(alpha); });
    fadeSurvivors(m_particleSystems, [&](ParticleSystem& particles) {
        particles.main.startColor = particles.main.startColor.color.withAlpha(alpha);
    });
    fadeSurvivors(m_skeletonAnimations, [&](SkeletonAnimation& animation) {
        if (const Ref<Skeleton> skeleton = animation.skeleton()) {
            skeleton->color.a = alpha;
        }
    });
}

} // namespace zel
