/*
 * Plays, silences and stops sound effects through shared `AcousticsPlayer` handles. A battle play
 * passes its cooldown test and goes on to `playAcoustics`, which restarts a queued handle or wraps
 * a pooled source in a new one and enters it in the lists. `retire` undoes this and hands the
 * source back to the pool that `takeSource` draws on. Interface sounds share the playing list, but
 * stay tied to their source through a map of their own.
 */
#include "zel/base/numbers.h"
#include "zel/platform/audio/audio_clip.h"
#include "zel/platform/audio/audio_source.h"
#include "zel/platform/engine/time.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/services/audio/audio_mgr.h"
#include "zel/services/log/log_util.h"
#include "zel/services/resources/resource_mgr.h"

namespace zel {
namespace {

constexpr float kDefaultCooldownSeconds = 0.1F;

template <class Item>
Item takeOldest(std::vector<Item>& queue) {
    Item oldest = std::move(queue.front());
    queue.erase(queue.begin());
    return oldest;
}

} // namespace

AudioMgr::Player AudioMgr::playAcoustics(std::string_view resPath, float delayTime) {
    return playAcoustics(resPath, /*isLoop=*/false, delayTime, 1.0F);
}

AudioMgr::Player AudioMgr::playAcoustics(std::string_view resPath, bool isLoop, float delayTime,
                                         float volume) {
    // The limit is tested before the restart below, so with 30 handles in the list even a path
    // with an effect to restart is refused. Interface sounds are in that list too and take up
    // places.
    if (resPath.empty() || countOf(m_acousticsPlayingList) >= MAX_PLAYING_ACOUSTICS) {
        return nullptr;
    }
    if (Players* const queue = m_acousticsPlayingMap.find(resPath);
        queue != nullptr && countOf(*queue) >= MAX_SAME_ACOUSTICS) {
        // The restarted handle leaves the queue but stays in the playing list. With a, b and c
        // queued, a fourth request restarts a and leaves b and c; a fifth then finds only two and
        // starts a new effect.
        Player oldest = takeOldest(*queue);
        oldest->play(effectVolume(volume), isLoop, delayTime);
        return oldest;
    }

    const auto clip = ResourceMgr::Instance().loadAudioClip(resPath);
    if (!clip) {
        LogUtil::LogError("playAcoustics clip is null path = {0}", resPath);
        return nullptr;
    }
    AudioSource& source = takeSource();
    source.clip(clip);
    Player player = addPlayer(resPath, source, volume);
    player->play(effectVolume(volume), isLoop, delayTime);
    m_acousticsPlayingMap[resPath].push_back(player);
    if (isLoop) {
        m_acousticsLoopList.push_back(player);
    }
    return player;
}

AudioMgr::Player AudioMgr::playBattleAcoustics(std::string_view resPath, bool isLoop,
                                               float delayTime, float volume, float cdTime) {
    const float* const stamp = m_acousticsCooldownMap.find(resPath);
    if (resPath.empty() || (stamp != nullptr && Time::time() - *stamp < cdTime)) {
        return nullptr;
    }
    Player player = playAcoustics(resPath, isLoop, delayTime, volume);
    // Set even if `playAcoustics` gave null, for instance at the limit, so the cooldown runs from
    // the request and not from a sound that was heard.
    m_acousticsCooldownMap.set(resPath, Time::time());
    return player;
}

AudioMgr::Player AudioMgr::playBattleAcoustics(std::string_view resPath, float delayTime) {
    return playAndStamp(resPath, /*isLoop=*/false, delayTime, 1.0F, kDefaultCooldownSeconds);
}

AudioMgr::Player AudioMgr::playBattleAcoustics(const AcousticsConfig& config) {
    return playAndStamp(config.readPath(m_variantPath), config.loop, config.delay, config.volume,
                        config.cdTime);
}

AudioMgr::Player AudioMgr::playBattleAcoustics(const AcousticsConfig* config) {
    return config != nullptr ? playBattleAcoustics(*config) : nullptr;
}

AudioMgr::Player AudioMgr::playBattleAcoustics(const std::optional<AcousticsConfig>& config) {
    return config ? playBattleAcoustics(*config) : nullptr;
}

// With a cooldown of 0.1 and requests at 0, 0.06 and 0.12 seconds, the second is refused but moves
// the stamp to 0.06, so the third comes too early as well. The five-argument `playBattleAcoustics`
// alone would have let the third through.
AudioMgr::Player AudioMgr::playAndStamp(std::string_view resPath, bool isLoop, float delayTime,
                                        float volume, float cdTime) {
    Player player = playBattleAcoustics(resPath, isLoop, delayTime, volume, cdTime);
    if (!resPath.empty()) {
        m_acousticsCooldownMap.set(resPath, Time::time());
    }
    return player;
}

void AudioMgr::playUIAcoustics(std::string_view resPath, bool isLoop, float delayTime,
                               float volume) {
    if (resPath.empty()) {
        return;
    }
    // The entry made by the first request serves the later ones, which need neither a clip nor a
    // new source.
    if (!m_uiAcousticsPlayingMap.contains(resPath)) {
        const auto clip = ResourceMgr::Instance().loadAudioClip(resPath);
        AudioSource& source = createSource();
        source.clip(clip);
        m_uiAcousticsPlayingMap.set(resPath, addPlayer(resPath, source, volume));
    }
    m_uiAcousticsPlayingMap.at(resPath)->play(effectVolume(volume), isLoop, delayTime);
}

// The sounds are turned down, not stopped, since `resumeLoopAcoustics` skips a handle that no
// longer plays.
void AudioMgr::pauseLoopAcoustics() {
    for (const Player& player : m_acousticsLoopList) {
        if (player->isPlaying()) {
            player->volume(0.0F);
        }
    }
}

void AudioMgr::resumeLoopAcoustics() {
    for (const Player& player : m_acousticsLoopList) {
        if (player->isPlaying()) {
            player->volume(acousticsVolume() * player->fixedVolume);
        }
    }
}

void AudioMgr::muteAllAcoustics() {
    for (const Player& player : m_acousticsPlayingList) {
        player->volume(0.0F);
    }
}

void AudioMgr::resumeAllAcoustics() {
    for (const Player& player : m_acousticsPlayingList) {
        if (m_isBackend || player->isPlaying()) {
            player->volume(effectVolume(player->fixedVolume));
        }
    }
}

void AudioMgr::stopAcoustics(AcousticsPlayer& player) {
    player.stop();
    if (player.audioSource() && player.audioSource()->loop()) {
        std::erase_if(m_acousticsLoopList,
                      [&](const Player& looping) { return looping.get() == &player; });
    }
}

void AudioMgr::stopAcoustics(std::string_view resPath) {
    if (const Player interfaceSound = m_uiAcousticsPlayingMap.valueOr(resPath)) {
        interfaceSound->stop();
    }
    if (const Players* const queue = m_acousticsPlayingMap.find(resPath)) {
        // `retire` takes the front handle out of this queue, which ends the loop. The interface
        // sound above is only stopped, and stays in its map for the next request.
        while (!queue->empty()) {
            retire(queue->front());
        }
    }
}

void AudioMgr::stopAcoustics(const AcousticsConfig& config) {
    stopAcoustics(config.readPath(m_variantPath));
}

void AudioMgr::stopAcoustics(const AcousticsConfig* config) {
    if (config != nullptr) {
        stopAcoustics(*config);
    }
}

void AudioMgr::stopAllAcoustics() {
    while (!m_acousticsPlayingList.empty()) {
        retire(m_acousticsPlayingList.front());
    }
}

// An effects volume of 0.5 and a factor of 0.8 give 0.4, or 0 in the background.
float AudioMgr::effectVolume(float factor) const {
    return m_isBackend ? 0.0F : acousticsVolume() * factor;
}

AudioSource& AudioMgr::createSource() {
    const Ref<SceneObject> object = SceneObject::create({}, m_acousticsPlayer->transform());
    object->name(formatText("AcousticsPlayer-{0}", object->instanceId()));
    return *object->addComponent<AudioSource>();
}

AudioSource& AudioMgr::takeSource() {
    // Null entries are dropped on the way to the first usable source.
    while (!m_acousticsQueue.empty()) {
        if (const Ref<AudioSource> idle = takeOldest(m_acousticsQueue)) {
            return *idle;
        }
    }
    return createSource();
}

AudioMgr::Player AudioMgr::addPlayer(std::string_view resPath, AudioSource& source, float volume) {
    auto player = std::make_shared<AcousticsPlayer>(resPath, source);
    // The factor is stored without the effects volume, so the resume functions can multiply it by
    // the setting that holds then.
    player->fixedVolume = volume;
    player->stopAcoustics = {
        this, static_cast<void (AudioMgr::*)(AcousticsPlayer&)>(&AudioMgr::stopAcoustics)};
    return m_acousticsPlayingList.emplace_back(std::move(player));
}

// Taken by value, since callers pass an element of the very lists that are erased from here; the
// copy keeps the handle alive to the end.
void AudioMgr::retire(Player player) {
    player->stop();
    std::erase(m_acousticsPlayingList, player);
    std::erase(m_acousticsLoopList, player);
    if (Players* const queue = m_acousticsPlayingMap.find(player->resPath)) {
        std::erase(*queue, player);
    }
    if (m_uiAcousticsPlayingMap.valueOr(player->resPath) != player) {
        // The handle loses the source as it is pooled, so a caller who still holds it does not
        // reach the effect that uses the source next.
        m_acousticsQueue.push_back(std::exchange(player->m_source, nullptr));
    }
}

} // namespace zel
