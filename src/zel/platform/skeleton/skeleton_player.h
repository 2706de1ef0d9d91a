#pragma once

#include "zel/platform/skeleton/animation_state.h"

namespace zel {

/// What the skeleton components of the world and of the interface share: a skeleton and its track.
/// Both are made at first use, so they can be reached before the component wakes.
class SkeletonPlayer {
public:
    SkeletonPlayer(const SkeletonPlayer&) = delete;
    SkeletonPlayer& operator=(const SkeletonPlayer&) = delete;

    void savedFields(SavedFields& fields);

    /// False without data.
    [[nodiscard]] bool isValid() const { return m_data != nullptr; }
    [[nodiscard]] const std::shared_ptr<SkeletonData>& skeletonData() const { return m_data; }
    /// Starts over with a new skeleton; handles to the old one and its bones turn false.
    void skeletonData(std::shared_ptr<SkeletonData> data);

    /// Null without data.
    [[nodiscard]] Ref<Skeleton> skeleton();
    /// Throws `NullReferenceError` without data.
    [[nodiscard]] AnimationState& state() { return deref(instance()).state; }

    /// Moves the track on by `seconds` × `timeScale`, never backwards, and poses the skeleton.
    void advance(float seconds);

    float timeScale = 1.0F;

protected:
    SkeletonPlayer() = default;
    virtual ~SkeletonPlayer() = default;

    /// A component's own advance, by the frame's delta. A clip set during this frame plays from
    /// that moment: it is posed at its start, and time first moves it in the next frame.
    void advanceFrame();

private:
    struct Instance {
        explicit Instance(std::shared_ptr<SkeletonData> data) : skeleton(std::move(data)) {}

        Skeleton skeleton;
        AnimationState state{skeleton};
    };

    /// Null without data.
    [[nodiscard]] Instance* instance();

    std::shared_ptr<SkeletonData> m_data;
    /// The engine's frame count when the data was last given; the starting clip dates from then.
    std::int64_t m_dataFrame = 0;
    std::string m_startingAnimation;
    bool m_startingLoop = true;
    std::unique_ptr<Instance> m_instance;
};

} // namespace zel
