/*
 * Gives static access to the current pipeline's state, and queues instanced draws there until the
 * drawing phase reads them.
 */
#include "zel/platform/graphics/drawing/graphics.h"

#include "zel/platform/graphics/drawing/render_pipeline.h"

namespace zel {

Graphics::Capabilities& Graphics::capabilities() {
    return RenderPipeline::current().capabilities;
}

const std::shared_ptr<GraphicsBackend>& Graphics::backend() {
    return RenderPipeline::current().backend;
}

void Graphics::backend(std::shared_ptr<GraphicsBackend> backend) {
    RenderPipeline::current().backend = std::move(backend);
}

Event<Camera&>& Graphics::beginCameraRendering() {
    return RenderPipeline::current().beginCameraRendering;
}

void Graphics::drawMeshInstanced(const std::shared_ptr<Mesh>& mesh,
                                 const std::shared_ptr<Material>& material,
                                 std::span<const Matrix4> matrices, const PropertyBlock& block,
                                 int layer) {
    // The arguments are checked before the back end is looked for, so a bad call throws in a run
    // without one too.
    if (!mesh || !material) {
        throw ArgumentNullError("An instanced draw needs a mesh and a material.");
    }
    if (matrices.size() > kMaxInstancesPerDraw) {
        throw OutOfRangeError("An instanced draw holds at most 1023 instances.");
    }
    RenderPipeline& pipeline = RenderPipeline::current();
    if (pipeline.backend) {
        // The record may be a reused one that still has its old matrices and layer, so every field
        // has to be assigned. The shared pointers keep mesh and material alive until the pipeline
        // drops the draw.
        InstancedDraw& draw = pipeline.addInstancedDraw();
        draw.mesh = mesh;
        draw.material = material;
        draw.matrices.assign(matrices.begin(), matrices.end());
        draw.block = block;
        draw.layer = layer;
    }
}

} // namespace zel
