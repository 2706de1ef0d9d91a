/*
 * Poses a skeleton and turns the pose into quads. `takePose` samples the clip, mixes in any
 * earlier pose and then places the bones; `appendTo` reads those results, so it shows the last
 * pose taken. Bones and parts are matched to their set-ups by index.
 */
#include "zel/platform/skeleton/skeleton.h"

#include "zel/platform/graphics/textures/sprite.h"

namespace zel {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : m_data(std::move(data)), m_bones(deref(m_data).bones().size()) {
    // Taking the set-up pose here gives the bones their places before anything can read them.
    takePose(nullptr, 0.0F);
}

Ref<Bone> Skeleton::findBone(std::string_view name) {
    const auto& setups = m_data->bones();
    const auto setup = std::ranges::find(setups, name, &SkeletonData::BoneSetup::name);
    return setup != setups.end() ? &m_bones[setup - setups.begin()] : nullptr;
}

void Skeleton::takePose(const SkeletonClip* clip, float time, const SkeletonPose* earlier,
                        float earlierWeight) {
    // Lets a holder of a built mesh tell that it is out of date.
    ++m_poseCount;
    m_pose.sample(*m_data, clip, time);
    if (earlier != nullptr) {
        m_pose.mixWith(*earlier, earlierWeight);
    }
    for (std::size_t index = 0; index < m_bones.size(); ++index) {
        const Affine2D local = Affine2D::of(m_pose.bones[index]);
        const std::optional<std::size_t> parent = m_data->bones()[index].parentIndex;
        // A parent has a lower index than its child, so its world transform already belongs to
        // this pose.
        m_bones[index].m_world = parent ? m_bones[*parent].m_world * local : local;
    }
}

void Skeleton::appendTo(Mesh& mesh, Color tint) const {
    for (std::size_t index = 0; index < m_pose.parts.size(); ++index) {
        const SkeletonPose::Part& part = m_pose.parts[index];
        if (part.sprite == nullptr) {
            continue;
        }
        const SkeletonData::PartSetup& setup = m_data->parts()[index];
        // Read from the right: sprite points go into the bone's space, then into the skeleton's
        // plane.
        const Affine2D place = m_bones[setup.boneIndex].world() * Affine2D::of(setup.placement);
        std::array<Vertex, 4> corners;
        for (std::size_t corner = 0; corner < corners.size(); ++corner) {
            // The sprite's mesh must have at least four vertices, with the first four in the order
            // `addQuad` expects.
            const Vertex& source = part.sprite->mesh().vertices()[corner];
            corners[corner] = {
                {place * Vector2(source.position), 0.0F}, source.uv, part.color * color * tint};
        }
        mesh.addQuad(corners);
    }
}

} // namespace zel
