/*
 * Passes the label's text block the object's rectangle, for layout and for meshing.
 */
#include "zel/platform/ui/graphics/text.h"

#include "zel/platform/graphics/textures/texture_2d.h"
#include "zel/platform/ui/canvas.h"
#include "zel/platform/ui/rect_transform.h"

namespace zel {

const TextLayout& Text::layout() {
    return block().layOut(rectTransform().rect());
}

void Text::savedFields(SavedFields& fields) {
    Graphic::savedFields(fields);
    block().savedFields(fields);
}

void Text::fillMesh(Mesh& mesh, const Rect& area, const Canvas& root) {
    // The texture is known only once the mesh is filled; until then `mainTexture` returns null.
    m_atlas = block().fillMesh(mesh, area, root.scaleFactor(), color());
}

} // namespace zel
