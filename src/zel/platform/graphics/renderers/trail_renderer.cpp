/*
 * Feeds the object's position to a ribbon in `lateUpdate`, and on each draw builds a mesh from
 * that ribbon.
 */
#include "zel/platform/graphics/renderers/trail_renderer.h"

#include "zel/platform/engine/time.h"
#include "zel/platform/graphics/drawing/draw_list.h"
#include "zel/platform/graphics/materials/shader.h"
#include "zel/platform/scene/transform.h"

namespace zel {

void TrailRenderer::savedFields(SavedFields& fields) {
    Renderer::savedFields(fields);
    style.savedFields(fields);
}

void TrailRenderer::draw(DrawList& list) {
    m_mesh.clear();
    // Rebuilt for each draw, since it takes the view's direction; the points are in world space,
    // hence the identity matrix below.
    m_ribbon.appendTo(m_mesh, style, {transform().position(), list.view().forward});
    list.add(drawState(m_mesh, Shader::kParticleBlended), Matrix4(1.0F));
}

void TrailRenderer::lateUpdate() {
    m_ribbon.follow(transform().position(), Time::timeAsDouble(), style);
}

} // namespace zel
