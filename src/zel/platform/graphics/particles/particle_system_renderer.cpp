/*
 * Turns the particles and trails of a system into two meshes that face the viewer, and adds them
 * to the draw list, trails first. Drawing and the public baking calls share the same bakers, which
 * look up the system and clear the mesh before filling it. Rotation and scale go into the
 * vertices, while the emitter's position is left to the matrix used for drawing.
 */
#include "zel/platform/graphics/particles/particle_system_renderer.h"

#include "zel/platform/graphics/cameras/camera.h"
#include "zel/platform/graphics/drawing/draw_list.h"
#include "zel/platform/graphics/materials/material.h"
#include "zel/platform/graphics/particles/particle_system.h"
#include "zel/platform/graphics/textures/texture_2d.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/templates/saved_fields.h"

namespace zel {
namespace {

bool isLocal(const ParticleSystem& system) {
    return system.main.simulationSpace == ParticleSimulationSpace::Local;
}

/// From the simulation space to that of a baked mesh.
Matrix3 bakingAxes(const ParticleSystem& system) {
    // World particles had rotation and scale applied when they were made, so applying them here
    // again would double them.
    return isLocal(system) ? system.emitterAxes() : Matrix3(1.0F);
}

} // namespace

void ParticleSystemRenderer::savedFields(SavedFields& fields) {
    Renderer::savedFields(fields);
    fields("trailMaterial", trailMaterial);
}

void ParticleSystemRenderer::draw(DrawList& list) {
    // Calling system() first fills m_system, which the rest of the method uses directly.
    if (system() == nullptr || m_system->particleCount() == 0) {
        return;
    }
    Matrix4 toWorld(1.0F);
    if (isLocal(*m_system)) {
        // Only the position goes in, since the baked vertices already hold rotation and scale.
        toWorld[3] = Vector4(transform().position(), 1.0F);
    }
    bakeTrails(m_trailMesh, list.view());
    DrawState trails = drawState(m_trailMesh, Shader::kParticleBlended);
    if (trailMaterial) {
        trails.material = trailMaterial.get();
    }
    list.add(trails, toWorld);

    bakeParticles(m_particleMesh, list.view());
    DrawState particles = drawState(m_particleMesh, Shader::kParticleBlended);
    particles.texture = m_system->textureSheetAnimation.spriteTexture().get();
    list.add(particles, toWorld);
}

void ParticleSystemRenderer::bakeMesh(Mesh& mesh, const Camera& camera) {
    bakeParticles(mesh, camera.view());
}

void ParticleSystemRenderer::bakeTrailsMesh(Mesh& mesh, const Camera& camera) {
    bakeTrails(mesh, camera.view());
}

const ParticleSystem* ParticleSystemRenderer::system() {
    // A system once found is kept. While there is none, each call looks again, so one added later
    // is picked up.
    if (!m_system) {
        m_system = sceneObject().getComponent<ParticleSystem>();
    }
    return m_system.get();
}

void ParticleSystemRenderer::bakeParticles(Mesh& mesh, const View& view) {
    mesh.clear();
    if (system() == nullptr) {
        return;
    }
    const Matrix3 axes = bakingAxes(*m_system);
    // The scale stretches the squares in both simulation spaces, whereas the axes act only on
    // their centres. The squares thus keep facing the viewer however the emitter is turned.
    const Vector3 scale = m_system->particleScale();
    const Vector3 right = view.right * scale.x;
    const Vector3 up = view.up * scale.y;
    for (const Particle& particle : m_system->particles()) {
        const auto [sine, cosine] = math::sinCosDegrees(particle.rotation);
        const float half = m_system->sizeOf(particle) / 2.0F;
        // Turns right towards up by the particle's rotation: at 90 degrees x points along up and y
        // against right. Both are half edges, so a size of 2 reaches 1 to each side of the centre.
        const Vector3 x = (right * cosine + up * sine) * half;
        const Vector3 y = (up * cosine - right * sine) * half;
        const Vector3 center = axes * particle.position;
        const Color color = m_system->colorOf(particle);
        const Rect uv = m_system->textureSheetAnimation.frameAt(particle.lifeShare());
        mesh.addQuad({Vertex{center - x - y, uv.min(), color},
                      Vertex{center + x - y, {uv.xMax(), uv.yMin()}, color},
                      Vertex{center + x + y, uv.max(), color},
                      Vertex{center - x + y, {uv.xMin(), uv.yMax()}, color}});
    }
}

void ParticleSystemRenderer::bakeTrails(Mesh& mesh, const View& view) {
    mesh.clear();
    if (system() == nullptr || !m_system->trails.enabled) {
        return;
    }
    // Strips are laid in the simulation space, so the line of sight is taken there first.
    const bool local = isLocal(*m_system);
    const Vector3 sight = local ? transform().rotation().inverse() * view.forward : view.forward;
    // Local strips get their scale from the axes below, width included, so it must not be applied
    // here as well. World strips pass through unchanged axes and need it now: a size of 1 under a
    // scale of 2 gives a width factor of 2.
    const float scale = local ? 1.0F : m_system->particleScale().x;
    for (int index = 0; index < m_system->particleCount(); ++index) {
        // The strip starts at the particle's present position, which may be ahead of the last
        // point laid.
        const Particle& particle = m_system->particles()[index];
        m_system->trailOf(index).appendTo(mesh, m_system->trails.style,
                                          {particle.position, sight, m_system->colorOf(particle),
                                           m_system->sizeOf(particle) * scale});
    }
    const Matrix3 axes = bakingAxes(*m_system);
    // This may run over the whole mesh because it was cleared above and holds nothing but these
    // strips. It must come after they are laid, as their widths and headings are worked out in
    // simulation space.
    for (Vertex& vertex : mesh.editVertices()) {
        vertex.position = axes * vertex.position;
    }
}

} // namespace zel
