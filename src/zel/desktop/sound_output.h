#pragma once

#include <memory>

namespace zel::desktop {

class Mixer;

/// Plays the engine's audio sources on the sound card. There is one at a time.
class SoundOutput {
public:
    /// Without a sound device it logs a warning and stays silent.
    SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;
    ~SoundOutput();

    [[nodiscard]] bool hasDevice() const { return m_mixer != nullptr; }

    /// After each frame: starts, stops and adjusts sounds to match the running engine's.
    void update();

private:
    std::unique_ptr<Mixer> m_mixer;
};

} // namespace zel::desktop
