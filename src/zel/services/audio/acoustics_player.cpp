/*
 * Passes the calls for one sound on to its audio source while the handle still refers to one.
 * Without a source, commands do nothing and the playing state and volume read as false and 0. The
 * clip is held separately, so its name and length stay readable afterwards.
 */
#include "zel/services/audio/acoustics_player.h"

#include "zel/platform/audio/audio_clip.h"
#include "zel/platform/audio/audio_source.h"

namespace zel {

// The clip is taken from the source here, so the source must have it before the handle is made.
AcousticsPlayer::AcousticsPlayer(std::string_view path, AudioSource& source)
    : resPath(path), m_source(source), m_clip(source.clip()) {}

bool AcousticsPlayer::isPlaying() const {
    return m_source && m_source->isPlaying();
}

std::string_view AcousticsPlayer::audioName() const {
    return m_clip ? m_clip->name() : std::string_view();
}

float AcousticsPlayer::clipTime() const {
    return m_clip ? m_clip->length() : 0.0F;
}

float AcousticsPlayer::volume() const {
    return m_source ? m_source->volume() : 0.0F;
}

void AcousticsPlayer::volume(float volume) {
    if (m_source) {
        m_source->volume(volume);
    }
}

void AcousticsPlayer::play(float sourceVolume, bool isLoop, float delayTime) {
    if (m_source) {
        // Set before the start, so that the sound does not begin with the source's earlier volume
        // and loop.
        m_source->volume(sourceVolume);
        m_source->loop(isLoop);
        m_source->playDelayed(delayTime);
    }
}

void AcousticsPlayer::stop() {
    if (m_source) {
        m_source->stop();
    }
}

} // namespace zel
