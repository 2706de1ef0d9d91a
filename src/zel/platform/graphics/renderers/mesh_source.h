#pragma once

#include "zel/platform/graphics/fwd.h"
#include "zel/platform/graphics/materials/shader.h"
#include "zel/platform/scene/component.h"

namespace zel {

/// A component that gives the `MeshRenderer` on its object something to draw.
class MeshSource : public Component {
public:
    struct Content {
        const Mesh* mesh = nullptr;
        const Texture* texture = nullptr; ///< Stands in for the material's main texture.
        std::string_view fallbackShader = Shader::kSprite; ///< For a renderer without a material.
    };

    /// Asked for each pass, and only when there is a back end.
    [[nodiscard]] virtual Content contentToDraw() = 0;
};

} // namespace zel
