#pragma once

#include "zel/base/ordered_map.h"
#include "zel/desktop/sdl_subsystem.h"
#include "zel/platform/audio/audio_source.h"

struct Mix_Chunk;

namespace zel::desktop {

/// The open sound device, with a channel for each voice of the engine.
class Mixer {
public:
    /// Throws `DeviceError` when there is no sound device.
    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// Matches the channels to the running engine's voices.
    void update();

private:
    struct Channel {
        std::uint64_t playId = 0; ///< 0 while it is free.
        int clipId = 0;           ///< Play ids start again with each engine; these never do.

        [[nodiscard]] bool carries(const AudioVoice& voice) const;
    };

    /// A clip in the device's format, kept for as long as the clip exists.
    struct Samples {
        std::weak_ptr<const AudioClip> clip;
        std::shared_ptr<Mix_Chunk> chunk; ///< Null for a clip that cannot be decoded.
    };

    void stopEndedVoices();
    void play(const AudioVoice& voice);
    [[nodiscard]] int freeChannel();
    [[nodiscard]] Mix_Chunk* samplesOf(const std::shared_ptr<const AudioClip>& clip);

    SdlSubsystem m_audio;
    std::vector<AudioVoice> m_voices;
    std::vector<Channel> m_channels;
    OrderedMap<int, Samples> m_samples;
};

} // namespace zel::desktop
