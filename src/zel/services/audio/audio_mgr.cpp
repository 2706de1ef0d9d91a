/*
 * Plays music on one source, tracks the playing sound effects, and keeps their volumes in
 * engine-local state and in the stored settings. `awake` makes the players, which the music
 * methods need, and `start` registers for the screen events and loads the volumes. From then on
 * `update` applies the music volume and retires finished effects. Hiding the screen sets a flag
 * that holds the music at volume 0 until the screen is shown again.
 */
#include "zel/services/audio/audio_mgr.h"

#include "zel/platform/audio/audio_clip.h"
#include "zel/platform/audio/audio_source.h"
#include "zel/platform/engine/engine_local.h"
#include "zel/platform/storage/settings_store.h"
#include "zel/services/events/event_mgr.h"
#include "zel/services/log/log_util.h"
#include "zel/services/resources/resource_mgr.h"
#include "zel/services/scene/persistent_manager.h"

namespace zel {
namespace {

constexpr std::string_view kMusicSetting = "musicSetting";
constexpr std::string_view kSoundSetting = "soundSetting";

// The volumes live outside the component, so they are not lost when it is destroyed.
struct AudioState {
    Ref<AudioMgr> instance;
    float musicVolume = 1.0F;
    float acousticsVolume = 1.0F;
};

EngineLocal<AudioState> state;

// Turns a standard exception of the step into a log entry, so that the caller goes on with its
// next step.
template <class Step>
void logErrorOf(std::string_view pattern, const Step& step) {
    try {
        step();
    } catch (const std::exception& error) {
        EngineLog::error(formatText(pattern, error.what()));
    }
}

} // namespace

AudioMgr& AudioMgr::Instance() {
    return persistentManager(state->instance, "AudioMgr");
}

bool AudioMgr::HasInstance() {
    return static_cast<bool>(state->instance);
}

void AudioMgr::StopAllIfExists() {
    if (HasInstance()) {
        logErrorOf("AudioMgr StopAllIfExists Error: {0}", [] { Instance().stopAll(); });
    }
}

float& AudioMgr::musicVolume() {
    return state->musicVolume;
}

float& AudioMgr::acousticsVolume() {
    return state->acousticsVolume;
}

void AudioMgr::awake() {
    // A second manager gives way to the registered one and returns before it makes players of its
    // own.
    if (HasInstance() && state->instance.get() != this) {
        // Disabled, so that it does not start in the frame that it has left.
        enabled(false);
        sceneObject().destroy();
        return;
    }
    m_musicPlayer = SceneObject::create("MusicPlayer", transform())->addComponent<AudioSource>();
    m_acousticsPlayer = SceneObject::create("AcousticsPlayer", transform());
}

void AudioMgr::start() {
    EventMgr& events = EventMgr::Instance();
    events.addEventListener<FrameEvents::ScreenHide>({this, &AudioMgr::onScreenHide});
    events.addEventListener<FrameEvents::ScreenShow>({this, &AudioMgr::onScreenShow});
    // Replaces what the shared volumes held before, with 1.0 where nothing is stored.
    musicVolume() = SettingsStore::getFloat(kMusicSetting, 1.0F);
    acousticsVolume() = SettingsStore::getFloat(kSoundSetting, 1.0F);
}

void AudioMgr::update() {
    // Applied at every update, so a value written through the reference from `musicVolume` takes
    // effect without a further call.
    m_musicPlayer->volume(m_isBackend ? 0.0F : musicVolume());
    // Runs from the end, so that an entry can leave the list without shifting those still to be
    // visited. Three entries are taken as 2, 1, 0, and an empty list gives no pass.
    for (std::size_t index = m_acousticsPlayingList.size(); index-- > 0;) {
        if (!m_acousticsPlayingList[index]->isPlaying()) {
            retire(m_acousticsPlayingList[index]);
        }
    }
}

void AudioMgr::onDestroy() {
    EventMgr& events = EventMgr::Instance();
    // Names the same pairs of object and method as `start`, so that the events stop calling this
    // object.
    events.removeEventListener<FrameEvents::ScreenHide>({this, &AudioMgr::onScreenHide});
    events.removeEventListener<FrameEvents::ScreenShow>({this, &AudioMgr::onScreenShow});
}

void AudioMgr::onScreenHide(const FrameEvents::ScreenHide&) {
    LogUtil::Log("Audio pause method");
    // `exchange` returns the earlier flag, so a repeated hide only logs and does not mute again.
    if (!std::exchange(m_isBackend, true)) {
        pauseMusic();
        muteAllAcoustics();
    }
}

void AudioMgr::onScreenShow(const FrameEvents::ScreenShow&) {
    LogUtil::Log("Audio recovery method");
    if (std::exchange(m_isBackend, false)) {
        resumeMusic();
        resumeAllAcoustics();
    }
}

void AudioMgr::setMusciVolume(float volume) {
    musicVolume() = volume;
    m_musicPlayer->volume(volume);
    SettingsStore::setFloat(kMusicSetting, volume);
}

void AudioMgr::setAcousticsVolume(float volume) {
    acousticsVolume() = volume;
    if (m_isBackend) {
        return;
    }
    for (const Player& player : m_acousticsPlayingList) {
        // The factor keeps the effects in proportion: a volume of 0.5 and a factor of 0.5 give
        // 0.25.
        player->volume(volume * player->fixedVolume);
    }
    SettingsStore::setFloat(kSoundSetting, volume);
}

void AudioMgr::playMusic(std::string_view resPath, bool isLoop, float delayTime) {
    LogUtil::Log(std::string("playMusic:").append(resPath));
    const auto clip = ResourceMgr::Instance().loadAudioClip(resPath);
    // Returning here leaves the current music and its settings as they were.
    if (!clip) {
        LogUtil::LogError("playMusic clip is null path = {0}", resPath);
        return;
    }
    m_musicPlayer->clip(clip);
    m_musicPlayer->volume(musicVolume());
    m_musicPlayer->loop(isLoop);
    if (!m_isBackend) {
        m_musicPlayer->playDelayed(delayTime);
    }
}

void AudioMgr::stopMusic() {
    m_musicPlayer->stop();
}

void AudioMgr::pauseMusic() {
    // Only silences the source, which runs on, so the music has moved ahead by the time it is
    // heard again.
    m_musicPlayer->volume(0.0F);
}

void AudioMgr::resumeMusic() {
    m_musicPlayer->volume(musicVolume());
}

void AudioMgr::stopAll() {
    // Each step is guarded on its own, so a failure to stop the music does not keep the effects
    // playing.
    logErrorOf("stopMusic error: {0}", [this] { stopMusic(); });
    logErrorOf("stopAllAcoustics error: {0}", [this] { stopAllAcoustics(); });
}

} // namespace zel
