#pragma once

#include "zel/base/event.h"
#include "zel/platform/graphics/fwd.h"
#include "zel/platform/graphics/matrix.h"

#include <memory>
#include <span>

namespace zel {

/// The drawing phase of the frame. Without a back end it only raises the cameras' event.
class Graphics {
public:
    static constexpr std::size_t kMaxInstancesPerDraw = 1023;

    /// What the device can do. The host may change these; a run without a GPU can do everything.
    struct Capabilities {
        bool supportsTextureArrays = true;
        bool copiesTextures = true;
        bool copiesBetweenTextureTypes = true;
        bool isLinearColorSpace = false;
        float screenDpi = 0.0F; ///< 0 when the screen reports none.
    };

    Graphics() = delete;

    [[nodiscard]] static Capabilities& capabilities();

    [[nodiscard]] static const std::shared_ptr<GraphicsBackend>& backend();
    /// Null detaches the present one.
    static void backend(std::shared_ptr<GraphicsBackend> backend);

    /// Raised for each enabled camera, just before what it sees is gathered.
    [[nodiscard]] static Event<Camera&>& beginCameraRendering();

    /// Draws the mesh once for each matrix in this frame, over all renderers, for the cameras that
    /// see the layer. Called from `beginCameraRendering`, it draws for that camera alone.
    ///
    /// Matrices and block are copied. Throws `OutOfRangeError` above `kMaxInstancesPerDraw`.
    static void drawMeshInstanced(const std::shared_ptr<Mesh>& mesh,
                                  const std::shared_ptr<Material>& material,
                                  std::span<const Matrix4> matrices, const PropertyBlock& block,
                                  int layer);
};

} // namespace zel
