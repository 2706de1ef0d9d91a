/*
 * Pins down when routines and scheduled callbacks run, and when their managers forget them. Both
 * managers keep a table from tag to running work, hand out numbered tags, and run the first part
 * of a routine inside the start call itself. The tests move time by hand through the engine, then
 * compare step counts or recorded times with the table. Work can leave the table and still run, or
 * stay listed after it has stopped, so the two are checked separately.
 */
#include "zel/platform/engine/time.h"
#include "zel/platform/scene/scene.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/services/routines/coroutine_mgr.h"
#include "zel/services/routines/scheduler_mgr.h"

#include "support/test_engine.h"

#include <gmock/gmock.h>

namespace zel {
namespace {

using namespace testing;

class Turret final : public Component {};

/// Calls `step` that many times, a frame apart, and ends with the last call.
Routine repeat(int times, Action<> step = {}) {
    // With times at 3 this is step, wait, step, wait, step: two frames in all, and none for 1. The
    // parameters are taken by value because the suspended routine outlives the call that made it.
    // The default step is an empty Action, which is called all the same.
    for (step(); --times > 0; step()) {
        co_await nextFrame();
    }
}

// The engine comes first because creating the turret needs it. The count action captures the
// fixture, so routines given it add to one shared total.
class TaggedRoutines : public Test {
protected:
    static CoroutineMgr& manager() { return CoroutineMgr::Instance(); }

