#pragma once

#include "zel/base/ref.h"
#include "zel/platform/skeleton/bone.h"
#include "zel/platform/skeleton/skeleton_pose.h"

namespace zel {

/// One posed instance of a `SkeletonData`. It starts in the set-up pose.
class Skeleton final : public Tracked {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    [[nodiscard]] const SkeletonData& data() const { return *m_data; }

    /// Null when there is none.
    [[nodiscard]] Ref<Bone> findBone(std::string_view name);

    [[nodiscard]] const SkeletonPose& pose() const { return m_pose; }
    /// Rises with every pose that it takes.
    [[nodiscard]] std::uint64_t poseCount() const { return m_poseCount; }

    /// Takes the clip's pose at that time, or for null the set-up pose, with that much of an
    /// earlier pose mixed in, and moves the bones.
    void takePose(const SkeletonClip* clip, float time, const SkeletonPose* earlier = nullptr,
                  float earlierWeight = 0.0F);

    /// Adds one quad for each part that shows, in the x-y plane, back to front.
    void appendTo(Mesh& mesh, Color tint = Color::white()) const;

    /// Multiplies the colour of every part.
    Color color = Color::white();

private:
    std::shared_ptr<const SkeletonData> m_data;
    SkeletonPose m_pose;
    std::uint64_t m_poseCount = 0;
    std::vector<Bone> m_bones;
};

} // namespace zel
