#pragma once

#include "zel/platform/skeleton/skeleton.h"

#include <cstdint>
#include <span>

namespace zel {

/// One playing of a clip. Times are seconds of the skeleton's own, scaled time.
struct TrackEntry {
    /// Null for a clip that the data lacks, which shows the set-up pose and lasts no time.
    const SkeletonClip* animation = nullptr;
    bool loop = false;
    float trackTime = 0.0F;   ///< Since its start; it does not wrap.
    float mixDuration = 0.0F; ///< How long the pose before it takes to fade out.
    float delay = 0.0F;       ///< While queued: the previous entry's track time at which it starts.
    /// The engine's frame count when `setAnimation` started it; 0 for one that followed from the
    /// queue. A skeleton component's own advance holds it at its start during that frame.
    std::int64_t startFrame = 0;

    [[nodiscard]] float duration() const {
        return animation != nullptr ? animation->duration : 0.0F;
    }
    /// The time within the clip.
    [[nodiscard]] float animationTime() const;
};

/// The one track of a skeleton: the clip that plays, and a queue of those to follow.
///
/// Nothing moves until `advance`. An entry that is handed out is valid until the next call. A clip
/// name that the data lacks logs a warning.
class AnimationState {
public:
    /// The skeleton must outlive the state.
    explicit AnimationState(Skeleton& skeleton) : m_skeleton(&skeleton) {}

    /// Starts the clip now, and empties the queue.
    TrackEntry& setAnimation(std::string_view clipName, bool loop);

    /// Queues the clip to start `delay` seconds after the start of the one before it. A delay of 0
    /// or less counts from that one's end instead, for a looping one from the end of its present
    /// round. On an empty track the clip starts now.
    TrackEntry& addAnimation(std::string_view clipName, bool loop, float delay);

    /// Stops the clip and empties the queue; the skeleton keeps its pose.
    void clearTrack();

    /// Null on an empty track.
    [[nodiscard]] const TrackEntry* current() const { return m_current ? &*m_current : nullptr; }

    /// Moves on through the queue, carrying spare time over, and poses the skeleton.
    void advance(float seconds);

private:
    [[nodiscard]] TrackEntry makeEntry(std::string_view clipName, bool loop) const;
    void start(const TrackEntry& entry);
    /// Lets time pass within the current entry, and poses the skeleton.
    void pass(float seconds);

    Skeleton* m_skeleton;
    std::optional<TrackEntry> m_current;
    std::vector<TrackEntry> m_queue;

    /// The pose that fades out, held still; none for a clip that starts on an empty track.
    SkeletonPose m_mixFrom;
    std::optional<float> m_mixTime;
};

} // namespace zel
