#pragma once

#include "zel/platform/graphics/renderers/renderer.h"

namespace zel {

class MeshSource;

/// Draws the mesh of the `MeshFilter` or the skeleton on its object. Neighbours in the order of
/// drawing that share mesh and material become one instanced draw.
class MeshRenderer final : public Renderer {
public:
    void draw(DrawList& list) override;

private:
    Ref<MeshSource> m_source;
};

} // namespace zel
