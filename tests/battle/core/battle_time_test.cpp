/*
 * Checks the battle clock and what hangs on it: time scales, second announcements, waits, named
 * schedules and tweens. Each test drives a fresh test battle frame by frame and compares the exact
 * battle time at which callbacks ran. Real frame time is multiplied by the current scale to give
 * battle time, so a pause or a scale of 0 holds back whatever counts in it. Several tests change
 * schedules or tweens from inside a running frame, where the order of clock update and callbacks
 * decides the result.
 */
#include "zel/battle/core/clock/battle_time.h"

#include "zel/battle/core/clock/battle_events.h"
#include "zel/platform/routines/tasks.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/services/events/event_mgr.h"

#include "support/frame_hook.h"
#include "support/test_battle.h"

#include <gmock/gmock.h>

namespace zel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A quarter has an exact binary form, so the summed times can be compared with plain equality.
constexpr float kFrame = 0.25F;

// A unit running at double speed. endActivation is made public so that a test can end the unit's
// activation while the object itself still exists.
class Hasty final : public ITimeScaled, public Tracked {
public:
    [[nodiscard]] float getTimeScale() const override { return 2.0F; }
    using Tracked::endActivation;
};

class BattleTimeTest : public testing::Test {
protected:
    void step(int frames = 1) { battle.engine.stepFrames(frames, kFrame); }

    // The handle tests true while the wait is running, so one already over gives 0. The cap of 100
    // frames keeps a wait that does not end from hanging the test.
    int framesUntilOver(RoutineHandle wait) {
        int frames = 0;
        for (; wait && frames < 100; ++frames) {
            step();
        }
        return frames;
    }

    // The callback holds this fixture and logs the battle time of each run, which lets tests check
    // both count and moment.
    Action<> noteRun() {
        return [this] { runs.push_back(BattleTime::time()); };
    }

    test::TestBattle battle;
    std::vector<float> runs;
};

TEST_F(BattleTimeTest, FactorsMultiplyAndEverySettingIsAnnounced) {
    using Change = BattleEvents::BattleTimeScaleChange;
    std::vector<float> scales;
    EventMgr::Instance().addEventListener<Change>(
        [&](const Change& change) { scales.push_back(change.timeScale); });
    BattleTime::setTimeScale("A", 0.5F);
    BattleTime::setTimeScale("B", 2.0F);
    // Setting a name again replaces its factor: 0.5 * 2 becomes 1 * 2. An unknown name with factor
    // 1 leaves the product at 2 but is announced all the same.
    BattleTime::setTimeScale("A", 1.0F);
    BattleTime::setTimeScale("absent", 1.0F);
    step();
    EXPECT_EQ(BattleTime::deltaTime(), 0.5F);
    BattleTime::setTimeScale("A", 0.0F);
    step();
    EXPECT_TRUE(BattleTime::isPause());
    EXPECT_EQ(BattleTime::time(), 0.5F);
    // Starting a battle drops the factors, including the 0 that paused it, and adds no
    // announcement to the list.
    BattleTime::battleStart();
    EXPECT_EQ(BattleTime::timeScale(), 1.0F);
    EXPECT_THAT(scales, ElementsAre(0.5F, 1.0F, 2.0F, 2.0F, 0.0F));
}

TEST_F(BattleTimeTest, AnnouncesEachSecondAsItBegins) {
    using Change = BattleEvents::BattleTimeSecondChange;
    std::vector<int> seconds;
    EventMgr::Instance().addEventListener<Change>(
        [&](const Change& change) { seconds.push_back(change.timeSecond); });
    step(4);
    // A second is counted from its first frame and includes its end: times up to 1.0 belong to
    // second 1, and 1.25 already to second 2. Resuming at 1.25 has second 2 announced once more.
    EXPECT_THAT(seconds, ElementsAre(1));
    step();
    BattleTime::battleResume(1.25F);
    step(2);
    EXPECT_THAT(seconds, ElementsAre(1, 2, 2));
    EXPECT_EQ(BattleTime::timeSecond(), 2);
}

