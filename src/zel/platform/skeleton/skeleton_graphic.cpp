/*
 * Draws a skeleton as a canvas graphic: each update advances it and marks the vertices dirty, and
 * `fillMesh` adds the posed quads, tinted with the graphic's colour.
 */
#include "zel/platform/skeleton/skeleton_graphic.h"

#include "zel/platform/graphics/textures/texture_2d.h"

namespace zel {

void SkeletonGraphic::savedFields(SavedFields& fields) {
    Graphic::savedFields(fields);
    SkeletonPlayer::savedFields(fields);
}

std::shared_ptr<Texture> SkeletonGraphic::mainTexture() const {
    // Without a valid skeleton there is no data to ask for a texture.
    return isValid() ? skeletonData()->texture() : nullptr;
}

void SkeletonGraphic::update() {
    advanceFrame();
    setVerticesDirty();
}

void SkeletonGraphic::fillMesh(Mesh& mesh, const Rect& /*area*/, const Canvas& /*root*/) {
    if (isValid()) {
        skeleton()->appendTo(mesh, color());
    }
}

} // namespace zel
