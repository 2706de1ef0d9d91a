#pragma once

#include "zel/platform/graphics/meshes/mesh.h"
#include "zel/platform/graphics/renderers/mesh_source.h"
#include "zel/platform/skeleton/skeleton_player.h"

namespace zel {

/// Whether a skeleton advances by itself, on engine time. `advance` works in either mode.
ZEL_ENUM(SkeletonUpdateMode, Nothing, FullUpdate);

/// A skeleton in the world, in its transform's x-y plane. The `MeshRenderer` on its object draws
/// it. The mesh follows the pose and the colour by itself, and is built only when it is drawn.
class SkeletonAnimation final : public MeshSource, public SkeletonPlayer {
public:
    void savedFields(SavedFields& fields);

    [[nodiscard]] Content contentToDraw() override;

    SkeletonUpdateMode updateMode = SkeletonUpdateMode::FullUpdate;

private:
    void update() override;

    Mesh m_mesh;
    // What the mesh was built from.
    Ref<Skeleton> m_meshSkeleton;
    std::uint64_t m_meshPoseCount = 0;
    Color m_meshColor;
};

} // namespace zel