TEST_F(BattleTimeTest, AWaitEndsOnceItsTimeIsExceeded) {
    // The time must be exceeded, not just reached: 0.9 ends at 1.0 after 4 frames, but 1.0 needs a
    // fifth. Zero still costs a frame, while negative and NaN waits are over before the first.
    for (const auto& [seconds, frames] :
         {std::pair{-1.0F, 0}, {NAN, 0}, {0.0F, 1}, {0.9F, 4}, {1.0F, 5}}) {
        EXPECT_EQ(framesUntilOver(detach(BattleTime::waitForSeconds(seconds))), frames) << seconds;
    }

    const RoutineHandle held = detach(BattleTime::waitForSeconds(0.3F));
    battle.setPaused(true);
    step(10);
    // Resuming lifts the pause and moves the clock to 100, yet the wait still needs 0.25 + 0.25 to
    // pass 0.3, because it counts elapsed frames and not a finishing time.
    BattleTime::battleResume(100.0F);
    EXPECT_EQ(framesUntilOver(held), 2);
}

TEST_F(BattleTimeTest, AWaitFollowsItsUnitWhileThatLives) {
    Hasty unit;
    EXPECT_EQ(framesUntilOver(detach(BattleTime::waitForSeconds(0.9F, unit))), 2);
    const RoutineHandle orphaned = detach(BattleTime::waitForSeconds(0.9F, unit));
    step();
    // The wait has 0.5 behind it at the unit's double speed. Once the unit is gone it goes on at
    // battle speed, needing two more frames to get from 0.5 to 1.0 instead of one.
    unit.endActivation();
    EXPECT_EQ(framesUntilOver(orphaned), 2);
}

TEST_F(BattleTimeTest, IntervalsCountFromTheLastRun) {
    BattleTime::delayScheduleTimes(noteRun(), 0.5F, 1.0F, 3, "thrice");
    step(2);
    // One long frame covers two intervals but brings a single run, at 2.75. The next is due a full
    // second later, at 3.75, and not at the missed grid point.
    battle.engine.step(2.25F);
    step(12);
    EXPECT_THAT(runs, ElementsAre(0.5F, 2.75F, 3.75F));
    EXPECT_FALSE(BattleTime::isScheduling("thrice"));

    runs.clear();
    BattleTime::scheduleTimes(noteRun(), 1.0F, 2, "twice");
    BattleTime::delaySchedule(noteRun(), 0.5F, 1.0F, "ever");
    step(12);
    BattleTime::unschedule("ever");
    // The clock stands at 5.75. Without a delay the first run comes in the next frame, at 6.0; the
    // delayed schedule starts at 6.25 and goes on until it is removed.
    EXPECT_THAT(runs, ElementsAre(6.0F, 6.25F, 7.0F, 7.25F, 8.25F));
    EXPECT_FALSE(BattleTime::isScheduling("twice"));

    runs.clear();
    battle.setPaused(true);
    BattleTime::schedule(noteRun(), 0.1F);
    step(3);
    // The first run does not wait for battle time, so it happens even while paused; the repeats do
    // wait.
    EXPECT_EQ(runs.size(), 1);
}

TEST_F(BattleTimeTest, EveryCallTakesANumberAndANameReplaces) {
    EXPECT_EQ(BattleTime::scheduleOnce(noteRun(), 9.0F), "battle_sch1");
    // The null action is refused but still uses up number 2, and the named call below uses 3, so
    // the next automatic name ends in 4.
    EXPECT_EQ(BattleTime::scheduleOnce(nullptr, 1.0F), std::nullopt);
    // Reusing the name drops the pending 9-second action; 40 frames make 10 seconds, enough for it
    // to have shown up.
    EXPECT_EQ(BattleTime::scheduleOnce(noteRun(), 0.5F, "battle_sch1"), "battle_sch1");
    EXPECT_EQ(BattleTime::scheduleOnce(noteRun(), 1.0F), "battle_sch4");
    BattleTime::unschedule("battle_sch4");
    step(40);
    EXPECT_THAT(runs, ElementsAre(0.5F));
    EXPECT_THAT(battle.engine.errors(),
                ElementsAre(HasSubstr("The schName[battle_sch2] Action is null")));
}

