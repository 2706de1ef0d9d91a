/*
 * Plays clips by keeping time alone: a source stores when it started, and its position is the
 * unscaled clock minus that moment. Started sources stand in a shared set, from which a sound
 * output collects its voices. A source stays in the set while its play id is not 0, even after its
 * clip has run out.
 */
#include "zel/platform/audio/audio_source.h"

#include "zel/base/math.h"
#include "zel/base/numbers.h"
#include "zel/base/ordered_set.h"
#include "zel/platform/audio/audio_clip.h"
#include "zel/platform/engine/engine_local.h"
#include "zel/platform/engine/time.h"

#include <cmath>

namespace zel {
namespace {

struct Playback {
    /// Those that were started and not stopped since; their clips may have ended.
    OrderedSet<const AudioSource*> started;
    std::uint64_t lastPlayId = 0;
};

EngineLocal<Playback> playback;

double now() {
    return toDouble(Time::unscaledTime());
}

} // namespace

void AudioSource::collectVoices(std::vector<AudioVoice>& voices) {
    voices.clear();
    for (const AudioSource* const source : playback->started) {
        if (source->isPlaying() && source->position() >= 0.0) {
            voices.push_back({source->m_playId, source->m_clip, source->m_volume,
                              source->m_isLooping, toFloat(source->position())});
        }
    }
}

void AudioSource::clip(std::shared_ptr<const AudioClip> clip) {
    // Must come first: with a play id left over, isPlaying() would read the length of a clip that
    // may now be null.
    stop();
    m_clip = std::move(clip);
}

void AudioSource::volume(float volume) {
    // The comparison is false for NaN, which therefore becomes 0 instead of reaching the clamp.
    m_volume = volume > 0.0F ? math::clamp01(volume) : 0.0F;
}

void AudioSource::loop(bool isLooping) {
    // A play that has run out is closed first, or turning the loop on would make it sound again.
    if (!isPlaying()) {
        stop();
    } else if (m_isLooping) {
        // Moves the start to that of the present pass. After 7 s of a looping 3 s clip the
        // position is 1 s, so 2 s remain; with the old start, 7 s would already be past the end.
        m_startTime = now() - position();
    }
    m_isLooping = isLooping;
}

void AudioSource::playDelayed(float seconds) {
    stop();
    if (m_clip && isActiveAndEnabled()) {
        m_playId = ++playback->lastPlayId;
        m_startTime = now() + (seconds > 0.0F ? toDouble(seconds) : 0.0);
        playback->started.insert(this);
    }
}

void AudioSource::stop() {
    if (std::exchange(m_playId, 0) != 0) {
        playback->started.erase(this);
    }
}

bool AudioSource::isPlaying() const {
    return m_playId != 0 && position() < toDouble(m_clip->length());
}

double AudioSource::position() const {
    const double elapsed = now() - m_startTime;
    const double length = toDouble(m_clip->length());
    // A delay's negative time must not wrap, and fmod by a length of 0 would give NaN.
    return m_isLooping && elapsed > 0.0 && length > 0.0 ? std::fmod(elapsed, length) : elapsed;
}

} // namespace zel
