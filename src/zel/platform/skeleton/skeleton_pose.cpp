/*
 * Works out a pose in one or two steps: `sample` lays a clip over the set-up values, and `mixWith`
 * can then blend the result with another sampled pose, matching bones and parts by index alone.
 */
#include "zel/platform/skeleton/skeleton_pose.h"

namespace zel {

void SkeletonPose::sample(const SkeletonData& data, const SkeletonClip* clip, float time) {
    bones.clear();
    for (const SkeletonData::BoneSetup& bone : data.bones()) {
        bones.push_back(bone.placement);
    }
    parts.clear();
    for (const SkeletonData::PartSetup& part : data.parts()) {
        parts.push_back({part.sprite.get(), part.color});
    }
    if (clip == nullptr) {
        return;
    }
    // Bone tracks hold changes to the set-up: a rotation of 30 with a clip value of 15 gives 45,
    // and a scale of 2 with 1.5 gives 3.
    for (const SkeletonClip::BoneTrack& track : clip->bones) {
        Placement& bone = bones[track.boneIndex];
        bone.position += evaluate(track.position, time);
        bone.rotation += evaluate(track.rotation, time);
        bone.scale *= evaluate(track.scale, time, Vector2(1.0F));
    }
    for (const SkeletonClip::PartTrack& track : clip->parts) {
        Part& part = parts[track.partIndex];
        part.color = evaluate(track.color, time, part.color);
        // Without a key the set-up sprite stays.
        if (const auto* const key = keyAt(track.sprite, time)) {
            part.sprite = key->value.get();
        }
    }
}

void SkeletonPose::mixWith(const SkeletonPose& earlier, float weight) {
    // `earlier` is indexed without a size check, so it must hold at least as many bones and parts.
    for (std::size_t index = 0; index < bones.size(); ++index) {
        Placement& bone = bones[index];
        const Placement& from = earlier.bones[index];
        bone.position = math::lerp(bone.position, from.position, weight);
        bone.rotation += math::deltaAngle(bone.rotation, from.rotation) * weight;
        bone.scale = math::lerp(bone.scale, from.scale, weight);
    }
    for (std::size_t index = 0; index < parts.size(); ++index) {
        parts[index].color = math::lerp(parts[index].color, earlier.parts[index].color, weight);
    }
}

} // namespace zel
