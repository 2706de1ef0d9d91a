#pragma once

#include "zel/base/slot_pool.h"
#include "zel/platform/tweens/tracks.h"
#include "zel/platform/tweens/tween.h"

#include <cstdint>
#include <variant>

namespace zel {

/// The state behind a `Tween`. Internal to the engine layer.
///
/// A node shows whichever moment it is told to, so a sequence drives its steps, and loops and
/// reverses them, by passing its own time on.
///
/// Its memory is a slot, so that the check of a handle to it reads the line of its playback.
class TweenNode final : public Tracked, public SlotAllocated {
public:
    using Track = std::variant<detail::NoTrack, detail::ValueTrack<float>, detail::ValueTrack<int>,
                               detail::ValueTrack<Color>, detail::ValueTrack<Vector3>,
                               detail::PathTrack, detail::ShakeTrack>;

    struct Settings {
        float seconds = 0.0F; ///< Of one loop.
        float delay = 0.0F;
        float timeScale = 1.0F;
        int loops = 1;
        LoopType loopType = LoopType::Restart;
        Ease ease = Ease::OutQuad;
        bool isUnscaled = false;
        Watch target;
        Action<> onComplete;
    };

    /// A playing tween, from the engine's pool.
    [[nodiscard]] static TweenNode& create(Track track, float seconds);
    [[nodiscard]] static int liveCount();

    [[nodiscard]] Settings& settings() { return m_settings; }

    void addStep(TweenNode& step, bool joinsLast);
    void addInterval(float seconds);
    void kill();

private:
    class Player;

    struct Step {
        Ref<TweenNode> node;
        float startTime = 0.0F;
    };

    static constexpr float kNotStarted = -1.0F;

    struct Playback {
        std::int64_t madeInFrame = 0; ///< The engine's frame count when it was made.
        float elapsed = 0.0F;         ///< On its own clock, the delay included.
        float position = kNotStarted; ///< Into its loops.
        float lastStepTime = 0.0F;
        float joinTime = 0.0F;
        int loop = 0;
        bool hasBegun = false;
        bool isStep = false;
    };

    void advance(float deltaSeconds);
    void seek(float elapsed);
    void showPosition(float position);
    void showTime(float time, float progress);
    void showLoopEnd(int loop);
    void recycle();

    [[nodiscard]] bool playsBackwards(int loop) const;
    [[nodiscard]] float allLoopsSeconds() const;
    [[nodiscard]] bool hasLostTarget() const;

    // The player's pass reads the playback of every tween, so it leads, right after the header.
    Playback m_playback;
    Settings m_settings;
    Track m_track;
    std::vector<Step> m_steps;
};

} // namespace zel
