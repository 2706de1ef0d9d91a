#pragma once

#include "zel/base/delegate.h"
#include "zel/base/ref.h"

#include <memory>
#include <string>

namespace zel {

class AudioClip;
class AudioSource;

/// The handle of one sound effect. It may be kept for any time: once its source has gone back to
/// the pool it is inert, and cannot touch that source's next sound.
class AcousticsPlayer {
public:
    AcousticsPlayer(std::string_view path, AudioSource& source);

    /// Null once the handle is inert.
    [[nodiscard]] const Ref<AudioSource>& audioSource() const { return m_source; }
    [[nodiscard]] bool isPlaying() const;

    // "" and 0 for an interface sound whose clip is missing.
    [[nodiscard]] std::string_view audioName() const;
    [[nodiscard]] float clipTime() const;

    /// The source's own volume, without any factor; 0 once the handle is inert.
    [[nodiscard]] float volume() const;
    void volume(float volume);

    const std::string resPath;

    /// Stops the sound when it is called with this handle.
    Action<AcousticsPlayer&> stopAcoustics;

    /// This play's factor on the effects volume.
    float fixedVolume = 1.0F;

private:
    friend class AudioMgr;

    void play(float sourceVolume, bool isLoop, float delayTime);
    void stop();

    Ref<AudioSource> m_source;
    std::shared_ptr<const AudioClip> m_clip;
};

} // namespace zel
