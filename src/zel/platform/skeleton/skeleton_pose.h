#pragma once

#include "zel/platform/skeleton/skeleton_data.h"

namespace zel {

/// The local state of every bone and part of one `SkeletonData`, in its order.
struct SkeletonPose {
    struct Part {
        const Sprite* sprite = nullptr; ///< Owned by the data.
        Color color;
    };

    /// Becomes the set-up pose, changed by the clip at that time if there is one.
    void sample(const SkeletonData& data, const SkeletonClip* clip, float time);

    /// Moves toward an earlier pose of the same data, all the way for a weight of 1.
    /// Sprites do not fade: they stay this pose's.
    void mixWith(const SkeletonPose& earlier, float weight);

    std::vector<Placement> bones;
    std::vector<Part> parts;
};

} // namespace zel
