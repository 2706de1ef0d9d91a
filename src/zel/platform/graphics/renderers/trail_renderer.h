#pragma once

#include "zel/platform/graphics/meshes/mesh.h"
#include "zel/platform/graphics/meshes/ribbon.h"
#include "zel/platform/graphics/renderers/renderer.h"

namespace zel {

/// Draws the way that its object has come lately, in world space and on engine time.
class TrailRenderer final : public Renderer {
public:
    void savedFields(SavedFields& fields);
    void draw(DrawList& list) override;

    /// Forgets the way so far, as an object must that was moved in one jump.
    void clear() { m_ribbon.clear(); }

    RibbonStyle style;

private:
    void lateUpdate() override;

    Ribbon m_ribbon;
    Mesh m_mesh;
};

} // namespace zel
