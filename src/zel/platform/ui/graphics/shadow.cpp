/*
 * Rebuilds a graphic's mesh with recoloured, shifted copies ahead of the original. Changing the
 * colour, enabling or disabling marks the graphic's vertices dirty.
 */
#include "zel/platform/ui/graphics/shadow.h"

#include "zel/platform/engine/engine_local.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/templates/saved_fields.h"
#include "zel/platform/ui/graphics/graphic.h"

namespace zel {
namespace {

EngineLocal<Mesh> scratchMesh;

} // namespace

void Shadow::effectColor(Color color) {
    m_color = color;
    refreshGraphic();
}

void Shadow::modifyMesh(Mesh& mesh) const {
    addCopiesBehind(mesh, {&m_distance, 1});
}

void Shadow::savedFields(SavedFields& fields) {
    fields("effectColor", m_color);
    fields("effectDistance", m_distance);
}

void Shadow::addCopiesBehind(Mesh& mesh, std::span<const Vector2> shifts) const {
    // The mesh is cleared and refilled, so its first state must be kept aside.
    Mesh& original = *scratchMesh;
    original.clear();
    original.append(mesh);
    mesh.clear();
    for (const Vector2 shift : shifts) {
        mesh.append(original);
        // Only the copy just appended is edited. Alphas multiply: 0.5 over a vertex at 0.4 gives
        // 0.2.
        for (Vertex& vertex : mesh.editVertices().last(original.vertices().size())) {
            vertex.position += Vector3(shift, 0.0F);
            vertex.color = m_color.withAlpha(m_color.a * vertex.color.a);
        }
    }
    // Comes last, so that it is drawn over its copies.
    mesh.append(original);
}

void Shadow::refreshGraphic() {
    if (const Ref<Graphic> graphic = sceneObject().getComponent<Graphic>()) {
        graphic->setVerticesDirty();
    }
}

} // namespace zel
