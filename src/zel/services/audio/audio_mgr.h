#pragma once

#include "zel/base/ordered_map.h"
#include "zel/platform/scene/component.h"
#include "zel/services/audio/acoustics_config.h"
#include "zel/services/audio/acoustics_player.h"
#include "zel/services/events/frame_events.h"

#include <optional>
#include <vector>

namespace zel {

/// Music on one source, and sound effects ("acoustics") on pooled ones. All of it is silent while
/// the application is in the background. Times are seconds, and a `volume` argument of a play is a
/// factor on the effects volume.
class AudioMgr final : public Component {
public:
    /// Null when nothing was played: an empty path, the limit, a cooldown or a missing clip.
    using Player = std::shared_ptr<AcousticsPlayer>;

    static constexpr int MAX_PLAYING_ACOUSTICS = 30;
    static constexpr int MAX_SAME_ACOUSTICS = 3;

    [[nodiscard]] static AudioMgr& Instance();
    [[nodiscard]] static bool HasInstance();
    static void StopAllIfExists();

    // Both are 1 until the manager's first frame reads them from the local settings.
    [[nodiscard]] static float& musicVolume();
    [[nodiscard]] static float& acousticsVolume();
    [[nodiscard]] float getMusicVolume() const { return musicVolume(); }
    [[nodiscard]] float getAcousticsVolume() const { return acousticsVolume(); }

    void setMusciVolume(float volume);

    /// In the background the value is neither applied nor stored.
    void setAcousticsVolume(float volume);

    void playMusic(std::string_view resPath, bool isLoop, float delayTime);
    void stopMusic();

    // Each holds only until the next frame.
    void pauseMusic();
    void resumeMusic();

    /// With `MAX_SAME_ACOUSTICS` effects of the path queued, this restarts the oldest instead,
    /// which thereby leaves the path's queue.
    Player playAcoustics(std::string_view resPath, bool isLoop, float delayTime, float volume);
    Player playAcoustics(std::string_view resPath, float delayTime);

    /// Refused within `cdTime` of the last request of the path that got through.
    Player playBattleAcoustics(std::string_view resPath, bool isLoop, float delayTime, float volume,
                               float cdTime);

    // In these forms a refused request starts the cooldown anew, so a sound that is asked for
    // without a pause plays only once. A refusal allocates nothing.
    Player playBattleAcoustics(std::string_view resPath, float delayTime);
    Player playBattleAcoustics(const AcousticsConfig& config);
    Player playBattleAcoustics(const AcousticsConfig* config);
    Player playBattleAcoustics(const std::optional<AcousticsConfig>& config);

    /// An interface sound keeps one source for its path, and knows no limit.
    void playUIAcoustics(std::string_view resPath, bool isLoop, float delayTime, float volume);

    void pauseLoopAcoustics();
    void resumeLoopAcoustics();
    void muteAllAcoustics();
    void resumeAllAcoustics();

    /// The effect counts towards the limit until the next frame.
    void stopAcoustics(AcousticsPlayer& player);

    /// Stops the path's queued effects and its interface sound.
    void stopAcoustics(std::string_view resPath);
    void stopAcoustics(const AcousticsConfig& config);
    void stopAcoustics(const AcousticsConfig* config);
    void stopAllAcoustics();

    /// Stops music and effects; an error is logged instead of thrown.
    void stopAll();

private:
    using Players = std::vector<Player>;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    void onScreenHide(const FrameEvents::ScreenHide&);
    void onScreenShow(const FrameEvents::ScreenShow&);

    [[nodiscard]] float effectVolume(float factor) const;
    [[nodiscard]] AudioSource& createSource();
    [[nodiscard]] AudioSource& takeSource();
    [[nodiscard]] Player addPlayer(std::string_view resPath, AudioSource& source, float volume);
    Player playAndStamp(std::string_view resPath, bool isLoop, float delayTime, float volume,
                        float cdTime);

    /// Takes the handle out of every list. Unless it is an interface sound, its source is pooled.
    void retire(Player player);

    Ref<AudioSource> m_musicPlayer;
    Ref<SceneObject> m_acousticsPlayer;
    std::vector<Ref<AudioSource>> m_acousticsQueue;

    /// The effects of each path, oldest first. An emptied queue is kept for its memory.
    OrderedMap<std::string, Players> m_acousticsPlayingMap;
    Players m_acousticsPlayingList;
    Players m_acousticsLoopList;
    OrderedMap<std::string, Player> m_uiAcousticsPlayingMap;
    OrderedMap<std::string, float> m_acousticsCooldownMap;
    std::string m_variantPath;
    bool m_isBackend = false;
};

} // namespace zel
