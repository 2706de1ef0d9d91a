/*
 * Saves which mesh the filter holds; handing it out for drawing is done in the class itself.
 */
#include "zel/platform/graphics/renderers/mesh_filter.h"

#include "zel/platform/graphics/meshes/mesh.h"
#include "zel/platform/templates/saved_fields.h"

namespace zel {

void MeshFilter::savedFields(SavedFields& fields) {
    fields("mesh", sharedMesh);
}

} // namespace zel
