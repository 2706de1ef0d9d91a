/*
 * Plays silent clips through AudioMgr and reads back which voices can be heard and how loud they
 * are. Handles returned by the manager stand for pooled audio sources, so many of the tests check
 * who owns a source after a sound ends, is stopped or is restarted. Finished or stopped sounds may
 * need a frame to be retired, which makes the engine steps between the calls part of what is
 * tested. Volumes and the background state belong to the manager and act on all its sounds
 * together.
 */
#include "zel/services/audio/audio_mgr.h"

#include "zel/platform/audio/audio_clip.h"
#include "zel/platform/audio/audio_source.h"
#include "zel/platform/engine/random.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/storage/settings_store.h"
#include "zel/services/events/event_mgr.h"
#include "zel/services/log/log_util.h"

#include "support/memory_resources.h"
#include "support/test_engine.h"
#include "support/test_wav.h"

#include <gmock/gmock.h>

namespace zel {
namespace {

using namespace testing;

constexpr std::string_view kShot = "Assets/shot.wav";
constexpr std::string_view kLaser = "Assets/laser.wav";
constexpr std::string_view kClick = "Assets/click.wav";

class Audio : public Test {
protected:
    // Each clip lasts one second, so engine.step(1.0F) plays it to its end. The final step lets
    // the manager start before a test uses it.
    Audio() {
        for (const std::string_view path : {kShot, kLaser, kClick}) {
            test::addAsset(path, test::silentWav(1.0F));
        }
        engine.step();
    }

    /// What can be heard, oldest first: "shot 0.5".
    static std::vector<std::string> heard() {
        std::vector<AudioVoice> voices;
        AudioSource::collectVoices(voices);
        std::vector<std::string> texts;
        for (const AudioVoice& voice : voices) {
            texts.push_back(formatText("{0} {1}", voice.clip->name(), voice.volume));
        }
        return texts;
    }

    // Counts the children that carry sources, whether they are playing or waiting in the pool, so
    // reuse shows as a number that does not grow.
    static int sourceCount() {
        return SceneObject::find("AudioMgr/AcousticsPlayer")->transform().childCount();
    }

