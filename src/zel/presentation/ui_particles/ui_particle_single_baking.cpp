/*
 * Bakes particles into canvas meshes. `UpdateMeshes` is hooked to the canvas event while the
 * shared list has an entry, and sends each graphic through `UpdateMesh` to `updateOn`, which moves
 * world-space particles, bakes and scales the mesh, then hands mesh, texture and animated values
 * to the canvas renderer. The list and the particle buffer are shared across an engine's graphics,
 * so a span into the buffer holds good only until the next read.
 */
#include "zel/base/numbers.h"
#include "zel/platform/engine/engine_local.h"
#include "zel/platform/engine/engine_log.h"
#include "zel/platform/graphics/cameras/camera.h"
#include "zel/platform/graphics/materials/material.h"
#include "zel/platform/graphics/particles/particle_system.h"
#include "zel/platform/graphics/particles/particle_system_renderer.h"
#include "zel/platform/scene/transform.h"
#include "zel/platform/ui/canvas.h"
#include "zel/presentation/ui_particles/ui_particle_overlay_camera.h"
#include "zel/presentation/ui_particles/ui_particle_single.h"

namespace zel {
namespace {

constexpr float kLeastDepth = 0.01F;
constexpr std::size_t kFirstBufferSize = 4096;

struct SharedState {
    std::vector<Ref<UIParticleSingle>> activeParticles;
    std::vector<Particle> buffer;
};

EngineLocal<SharedState> shared;

/// Copies the system's particles into the shared buffer, which grows by doubling.
std::span<Particle> readParticles(const ParticleSystem& system) {
    std::vector<Particle>& buffer = shared->buffer;
    // For 5000 particles an empty buffer goes to 4096 and then 8192. The first size is needed
    // because doubling zero would never end.
    while (countOf(buffer) < system.particleCount()) {
        buffer.resize(buffer.empty() ? kFirstBufferSize : buffer.size() * 2);
    }
    return std::span(buffer).first(static_cast<std::size_t>(system.getParticles(buffer)));
}

/// An axis that is scaled to nothing gives 0.
Vector3 inverseOf(Vector3 scale) {
    const auto inverse = [](float factor) { return factor == 0.0F ? 0.0F : 1.0F / factor; };
    return {inverse(scale.x), inverse(scale.y), inverse(scale.z)};
}

Camera* bakingCameraFor(Canvas& canvas) {
    Canvas& root = canvas.rootCanvas();
    if (root.isOverlay()) {
        return &UIParticleOverlayCamera::GetCameraForOvrelay(root);
    }
    // A nested canvas without a camera is seen through its root's, and failing that the main one.
    return canvas.worldCamera ? canvas.worldCamera.get() : root.eventCamera();
}

} // namespace

void UIParticleSingle::joinUpdates() {
    // The first to join adds the handler and the last to leave removes it, so it is added once
    // however many graphics there are.
    if (shared->activeParticles.empty()) {
        Canvas::willRenderCanvases().add(&UpdateMeshes);
    }
    shared->activeParticles.emplace_back(this);
}

void UIParticleSingle::leaveUpdates() {
    std::erase(shared->activeParticles, Ref(this));
    if (shared->activeParticles.empty()) {
        Canvas::willRenderCanvases().remove(&UpdateMeshes);
    }
}

void UIParticleSingle::UpdateMeshes() {
    // By index: an update adds its trail child to the list, or takes it out.
    const std::vector<Ref<UIParticleSingle>>& active = shared->activeParticles;
    // The size is read anew at each step, so a trail child added at the end is updated in the same
    // pass.
    for (std::size_t index = 0; index < active.size(); ++index) {
        if (UIParticleSingle* const graphic = active[index].get()) {
            graphic->UpdateMesh();
        }
    }
}

void UIParticleSingle::UpdateMesh() {
    runGuarded([this] {
        CheckTrail();
        if (const Ref<Canvas> holder = canvas(); holder && m_particleSystem) {
            updateOn(*holder);
        }
    });
}

void UIParticleSingle::updateOn(Canvas& canvas) {
    // A depth of 0 or -0.005 becomes 0.01; depths of 0.01 or more either way stay.
    if (const Vector3 local = transform().localPosition(); math::abs(local.z) < kLeastDepth) {
        transform().localPosition({local.x, local.y, kLeastDepth});
    }
    m_particleRenderer->enabled(false);

    const ParticleMainModule& settings = m_particleSystem->main;
    const Vector3 canvasScale = canvas.rootCanvas().transform().localScale();
    if (settings.simulationSpace == ParticleSimulationSpace::World) {
        followInWorldSpace(canvasScale);
    }
    // Cleared even when there are no particles, so that an empty mesh replaces the last one.
    deref(m_mesh).clear();
    if (m_particleSystem->particleCount() > 0) {
        const Camera* const camera = bakingCameraFor(canvas);
        if (camera == nullptr) {
            return;
        }
        // In `Hierarchy` mode the canvas's scale is left out, or it would count twice. With a
        // scale of 2 and a canvas of 0.5, the factor is 2 there and 1 in the other modes.
        const bool isScaledAlready = settings.scalingMode == ParticleScalingMode::Hierarchy;
        bake(*camera, scale() * (isScaledAlready ? Vector3(1.0F) : canvasScale));
    }
    canvasRenderer().setMesh(*m_mesh);
    canvasRenderer().texture = mainTexture();
    UpdateAnimatableMaterialProperties();
}

/// The mesh is scaled about the element, which would scale each move of the element too. Carrying
/// the particles part of the way along makes them seem to stay where they are.
void UIParticleSingle::followInWorldSpace(Vector3 canvasScale) {
    const Vector3 position = transform().position();
    // The old position is renewed before the early return, so a later move is not counted from a
    // stale place.
    const Vector3 move = position - std::exchange(m_oldPos, position);
    if (math::approximately(scale(), 0.0F) || move == Vector3(0.0F)) {
        return;
    }
    const bool isLocal = m_particleSystem->main.scalingMode == ParticleScalingMode::Local;
    // At a scale of 2 the share is 0.5: when the element moves 10, a particle moves 5 and so falls
    // 5 behind, which the doubled mesh shows as 10, and it seems not to have moved. At a scale of
    // 1 the share is 0.
    const Vector3 share = 1.0F - inverseOf(scale() * (isLocal ? canvasScale : Vector3(1.0F)));
    const std::span<Particle> particles = readParticles(*m_particleSystem);
    for (Particle& particle : particles) {
        particle.position += move * share;
    }
    m_particleSystem->setParticles(particles);
}

void UIParticleSingle::bake(const Camera& camera, Vector3 vertexScale) {
    if (m_isTrail) {
        m_particleRenderer->bakeTrailsMesh(*m_mesh, camera);
    } else {
        m_particleRenderer->bakeMesh(*m_mesh, camera);
    }
    const Transform& own = transform();
    // World-space vertices lose the element's position, turn and scale; the others lose only turn
    // and scale.
    if (m_particleSystem->main.simulationSpace == ParticleSimulationSpace::World) {
        for (Vertex& vertex : m_mesh->editVertices()) {
            vertex.position = vertexScale * own.inverseTransformPoint(vertex.position);
        }
        return;
    }
    const Rotation unturn = own.rotation().inverse();
    const Vector3 unscale = inverseOf(own.lossyScale());
    for (Vertex& vertex : m_mesh->editVertices()) {
        // With a lossy scale of 2 and a `vertexScale` of 1.5, an unturned vertex at 6 goes to 3
        // and then to 4.5.
        vertex.position = vertexScale * (unturn * (unscale * vertex.position));
    }
}

void UIParticleSingle::UpdateAnimatableMaterialProperties() {
    if (m_animatableProperties.empty()) {
        return;
    }
    // A pending change of material has to land first, since `target` is whatever the canvas
    // renderer holds afterwards.
    updateMaterialIfDirty();
    const PropertyBlock& animated = m_particleRenderer->propertyBlock();
    Material& target = deref(canvasRenderer().material);
    for (const AnimatableProperty& property : m_animatableProperties) {
        using enum AnimatableProperty::ShaderPropertyType;
        switch (property.m_Type) {
        case Color:
        case Vector:
            target.setVector(property.id, animated.getVector(property.id));
            break;
        case Float:
        case Range:
            target.setFloat(property.id, animated.getFloat(property.id));
            break;
        case Texture:
            target.setTexture(property.id, animated.getTexture(property.id));
            break;
        }
    }
}

} // namespace zel
