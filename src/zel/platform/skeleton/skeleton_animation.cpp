/*
 * Advances a skeleton on engine time and caches its mesh for drawing. `update` moves only the
 * pose; `contentToDraw` rebuilds the mesh when what it was built from has changed.
 */
#include "zel/platform/skeleton/skeleton_animation.h"

#include "zel/platform/graphics/textures/texture_2d.h"
#include "zel/platform/templates/saved_fields.h"

namespace zel {

void SkeletonAnimation::savedFields(SavedFields& fields) {
    SkeletonPlayer::savedFields(fields);
    fields("updateMode", updateMode);
}

MeshSource::Content SkeletonAnimation::contentToDraw() {
    const Ref<Skeleton> posed = skeleton();
    if (!posed) {
        return {};
    }
    // The skeleton is compared as well, since another one may have the same pose count, and the
    // colour because setting it does not raise that count.
    if (m_meshSkeleton != posed || m_meshPoseCount != posed->poseCount() ||
        m_meshColor != posed->color) {
        m_meshSkeleton = posed;
        m_meshPoseCount = posed->poseCount();
        m_meshColor = posed->color;
        m_mesh.clear();
        posed->appendTo(m_mesh);
    }
    return {&m_mesh, posed->data().texture().get(), Shader::kSkeleton};
}

void SkeletonAnimation::update() {
    if (updateMode == SkeletonUpdateMode::FullUpdate) {
        advanceFrame();
    }
}

} // namespace zel
