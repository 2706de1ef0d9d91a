#pragma once

#include "zel/platform/animation/animator_controller.h"
#include "zel/platform/animation/track_binding.h"
#include "zel/platform/scene/component.h"

#include <cstdint>

namespace zel {

/// Plays one clip at a time on its object and those below, on engine time, after the updates.
///
/// A clip's events go to the `AnimationTarget`s on the animator's own object. A handler may do
/// anything; once it has played a clip or switched the animator off, the old clip's remaining
/// events are dropped. Disabling stops the clip, and enabling starts the default one.
class Animator final : public Component {
public:
    void savedFields(SavedFields& fields);

    [[nodiscard]] const std::shared_ptr<AnimatorController>& controller() const {
        return m_controller;
    }
    /// Starts the new controller's default clip.
    void controller(std::shared_ptr<AnimatorController> controller);

    /// Starts the clip from its beginning; its first pose and events come with the next advance.
    /// It may be called before the animator is enabled. An unknown name only logs a warning.
    ///
    /// The clip plays from the moment it starts: in the frame in which it started, the animator's
    /// pass shows its beginning, and time first moves it in the next frame.
    void play(std::string_view clipName);

    /// Null when none plays, as after the end of a clip that does not loop.
    /// Seconds into the clip's present round.
    [[nodiscard]] float time() const { return m_time; }

    /// 0 or less holds the clip.
    float speed = 1.0F;

private:
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

    void switchTo(const AnimationClip* clip);
    void playDefault();
    void advance(float seconds);
    // These two are false when a callback has ended the run of the clip.
    bool applyPose(float time);
    bool raiseEventsUpTo(float time);

    std::shared_ptr<AnimatorController> m_controller;
    const AnimationClip* m_clip = nullptr;
    float m_time = 0.0F;
    std::int64_t m_startFrame = 0; ///< The engine's frame count when the clip started.
    std::size_t m_nextEvent = 0;
    unsigned m_run = 0; ///< Changes whenever a clip starts or stops.

    const AnimationClip* m_boundClip = nullptr;
    std::vector<TrackBinding> m_bindings;
};

} // namespace zel
