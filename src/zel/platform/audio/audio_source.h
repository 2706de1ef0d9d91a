#pragma once

#include "zel/platform/scene/component.h"

#include <memory>
#include <vector>

namespace zel {

class AudioClip;

/// A sound that can be heard now.
struct AudioVoice {
    std::uint64_t playId = 0; ///< New for every play, so that a restart can be told.
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0F;
    bool loop = false;
    float position = 0.0F; ///< Seconds into the clip.
};

/// Plays one clip at a time, by the unscaled engine clock alone: whether a sound is still playing
/// never depends on a sound card. Disabling the source stops it.
class AudioSource final : public Component {
public:
    /// Replaces the list by what a sound output should be playing, in the order of starting.
    static void collectVoices(std::vector<AudioVoice>& voices);

    [[nodiscard]] const std::shared_ptr<const AudioClip>& clip() const { return m_clip; }

    /// Stops what was playing.
    void clip(std::shared_ptr<const AudioClip> clip);

    /// Kept within [0, 1].
    [[nodiscard]] float volume() const { return m_volume; }
    void volume(float volume);

    /// A sound that stops looping plays its present pass to the end.
    [[nodiscard]] bool loop() const { return m_isLooping; }
    void loop(bool isLooping);

    // From the clip's beginning. Nothing plays without a clip, or while the source is disabled.
    void play() { playDelayed(0.0F); }
    void playDelayed(float seconds);
    void stop();

    /// True from a play call on, its delay included, until the clip ends or is stopped.
    [[nodiscard]] bool isPlaying() const;

private:
    void onDisable() override { stop(); }

    /// Negative during the delay.
    [[nodiscard]] double position() const;

    std::shared_ptr<const AudioClip> m_clip;
    float m_volume = 1.0F;
    bool m_isLooping = false;
    std::uint64_t m_playId = 0; ///< 0 while stopped.
    double m_startTime = 0.0;
};

} // namespace zel
