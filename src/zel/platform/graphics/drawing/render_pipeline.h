#pragma once

#include "zel/base/ordered_map.h"
#include "zel/base/ordered_set.h"
#include "zel/base/ref.h"
#include "zel/platform/graphics/drawing/draw_list.h"
#include "zel/platform/graphics/drawing/draw_order.h"
#include "zel/platform/graphics/drawing/graphics.h"
#include "zel/platform/graphics/materials/property_block.h"

namespace zel {

class Transform;

/// A call of `Graphics::drawMeshInstanced` that waits for its pass.
struct InstancedDraw {
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    std::vector<Matrix4> matrices;
    PropertyBlock block;
    int layer = 0;
};

/// The engine's state behind `Graphics`, for use inside this folder: what is enabled, and the
/// passes that are made of it.
class RenderPipeline final : public Tracked {
public:
    RenderPipeline();

    [[nodiscard]] static RenderPipeline& current();

    /// A record to fill, reused from an earlier frame where there is one.
    [[nodiscard]] InstancedDraw& addInstancedDraw();

    /// The outermost enabled group on the object or above it, or null.
    [[nodiscard]] const SortingGroup* groupOf(const Transform& object) const;

    Graphics::Capabilities capabilities;
    std::shared_ptr<GraphicsBackend> backend;
    Event<Camera&> beginCameraRendering;

    // Components enter these when they are enabled and leave when they are disabled.
    OrderedSet<Camera*> cameras;
    OrderedSet<Drawable*> drawables;
    OrderedSet<SpriteMask*> spriteMasks;
    OrderedMap<const Transform*, const SortingGroup*> sortingGroups;
    std::uint64_t enableCount = 0;

private:
    void renderFrame();
    void renderCamera(const Ref<Camera>& camera, GraphicsBackend* target);
    void renderOverlay(GraphicsBackend& target);
    /// Fills the list with the drawables of the camera, or of the overlay for null.
    void gather(const View& view, const Camera* camera);
    void dropInstancedDraws(std::size_t keptCount);

    std::vector<Ref<Camera>> m_frameCameras;
    DrawOrder m_order;
    DrawList m_list;
    /// Only the first `m_instancedCount` are in use; the rest keep their memory.
    std::vector<InstancedDraw> m_instancedDraws;
    std::size_t m_instancedCount = 0;
};

} // namespace zel
