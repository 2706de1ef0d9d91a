/*
 * Draws four shadow copies: a distance of (1, -1) also gives (1, 1), (-1, -1) and (-1, 1).
 */
#include "zel/platform/ui/graphics/outline.h"

#include <array>

namespace zel {

void Outline::modifyMesh(Mesh& mesh) const {
    const Vector2 shift = effectDistance();
    const Vector2 mirrored(shift.x, -shift.y);
    addCopiesBehind(mesh, std::array{shift, mirrored, -mirrored, -shift});
}

} // namespace zel
