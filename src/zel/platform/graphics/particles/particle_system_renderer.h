#pragma once

#include "zel/platform/graphics/meshes/mesh.h"
#include "zel/platform/graphics/renderers/renderer.h"

namespace zel {

struct View;

/// Draws the particles of the `ParticleSystem` on its object as squares that face the camera, over
/// their trails.
class ParticleSystemRenderer final : public Renderer {
public:
    void savedFields(SavedFields& fields);
    void draw(DrawList& list) override;

    // These fill the mesh anew with what the camera would see, whether or not the renderer is
    // enabled. The emitter's rotation and scale are applied. Particles simulated in world space
    // come in world positions, those in local space relative to the emitter's position.
    void bakeMesh(Mesh& mesh, const Camera& camera);
    void bakeTrailsMesh(Mesh& mesh, const Camera& camera);

    std::shared_ptr<Material> trailMaterial;

private:
    /// Null when the object has none.
    [[nodiscard]] const ParticleSystem* system();
    void bakeParticles(Mesh& mesh, const View& view);
    void bakeTrails(Mesh& mesh, const View& view);

    Ref<ParticleSystem> m_system;
    Mesh m_particleMesh;
    Mesh m_trailMesh;
};

} // namespace zel