    test::TestEngine engine;
    Ref<Turret> turret = SceneObject::create("Turret")->addComponent<Turret>();
    int steps = 0;
    const Action<> count = [this] { ++steps; };
};

TEST_F(TaggedRoutines, CountEveryStartAndLeaveTheTableAtTheirEnd) {
    // The number grows with each start, even when the caller brings a tag: "own" uses up 2, so the
    // next is 3. After one frame the two-step routine is done; the three-step ones need a second.
    EXPECT_EQ(manager().startCoroutine(repeat(2)), "cor_1");
    EXPECT_EQ(manager().startCoroutine(repeat(3), "own"), "own");
    EXPECT_EQ(manager().startCoroutine(turret, repeat(3)), "Turret_cor_3");
    EXPECT_EQ(manager().startCoroutine(turret, "fire", repeat(3)), "fire_cor_4");
    engine.step();
    EXPECT_TRUE(manager().isStop("cor_1"));
    EXPECT_TRUE(manager().isRunning("own"));
    EXPECT_EQ(manager().getCoroutineCount(), 3);
    engine.step();
    EXPECT_EQ(manager().getCoroutineCount(), 0);
}

TEST_F(TaggedRoutines, ThatEndWithoutWaitingOrByAnErrorAreNotKept) {
    // Starting a routine from inside another's first step must not disturb the outer tag, so the
    // outer number is taken before the routine runs.
    const auto startAnother = [] { manager().startCoroutine(repeat(1)); };
    EXPECT_EQ(manager().startCoroutine(repeat(1, startAnother)), "cor_1");
    EXPECT_EQ(manager().getCoroutineCount(), 0);

    manager().startCoroutine(repeat(9, [this] {
        // The first call happens inside startCoroutine and passes; the second, one frame later,
        // throws. The error is logged and the entry removed, without reaching engine.step's
        // caller.
        if (++steps == 2) {
            throw Error("jammed");
        }
    }));
    engine.step();
    EXPECT_THAT(engine.errors(), ElementsAre(HasSubstr("jammed")));
    EXPECT_EQ(manager().getCoroutineCount(), 0);
}

TEST_F(TaggedRoutines, MayStopThemselvesAndHandTheirTagOn) {
    const auto replaceSelf = [this] {
        // During the first call the tag isn't listed yet, so nothing happens. One frame later the
        // routine stops itself and passes "gun" on, and its own end mustn't remove the new entry.
        // The successor counts 1, 2 and 3 over the three frames.
        if (manager().isRunning("gun")) {
            manager().stopCoroutine("gun");
            manager().startCoroutine(repeat(9, count), "gun");
        }
    };
    manager().startCoroutine(repeat(2, replaceSelf), "gun");
    engine.stepFrames(3);
    EXPECT_TRUE(manager().isRunning("gun"));
    manager().stopCoroutine("gun");
    engine.step();
    EXPECT_EQ(steps, 3);
}

TEST_F(TaggedRoutines, ThatLoseTheirTagRunOnWithoutTouchingItsNextHolder) {
    manager().startCoroutine(repeat(2, count), "forgotten");
    // Drops the tag but lets the routine run. Reusing "taken" has the same effect on its first
    // owner. The count is 2 after the starts and 4 one frame later, when both untracked routines
    // end without removing the new owner's entry.
    manager().endCoroutine("forgotten");
    manager().startCoroutine(repeat(2, count), "taken");
    manager().startCoroutine(repeat(9), "taken");
    engine.step();
    EXPECT_EQ(steps, 4);
    EXPECT_TRUE(manager().isRunning("taken"));
    EXPECT_EQ(manager().getCoroutineCount(), 1);
    EXPECT_THAT(engine.errors(), SizeIs(1));
}

TEST_F(TaggedRoutines, StayTrackedWhenTheirHostDropsThem) {
    const std::string tag = manager().startCoroutine(turret, repeat(9, count));
    // Deactivating the host ends the routine, so steps stays at 1, but the manager isn't told. The
    // tag counts as running until somebody stops it.
    turret->sceneObject().setActive(false);
    engine.step();
    EXPECT_TRUE(manager().isRunning(tag));
    manager().stopCoroutine(tag);
    EXPECT_TRUE(manager().isStop(tag));
    EXPECT_EQ(steps, 1);
}

TEST_F(TaggedRoutines, OutliveTheSceneButNotTheirManager) {
    // Two starts give 2, and the frame after unloading gives 4. stopAll ends just one of the two,
    // so the next frame gives 5. Dispose ends the other and restarts the numbering.
    manager().startCoroutine(repeat(9, count));
    manager().startRoutine(repeat(9, count));
    Scene::active().unload();
    engine.step();
    EXPECT_EQ(steps, 4);
    manager().stopAll();
    engine.step();
    EXPECT_EQ(steps, 5);
    EXPECT_THAT(engine.messages(LogLevel::Info), ElementsAre("CoroutineMgr StopAll"));
    CoroutineMgr::Dispose();
    EXPECT_EQ(manager().startCoroutine(repeat(9)), "cor_1");
    engine.step();
    EXPECT_EQ(steps, 5);
}

// The note action records the engine time of each call, so a test can check when callbacks ran as
// well as how often.
class Schedules : public Test {
protected:
    static SchedulerMgr& manager() { return SchedulerMgr::Instance(); }