    // Must stay above the manager reference, whose initialiser needs a running engine.
    test::TestEngine engine;
    AudioMgr& audio = AudioMgr::Instance();
};

TEST_F(Audio, RestartsTheOldestOfThreeWhichThenLeavesItsQueue) {
    std::vector<AudioMgr::Player> players;
    for (int play = 0; play < 6; ++play) {
        // The first three plays get handles of their own. The fourth restarts handle 0, which then
        // leaves the queue, so the fifth gets a new handle and the sixth restarts handle 1.
        players.push_back(audio.playAcoustics(kShot, 0.0F));
    }
    EXPECT_EQ(players[3], players[0]);
    EXPECT_THAT(std::span(players).first(4), Not(Contains(players[4])));
    EXPECT_EQ(players[5], players[1]);
    // Stops what is still in the queue, the third and fifth handles. The two that were restarted
    // have left it and play on.
    audio.stopAcoustics(kShot);
    EXPECT_TRUE(players[0]->isPlaying() && players[1]->isPlaying());
    EXPECT_THAT(heard(), SizeIs(2));
}

TEST_F(Audio, RefusesEffectsBeyondTheLimitUntilOneIsRetired) {
    audio.playUIAcoustics(kClick, false, 0.0F, 1.0F);
    AudioMgr::Player last;
    // Ends when the manager refuses with a null handle. The interface sound above counts towards
    // the limit, as the number of voices shows.
    while (const AudioMgr::Player player = audio.playAcoustics(kShot, 0.0F)) {
        last = player;
    }
    EXPECT_THAT(heard(), SizeIs(AudioMgr::MAX_PLAYING_ACOUSTICS));
    // Stopping alone does not free the place: the next request is still refused, and the handle is
    // retired in the step after it.
    last->stopAcoustics(*last);
    EXPECT_EQ(audio.playAcoustics(kLaser, 0.0F), nullptr);
    engine.step();
    EXPECT_NE(audio.playAcoustics(kLaser, 0.0F), nullptr);
    EXPECT_EQ(sourceCount(), AudioMgr::MAX_PLAYING_ACOUSTICS);
}

TEST_F(Audio, RetiresTheFinishedHandleItselfSoNoSourceHasTwoOwners) {
    const auto looping = audio.playAcoustics(kShot, true, 0.0F, 1.0F);
    audio.playAcoustics(kShot, 0.0F);
    // Ends the second shot but not the looping one, which is older. The laser then takes over the
    // source that became free.
    engine.step(1.0F);
    const auto laser = audio.playAcoustics(kLaser, 0.0F);
    // Had the older handle been retired in place of the finished one, this would silence the laser
    // through its source and leave the loop running.
    audio.stopAcoustics(kShot);
    EXPECT_FALSE(looping->isPlaying());
    EXPECT_THAT(heard(), ElementsAre("laser 1"));
}

TEST_F(Audio, AHandleGoesInertOnceItsSourceIsPooled) {
    // Three ways for a source to return to the pool. After a stop through the handle itself it
    // takes a frame, after the other two it is there at once.
    const std::vector<Action<AcousticsPlayer&>> endings{
        [&](AcousticsPlayer& player) {
            player.stopAcoustics(player);
            engine.step();
        },
        [&](AcousticsPlayer&) { audio.stopAcoustics(AcousticsConfig(kLaser)); },
        [&](AcousticsPlayer&) { AudioMgr::StopAllIfExists(); }};
    for (const auto& end : endings) {
        const auto old = audio.playAcoustics(kLaser, true, 0.0F, 1.0F);
        end(*old);
        // Reuses the source of the old handle, as the count of 1 below shows. Whatever the old
        // handle still does must not reach this sound, and neither may the pause meant for loops.
        audio.playAcoustics(kShot, false, 0.0F, 0.5F);
        old->volume(0.25F);
        old->stopAcoustics(*old);
        audio.pauseLoopAcoustics();
        EXPECT_THAT(heard(), ElementsAre("shot 0.5"));
        // Name and length outlast the source, since the handle can still be asked for them after
        // it was pooled.
        EXPECT_EQ(old->audioName(), "laser");
        EXPECT_EQ(old->clipTime(), 1.0F);
        EXPECT_EQ(sourceCount(), 1);
        audio.stopAllAcoustics();
    }

    // A source without a clip must give an empty name and a length of zero.
    const AcousticsPlayer silent("", *SceneObject::create()->addComponent<AudioSource>());
    EXPECT_EQ(silent.audioName(), "");
    EXPECT_EQ(silent.clipTime(), 0.0F);
}

TEST_F(Audio, OnlyTheFiveArgumentFormRepeatsASoundThatIsAskedForTooOften) {
    const AcousticsConfig config(kClick);
    std::array<int, 3> plays{};
    // Eight requests 0.0625 s apart. With an interval of 0.125 s every second one plays, at 0,
    // 0.125, 0.25 and 0.375 s, which makes four. The other two forms play once and refuse the
    // rest.
    for (int request = 0; request < 8; ++request) {
        plays[0] += audio.playBattleAcoustics(kShot, false, 0.0F, 1.0F, 0.125F) ? 1 : 0;
        plays[1] += audio.playBattleAcoustics(kLaser, 0.0F) ? 1 : 0;
        plays[2] += audio.playBattleAcoustics(config) ? 1 : 0;
        engine.step(0.0625F);
    }
    EXPECT_THAT(plays, ElementsAre(4, 1, 1));
    // It is now 0.5625 s since the config was played, and it plays again; at 0.4375 s it was still
    // refused.
    engine.step(0.0625F);
    EXPECT_NE(audio.playBattleAcoustics(config), nullptr);
    EXPECT_EQ(audio.playBattleAcoustics(nullptr), nullptr);
}

TEST_F(Audio, AnInterfaceSoundKeepsItsOwnSource) {
    audio.playUIAcoustics(kClick, false, 0.0F, 1.0F);
    audio.playAcoustics(kClick, 0.0F);
    audio.stopAllAcoustics();
    audio.playAcoustics(kShot, 0.0F);
    audio.playUIAcoustics(kClick, false, 0.0F, 1.0F);
    // Replaces the interface sound just started instead of adding a voice, so one click at 0.5
    // remains.
    audio.playUIAcoustics(kClick, false, 0.0F, 0.5F);
    EXPECT_THAT(heard(), ElementsAre("shot 1", "click 0.5"));
    // The shot reuses the source of the stopped effect, while interface sounds keep theirs apart
    // from the pool.
    EXPECT_EQ(sourceCount(), 2);
    audio.stopAcoustics(kClick);
    EXPECT_THAT(heard(), ElementsAre("shot 1"));
}

TEST_F(Audio, FallsSilentInTheBackgroundAndStoresVolumesOnlyOutsideIt) {
    audio.setMusciVolume(0.75F);
    audio.playMusic(kLaser, true, 0.0F);
    audio.playAcoustics(kShot, true, 0.0F, 0.5F);
    // Applies to sounds that are already playing: 0.5 of the shot times 0.5 overall gives the 0.25
    // expected below.
    audio.setAcousticsVolume(0.5F);
    audio.pauseMusic();
    audio.pauseLoopAcoustics();
    EXPECT_THAT(heard(), ElementsAre("laser 0", "shot 0"));
    audio.resumeLoopAcoustics();
    engine.step();
    EXPECT_THAT(heard(), ElementsAre("laser 0.75", "shot 0.25"));

    EventMgr::Instance().dispatchEvent(FrameEvents::ScreenHide{});
    // Set while hidden, this volume holds for the running session, where 0.5 * 0.25 gives 0.125
    // after the return, but it is not stored.
    audio.setAcousticsVolume(0.25F);
    audio.playAcoustics(kClick, 0.0F);
    engine.step();
    EXPECT_THAT(heard(), ElementsAre("laser 0", "shot 0", "click 0"));
    audio.playMusic(kLaser, true, 0.0F);
    EventMgr::Instance().dispatchEvent(FrameEvents::ScreenShow{});
    EXPECT_THAT(heard(), ElementsAre("shot 0.125", "click 0.25"));

    engine.restart();
    // The stored volumes are read in the first step after the restart; until then the default of 1
    // is returned. What comes back is 0.5, set before the screen was hidden, and not 0.25.
    EXPECT_EQ(AudioMgr::Instance().getAcousticsVolume(), 1.0F);
    engine.step();
    EXPECT_EQ(AudioMgr::acousticsVolume(), 0.5F);
    EXPECT_EQ(AudioMgr::musicVolume(), 0.75F);
}

TEST_F(Audio, ReportsMissingClipsExceptForInterfaceSounds) {
    LogUtil::isPrint() = true;
    EXPECT_EQ(audio.playAcoustics("", 0.0F), nullptr);
    EXPECT_EQ(audio.playAcoustics("Assets/a.wav", 0.0F), nullptr);
    EXPECT_EQ(audio.playBattleAcoustics(std::nullopt), nullptr);
    // The cast selects the overload that takes a config pointer, which has to accept null.
    audio.stopAcoustics(static_cast<const AcousticsConfig*>(nullptr));
    audio.playMusic("Assets/b.wav", false, 0.0F);
    audio.playUIAcoustics("Assets/c.wav", false, 0.0F, 1.0F);
    engine.step();
    std::vector<std::string> errors = engine.errors();
    // Keeps just the manager's own messages. The empty path, the missing configs and the interface
    // sound leave no line among them.
    std::erase_if(errors, [](std::string_view line) { return !line.starts_with("play"); });
    EXPECT_THAT(errors, ElementsAre("playAcoustics clip is null path = Assets/a.wav",
                                    "playMusic clip is null path = Assets/b.wav"));
}

TEST_F(Audio, ASecondManagerDestroysItself) {
    const Ref<SceneObject> second = SceneObject::create();
    second->addComponent<AudioMgr>();
    engine.step();
    // The reference reads false because the second manager took its whole scene object down in the
    // step.
    EXPECT_FALSE(second);
    EXPECT_EQ(&AudioMgr::Instance(), &audio);
    EXPECT_THAT(engine.errors(), IsEmpty());
}

TEST_F(Audio, AConfigDrawsItsVariantAtEveryRead) {
    const AcousticsConfig config("hit{( 1, 10)}/{( 1, 10)}.wav");
    // One random value for each read. Both ranges in the path get the same number, so a single
    // draw serves the whole path: 0 gives the lower bound and 1 the upper, which is included.
    Random::script({0.0F, 1.0F});
    EXPECT_EQ(config.path(), "hit1/1.wav");
    EXPECT_EQ(config.path(), "hit10/10.wav");
    for (const std::string_view path :
         {"{(1)}", "{(1,2,3)}", "{(a,2)}", ")}{(1,2)}", "{()}", "{0}"}) {
        // A path whose range is malformed comes back unchanged. That includes the one with a
        // closing mark ahead of a well-formed range.
        EXPECT_EQ(AcousticsConfig(path).path(), path);
    }
}

} // namespace
} // namespace zel
