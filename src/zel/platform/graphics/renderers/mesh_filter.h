#pragma once

#include "zel/platform/graphics/renderers/mesh_source.h"

namespace zel {

class SavedFields;

/// Holds the mesh that the `MeshRenderer` on its object draws.
class MeshFilter final : public MeshSource {
public:
    void savedFields(SavedFields& fields);

    [[nodiscard]] Content contentToDraw() override { return {.mesh = sharedMesh.get()}; }

    std::shared_ptr<Mesh> sharedMesh;
};

} // namespace zel
