/*
 * Manages the life of a particle graphic: its links to the system, renderer, parent and trail
 * child, and the material and texture it draws with. Enabling joins the update list, relinks the
 * tree, turns the renderer off and makes the mesh; disabling undoes the links and drops the mesh.
 * `SetParent` keeps `m_parent` and the parent's `m_children` in step, so links are made through
 * it.
 */
#include "zel/presentation/ui_particles/ui_particle_single.h"

#include "zel/platform/graphics/materials/material.h"
#include "zel/platform/graphics/particles/particle_system.h"
#include "zel/platform/graphics/particles/particle_system_renderer.h"
#include "zel/platform/graphics/textures/texture_2d.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/templates/saved_fields.h"

#include <algorithm>

namespace zel {

void UIParticleSingle::AnimatableProperty::savedFields(SavedFields& fields) {
    fields("m_Name", m_Name);
    fields("m_Type", m_Type);
    // The id is not saved, so it is rebuilt here, after the name has been read.
    id = PropertyId(m_Name);
}

void UIParticleSingle::savedFields(SavedFields& fields) {
    fields("m_ParticleSystem", m_particleSystem);
    fields("m_TrailParticle", m_trailParticle);
    fields("m_IsTrail", m_isTrail);
    fields("m_Scale", m_scale);
    fields("m_IgnoreParent", m_ignoreParent);
    fields("m_AnimatableProperties", m_animatableProperties);
}

Ref<ParticleSystem> UIParticleSingle::cachedParticleSystem() const {
    if (!m_particleSystem) {
        m_particleSystem = sceneObject().getComponent<ParticleSystem>();
    }
    return m_particleSystem;
}

void UIParticleSingle::onEnable() {
    joinUpdates();
    const auto relatives = sceneObject().getComponentsInChildren<UIParticleSingle>();
    // Graphics further down may have been linked past this one while it was disabled, so each
    // looks for its nearest enabled ancestor again.
    std::for_each(relatives.rbegin(), relatives.rend(), [](auto each) { each->findParent(); });

    // This also fills `m_particleSystem`, which `CheckTrail` reads directly. For a trail child the
    // system is on another object, so the renderer is taken from the system's object.
    const Ref<ParticleSystem> system = cachedParticleSystem();
    m_particleRenderer =
        system ? system->sceneObject().getComponent<ParticleSystemRenderer>() : nullptr;
    if (m_particleRenderer) {
        m_particleRenderer->enabled(false);
    }
    m_mesh = std::make_unique<Mesh>();
    CheckTrail();
    if (system) {
        const bool isLocal = system->main.scalingMode == ParticleScalingMode::Local;
        m_oldPos = isLocal ? transform().localPosition() : transform().position();
    }
    Graphic::onEnable();
}

void UIParticleSingle::onDisable() {
    leaveUpdates();
    // Children go to this one's parent, so this must come before its own unlinking: with A over B
    // over C, disabling B links C to A. Each is popped first, so the loop ends even where a handle
    // is empty.
    while (!m_children.empty()) {
        const Ref<UIParticleSingle> child = m_children.back();
        m_children.pop_back();
        if (child) {
            child->SetParent(m_parent);
        }
    }
    SetParent(nullptr);
    m_mesh.reset();
    canvasRenderer().mesh.clear();
    CheckTrail();
}

float UIParticleSingle::scale() const {
    // A root of 2 with a child of 3 gives 2 for both.
    return m_parent ? m_parent->scale() : m_scale;
}

void UIParticleSingle::ignoreParent(bool isIgnored) {
    if (std::exchange(m_ignoreParent, isIgnored) != isIgnored) {
        findParent();
    }
}

void UIParticleSingle::findParent() {
    Ref<UIParticleSingle> found;
    if (isActiveAndEnabled() && !m_ignoreParent) {
        for (Ref<Transform> node = transform().parent(); node && !found; node = node->parent()) {
            const auto candidate = node->sceneObject().getComponent<UIParticleSingle>();
            found = candidate && candidate->enabled() ? candidate : nullptr;
        }
    }
    SetParent(found);
}

void UIParticleSingle::SetParent(Ref<UIParticleSingle> parent) {
    const Ref self(this);
    if (parent != m_parent && parent != self) {
        if (m_parent) {
            std::erase_if(m_parent->m_children,
                          [&](auto child) { return !child || child == self; });
        }
        m_parent = parent;
    }
    // This runs for an unchanged parent too, and the search keeps a child from being listed twice.
    if (m_parent && std::ranges::find(m_parent->m_children, self) == m_parent->m_children.end()) {
        m_parent->m_children.push_back(self);
    }
}

void UIParticleSingle::CheckTrail() {
    // A trail child never wants trails, or it would create another below itself without end.
    const bool wantsTrails =
        isActiveAndEnabled() && !m_isTrail && m_particleSystem && m_particleSystem->trails.enabled;
    if (wantsTrails && !m_trailParticle) {
        createTrail();
    }
    if (m_trailParticle) {
        m_trailParticle->enabled(wantsTrails);
    }
}

void UIParticleSingle::createTrail() {
    // It has its settings before it wakes.
    auto trail = std::make_unique<UIParticleSingle>();
    // Without these, `onEnable` would look for a system on the new object, and the child would
    // count as a main graphic.
    trail->m_particleSystem = m_particleSystem;
    trail->m_isTrail = true;
    // The handle is taken before the move, which leaves `trail` empty.
    m_trailParticle = trail.get();
    SceneObject::create("[UIParticleSingle] Trail", transform())->addComponent(std::move(trail));
}

std::shared_ptr<Material> UIParticleSingle::material() const {
    if (!m_particleRenderer) {
        return nullptr;
    }
    return m_isTrail ? m_particleRenderer->trailMaterial : m_particleRenderer->sharedMaterial();
}

void UIParticleSingle::material(std::shared_ptr<Material> material) {
    // An equal material is passed over, so it does not mark the graphic dirty.
    if (!m_particleRenderer || material == this->material()) {
        return;
    }
    if (m_isTrail) {
        m_particleRenderer->trailMaterial = std::move(material);
    } else {
        m_particleRenderer->sharedMaterial(std::move(material));
    }
    setMaterialDirty();
}

std::shared_ptr<Texture> UIParticleSingle::mainTexture() const {
    // A sprite sheet's texture comes before the material's; trails skip it. White is the last
    // resort.
    if (const Ref<ParticleSystem> system = cachedParticleSystem(); system && !m_isTrail) {
        if (std::shared_ptr<Texture> sheet = system->textureSheetAnimation.spriteTexture()) {
            return sheet;
        }
    }
    const std::shared_ptr<Material> own = material();
    if (own && own->hasProperty(PropertyId::mainTex())) {
        return own->mainTexture();
    }
    return Texture2D::whiteTexture();
}

std::shared_ptr<Material> UIParticleSingle::modifiedMaterial(std::shared_ptr<Material> base) {
    if (!m_particleRenderer) {
        return base;
    }
    // Animated values are written into the material, so it must be this graphic's alone.
    return m_animatableProperties.empty() ? m_particleRenderer->sharedMaterial() : base->clone();
}

} // namespace zel
