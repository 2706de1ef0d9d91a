/*
 * Each update takes a fresh list of the engine's voices and makes the SDL_mixer channels agree
 * with it. Channels whose voice has gone are halted first, then each listed voice is started or
 * adjusted on its own channel. The index in `m_channels` is also the SDL_mixer channel number, so
 * the two must grow together. Decoded clips are cached by instance id and dropped once the clip
 * itself is gone.
 */
#include "zel/desktop/mixer.h"

#include "zel/base/format.h"
#include "zel/base/numbers.h"
#include "zel/platform/audio/audio_clip.h"
#include "zel/platform/engine/engine_log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace zel::desktop {
namespace {

constexpr const char* kNoDevice = "There is no sound device, so nothing will be heard";
constexpr int kFramesPerSecond = 44'100;
constexpr int kStereo = 2;
// At 44,100 frames a second this is about 12 ms of sound, which bounds how soon a new voice can be
// heard.
constexpr int kBufferFrames = 512;
// The loop count of `Mix_PlayChannel` is the number of repeats, so 0 plays once and -1 never ends.
constexpr int kForever = -1;

std::shared_ptr<Mix_Chunk> decode(const AudioClip& clip) {
    const ByteView file = clip.fileBytes();
    // The last argument makes SDL_mixer close the reader, whether or not decoding succeeds.
    Mix_Chunk* const chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), countOf(file)), 1);
    if (chunk == nullptr) {
        EngineLog::warning(
            formatText("The sound \"{0}\" cannot be played ({1}).", clip.name(), Mix_GetError()));
    }
    return {chunk, &Mix_FreeChunk};
}

} // namespace

// If opening fails, the destructor does not run, but `m_audio` is already built and still shuts
// its subsystem down.
Mixer::Mixer() : m_audio(SDL_INIT_AUDIO, kNoDevice) {
    if (Mix_OpenAudio(kFramesPerSecond, AUDIO_S16SYS, kStereo, kBufferFrames) != 0) {
        throwSdlError(kNoDevice);
    }
}

Mixer::~Mixer() {
    // Chunks have to be freed while the mixer is open. `m_audio` is a member, so SDL's audio part
    // goes last, after this body.
    m_samples.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

bool Mixer::Channel::carries(const AudioVoice& voice) const {
    return playId == voice.playId && clipId == voice.clip->instanceId();
}

void Mixer::update() {
    AudioSource::collectVoices(m_voices);
    // Stopping comes before playing so that channels freed here can be reused in the same update.
    stopEndedVoices();
    for (const AudioVoice& voice : m_voices) {
        play(voice);
    }
    // The voices hold their clips, so the list is emptied before the samples are checked for
    // expired ones.
    m_voices.clear();
    for (const auto& [clipId, samples] : m_samples) {
        if (samples.clip.expired()) {
            m_samples.erase(int{clipId});
        }
    }
}

void Mixer::stopEndedVoices() {
    for (int index = 0; index < countOf(m_channels); ++index) {
        Channel& channel = m_channels[index];
        const auto isCarried = [&](const AudioVoice& voice) { return channel.carries(voice); };
        if (channel.playId != 0 && std::ranges::none_of(m_voices, isCarried)) {
            Mix_HaltChannel(index);
            channel = {};
        }
    }
}

void Mixer::play(const AudioVoice& voice) {
    Mix_Chunk* const samples = samplesOf(voice.clip);
    if (samples == nullptr) {
        return;
    }
    const auto carrier = std::ranges::find_if(
        m_channels, [&](const Channel& channel) { return channel.carries(voice); });
    const bool isNew = carrier == m_channels.end();
    const int index = isNew ? freeChannel() : static_cast<int>(carrier - m_channels.begin());
    // Set on every update, so a playing voice follows its volume: 0.5 of the maximum of 128 gives
    // 64. A one-shot that has run out keeps its channel until its voice goes, which stops it from
    // being started again.
    Mix_Volume(index, roundToInt(voice.volume * MIX_MAX_VOLUME));
    // A voice that was told to loop after it began goes round once its first pass has ended.
    if (isNew || (voice.loop && Mix_Playing(index) == 0)) {
        Mix_PlayChannel(index, samples, voice.loop ? kForever : 0);
        m_channels[index] = {voice.playId, voice.clip->instanceId()};
    }
}

int Mixer::freeChannel() {
    const auto unused = std::ranges::find(m_channels, 0U, &Channel::playId);
    // Taken before the vector grows, as growth invalidates the iterator. With three busy channels
    // it is 3, the index of the one about to be added.
    const int index = static_cast<int>(unused - m_channels.begin());
    if (unused == m_channels.end()) {
        m_channels.emplace_back();
        Mix_AllocateChannels(countOf(m_channels));
    }
    return index;
}

// A clip that fails to decode is stored with a null chunk, so it is neither decoded nor warned
// about again on later updates.
Mix_Chunk* Mixer::samplesOf(const std::shared_ptr<const AudioClip>& clip) {
    const Samples* const known = m_samples.find(clip->instanceId());
    return (known != nullptr ? *known : m_samples.set(clip->instanceId(), {clip, decode(*clip)}))
        .chunk.get();
}

} // namespace zel::desktop
