/*
 * Owns the mixer when a sound device could be opened; otherwise the pointer stays null and updates
 * do nothing.
 */
#include "zel/desktop/sound_output.h"

#include "zel/desktop/device_error.h"
#include "zel/desktop/mixer.h"
#include "zel/platform/engine/engine_log.h"

namespace zel::desktop {

SoundOutput::SoundOutput() {
    try {
        m_mixer = std::make_unique<Mixer>();
    } catch (const DeviceError& error) {
        EngineLog::warning(error.what());
    }
}

// Defined here because the header only declares `Mixer`, and `unique_ptr` needs the whole type to
// delete it.
SoundOutput::~SoundOutput() = default;

void SoundOutput::update() {
    if (m_mixer) {
        m_mixer->update();
    }
}

} // namespace zel::desktop