    test::TestEngine engine;
    std::vector<float> calls;
    const Action<> note = [this] { calls.push_back(Time::time()); };
};

TEST_F(Schedules, CallAtTheirTimesAndLingerForOneInterval) {
    struct Case {
        Action<> create;
        std::vector<float> calls;
        float end; ///< 0 for never.
    };
    // A finished schedule stays listed for one more interval: two calls at 0.5 end at 1.0. Times
    // round up to the next quarter-second frame, so 1.0 plus 0.3 fires at 1.5, and 1.8 ends at
    // 2.0. An interval of 0 means one call per frame.
    const std::vector<Case> cases{
        {[&] { manager().scheduleOnce(note, 2.0F); }, {2.0F}, 3.0F},
        {[&] { manager().scheduleTimes(note, 0.5F, 2); }, {0.0F, 0.5F}, 1.0F},
        {[&] { manager().scheduleTimes(note, 0.0F, 3); }, {0.0F, 0.25F, 0.5F}, 0.75F},
        {[&] { manager().delayScheduleTimes(note, 1.0F, 0.3F, 2); }, {1.0F, 1.5F}, 2.0F},
        {[&] { manager().schedule(note, 1.5F); }, {0.0F, 1.5F, 3.0F}, 0.0F},
        {[&] { manager().delaySchedule(note, 1.0F, 2.0F); }, {1.0F, 3.0F}, 0.0F}};
    for (const Case& expected : cases) {
        // Restarting sets time back to 0 and the numbering back to sch1, which the loop relies on.
        engine.restart();
        calls.clear();
        expected.create();
        while (manager().isScheduling("sch1") && Time::time() < 4.0F) {
            // A quarter is exact in binary, so the summed times can be compared for equality.
            engine.step(0.25F);
        }
        EXPECT_EQ(calls, expected.calls);
        EXPECT_EQ(manager().isScheduling("sch1") ? 0.0F : Time::time(), expected.end);
    }
}

TEST_F(Schedules, ReplaceTheirNamesakesAndCannotCancelTheirOwnFirstCall) {
    manager().schedule(note, 1.0F, "tick");
    int ticks = 0;
    manager().schedule(
        [&] {
            // The first call runs inside schedule, before the entry can be cancelled, so its
            // unschedule doesn't end the new schedule. The second, a second later, does, which
            // makes two ticks. The replaced schedule had made just its immediate call.
            ++ticks;
            manager().unschedule("tick");
        },
        1.0F, "tick");
    engine.stepSeconds(3.0F);
    EXPECT_THAT(calls, SizeIs(1));
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(manager().getSchedulerCount(), 0);
}

TEST_F(Schedules, ReportAMissingCallback) {
    // A refused callback still uses up a number, so the next tag is sch2. The second callback is
    // valid when scheduled and loses its target before it is due, so it is reported at call time.
    EXPECT_EQ(manager().scheduleOnce({}, 1.0F), std::nullopt);
    const Ref<SceneObject> target = SceneObject::create();
    EXPECT_EQ(manager().scheduleOnce({target.get(), &SceneObject::destroy}, 1.0F), "sch2");
    target->destroyImmediate();
    engine.stepSeconds(1.0F);
    EXPECT_THAT(engine.errors(), ElementsAre("The schName[sch1] Action is null", "Action is null"));
}

TEST_F(Schedules, LeaveTheTableWhenTheirCallbackFails) {
    const Action<> jamAtOneSecond = [this] {
        note();
        if (Time::time() >= 1.0F) {
            throw Error("jammed");
        }
    };
    manager().schedule(jamAtOneSecond, 0.5F, "gun");
    engine.stepSeconds(0.5F);
    EXPECT_TRUE(manager().isScheduling("gun"));
    engine.stepSeconds(0.5F);
    EXPECT_FALSE(manager().isScheduling("gun"));
    // Time is already 1.0, so the immediate first call throws inside schedule. The error is
    // logged, not passed to the caller, and no entry is left.
    manager().schedule(jamAtOneSecond, 0.5F);
    EXPECT_EQ(manager().getSchedulerCount(), 0);
    EXPECT_THAT(calls, ElementsAre(0.0F, 0.5F, 1.0F, 1.0F));
    EXPECT_THAT(engine.errors(), ElementsAre(HasSubstr("jammed"), HasSubstr("jammed")));
}

TEST_F(Schedules, OutsideTheTableEndOnlyWithTheManager) {
    manager().scheduleUnStopOnce(note, 1.0F, "both");
    manager().scheduleUnStopOnce(note, 3.0F);
    manager().scheduleOnce(note, 0.5F);
    // Cancels the 0.5 second call but neither of the two made with scheduleUnStopOnce. The first
    // of those fires at 1.0, and by 2.0 the table is empty, although the second "both" was due at
    // 2.5. Dispose comes before 2.5 and 3.0, so nothing more is recorded.
    manager().stopAll();
    manager().scheduleOnce(note, 2.5F, "both");
    engine.stepSeconds(2.0F);
    EXPECT_EQ(manager().getSchedulerCount(), 0);
    SchedulerMgr::Dispose();
    engine.step(5.0F);
    EXPECT_THAT(calls, ElementsAre(1.0F));
    EXPECT_EQ(manager().scheduleOnce(note, 1.0F), "sch1");
}

} // namespace
} // namespace zel
