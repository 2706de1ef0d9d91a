/*
 * Draws whatever mesh the source on the same object offers, placed by the object's transform. The
 * source is looked up when first needed and then kept.
 */
#include "zel/platform/graphics/renderers/mesh_renderer.h"

#include "zel/platform/graphics/drawing/draw_list.h"
#include "zel/platform/graphics/renderers/mesh_source.h"
#include "zel/platform/scene/scene_object.h"

namespace zel {

void MeshRenderer::draw(DrawList& list) {
    if (!m_source) {
        m_source = sceneObject().getComponent<MeshSource>();
    }
    // The content is asked for on each draw, so a mesh exchanged in the source shows at the next
    // one.
    const MeshSource::Content content =
        m_source ? m_source->contentToDraw() : MeshSource::Content();
    if (content.mesh != nullptr) {
        DrawState state = drawState(*content.mesh, content.fallbackShader);
        state.texture = content.texture;
        list.add(state, localToWorldMatrix(transform()));
    }
}

} // namespace zel