TEST_F(BattleTimeTest, AOneShotMayScheduleAgainUnderItsOwnName) {
    Action<> again;
    again = [&] {
        runs.push_back(BattleTime::time());
        // The entry is renewed while its own callback runs, so finishing the old one must not
        // delete the new one. A delay of 0 means the next frame, not another turn in this one.
        BattleTime::scheduleOnce(again, 0.0F, "again");
    };
    BattleTime::scheduleOnce(again, 0.0F, "again");
    step(3);
    EXPECT_THAT(runs, ElementsAre(0.25F, 0.5F, 0.75F));
}

TEST_F(BattleTimeTest, ACallbackMayClearTheSchedulesOrThrow) {
    BattleTime::scheduleOnce(noteRun(), 0.0F);
    BattleTime::scheduleOnce([] { throw Error("faulty"); }, 0.0F);
    // Calling the update directly lets the callback's exception reach the test.
    EXPECT_THROW(BattleTime::updateTime(), Error);

    const auto clearAndRefill = [this] {
        // This also removes the entry now running, while the captured this is still needed below,
        // so the callable has to outlive its own removal.
        BattleTime::unscheduleAll();
        for (int count = 0; count < 20; ++count) {
            BattleTime::scheduleOnce(noteRun(), 0.0F);
        }
    };
    BattleTime::schedule(clearAndRefill, 0.0F);
    BattleTime::scheduleOnce([] { ADD_FAILURE() << "It was removed."; }, 0.0F);
    step();
    EXPECT_EQ(runs.size(), 1);
    // The twenty added during the last frame run now, once each. The repeating callback cleared
    // itself as well; otherwise it would refill the schedules every frame.
    step(8);
    EXPECT_EQ(runs.size(), 21);
}

TEST_F(BattleTimeTest, RegisteredTweensFollowTheScale) {
    float value = 0.0F;
    const Tween tween =
        Tween::value(0.0F, 1.0F, 1.0F, [&](float now) { value = now; }).ease(Ease::Linear);
    tween.onComplete([] { ADD_FAILURE() << "It was replaced."; });
    BattleTime::setTimeScale("fast", 2.0F);
    // Registering replaces the completion callback set above, and registering the same tween again
    // leaves the first callback in place.
    BattleTime::addTween(tween, noteRun());
    BattleTime::addTween(tween, [] { ADD_FAILURE() << "It came second."; });
    // Enough short-lived ones to have the registry swept.
    for (int count = 0; count < 200; ++count) {
        const Sequence brief = Sequence::create();
        BattleTime::addTween(brief);
        brief.kill();
    }
    step();
    battle.setPaused(true);
    step(5);
    // One frame at double speed covers half of the second, and the five paused frames add nothing.
    EXPECT_EQ(value, 0.5F);
    battle.setPaused(false);
    step();
    EXPECT_THAT(runs, ElementsAre(1.0F));
}

TEST_F(BattleTimeTest, ATweenRegisteredDuringAFrameTakesAllItsBattleTime) {
    BattleTime::setTimeScale("fast", 2.0F);
    float madeAt = -1.0F;
    SceneObject::create()->addComponent<test::FrameHook>()->inUpdate([&] {
        madeAt = BattleTime::time();
        // The frame's 0.5 of battle time has passed before this runs. Counting it for the new
        // tween would end it at 1.0 instead of 0.5 + 1.0 = 1.5.
        BattleTime::addTween(Sequence::create().appendInterval(1.0F), noteRun());
    });
    step(4);
    EXPECT_EQ(madeAt, 0.5F) << "made after the first frame's battle time has passed";
    EXPECT_THAT(runs, ElementsAre(1.5F));
}

TEST_F(BattleTimeTest, KillingReachesOnlyRegisteredTweens) {
    const auto registered = [this] {
        const Sequence sequence = Sequence::create().appendInterval(1.0F);
        BattleTime::addTween(sequence, noteRun());
        return sequence;
    };
    const Sequence ofLastBattle = registered();
    // Starting a battle forgets the registered tweens without killing them, just as removeTween
    // does for one, so killAllTween reaches only the last. Killing does not run the completion
    // callback.
    BattleTime::battleStart();
    const Sequence removed = registered();
    BattleTime::removeTween(removed);
    const Sequence killed = registered();
    BattleTime::killAllTween();
    EXPECT_TRUE(ofLastBattle);
    EXPECT_TRUE(removed);
    EXPECT_FALSE(killed);
    EXPECT_TRUE(runs.empty());
}

} // namespace
} // namespace zel
