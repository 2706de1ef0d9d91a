/*
 * Draws one quad over the whole area, with the chosen part of the texture and the graphic's
 * colour.
 */
#include "zel/platform/ui/graphics/raw_image.h"

#include "zel/platform/graphics/textures/texture.h"
#include "zel/platform/templates/saved_fields.h"

namespace zel {

void RawImage::savedFields(SavedFields& fields) {
    Graphic::savedFields(fields);
    fields("texture", m_texture);
    fields("uvRect", m_uvRect);
}

// The quad is added even without a texture.
void RawImage::fillMesh(Mesh& mesh, const Rect& area, const Canvas& /*root*/) {
    mesh.addQuad(area, m_uvRect, color());
}

} // namespace zel
