/*
 * Checks in which frame and in which order coroutines resume, and what ends them early. Routines
 * run on a host component, while tasks are detached and have none. The fixture's coroutines write
 * to a shared trace whose lines begin with the frame number, so an expected trace fixes both time
 * and order. Time moves only when a test steps the engine, and what runs before the first step
 * belongs to frame 0.
 */
#include "zel/base/format.h"
#include "zel/platform/engine/time.h"
#include "zel/platform/routines/routine_runner.h"
#include "zel/platform/routines/tasks.h"
#include "zel/platform/scene/scene_object.h"

#include "support/test_engine.h"

#include <gmock/gmock.h>

namespace zel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Runner : Component {
    Routine countFrames(int* count) {
        while (true) {
            ++*count;
            // The counter belongs to the test, but this field dies with the component, so resuming
            // after its destruction would write to freed memory.
            m_touched = *count;
            co_await nextFrame();
        }
    }

    int m_touched = 0;
};

class Routines : public testing::Test {
protected:
    void note(std::string_view what) {
        trace.push_back(formatText("{0} {1}", Time::frameCount(), what));
    }

    // The text is taken by value because it must live in the coroutine's frame across the wait,
    // where a view could dangle.
    Routine noteAfter(std::string what, float seconds) {
        co_await waitForSeconds(seconds);
        note(what);
    }

    Routine noteNow(std::string what) {
        note(what);
        co_return;
    }

    Routine everyKindOfWait() {
        co_await noteNow("in");
        co_await noteAfter("zero", 0.0F);
        co_await noteAfter("half", 0.5F);
        co_await endOfFrame();
        note("end");
        co_await endOfFrame();
        note("next end");
    }

    Routine failAfterAFrame() {
        co_await nextFrame();
        throw Error("boom");
    }

    // An error from the body passes through the handler and on to the caller. A stop destroys the
    // coroutine at its wait, so neither note is written.
    Routine withCleanUp(Routine body) {
        try {
            co_await std::move(body);
            note("done");
        } catch (...) {
            note("cleaned up");
            throw;
        }
    }

    // The interruption comes from inside the running routine, which cannot be destroyed until it
    // suspends. It therefore notes "ran on", and the await of the nested routine is where it ends.
    Routine interrupting(Action<> interrupt) {
        co_await nextFrame();
        interrupt();
        note("ran on");
        co_await noteNow("nested");
    }

    // Declared before the engine so that it is destroyed after it, and coroutines that end with
    // the engine can still write here.
    std::vector<std::string> trace;
    test::TestEngine engine;
    Ref<Runner> host = SceneObject::create("host")->addComponent<Runner>();
};

TEST_F(Routines, NestingCostsNoFrameAndWaitsNeverEndInTheirOwn) {
    // Building a routine runs none of its body, hence the empty trace.
    Routine built = everyKindOfWait();
    EXPECT_THAT(trace, IsEmpty());

    const RoutineHandle handle = host->startRoutine(std::move(built));
    // With steps of 0.25 the zero wait ends in frame 1, at 0.25. The half wait begins there and is
    // due at 0.75, in frame 3. The first end of frame still falls in frame 3, but the second has
    // to wait for frame 4.
    engine.stepFrames(5, 0.25F);

    EXPECT_THAT(trace, ElementsAre("0 in", "1 zero", "3 half", "3 end", "4 next end"));
    EXPECT_FALSE(handle);
}

TEST_F(Routines, ResumeInOrderOfStartingAndBeforeTasks) {
    detach(noteAfter("task", 0.5F));
    host->startRoutine(noteAfter("first", 0.5F));
    host->startRoutine(noteAfter("second", 0.25F));
    // This routine finishes inside startRoutine, so the handle is already false when it is
    // returned.
    EXPECT_FALSE(host->startRoutine(noteNow("at once")));

    // One step passes all three waits at once. The shorter wait of "second" gains it nothing, and
    // the task comes last although it was detached first.
    engine.step(1.0F);

    EXPECT_THAT(trace, ElementsAre("0 at once", "1 first", "1 second", "1 task"));
}

TEST_F(Routines, AnErrorRunsCleanUpAndAStopDoesNot) {
    host->startRoutine(withCleanUp(failAfterAFrame()));
    host->startRoutine(withCleanUp(noteAfter("late", 0.0F))).stop();

    engine.stepFrames(2);

    EXPECT_THAT(trace, ElementsAre("1 cleaned up"));
    EXPECT_THAT(engine.errors(), ElementsAre("Error: boom"));
}

TEST_F(Routines, OneThatIsStoppedInMidStepRunsOnToItsNextWait) {
    RoutineHandle handle;
    // The lambdas read the handle when they run, one step after it was assigned. The one that
    // destroys the host has to be last, since the others need it.
    const std::vector<Action<>> interruptions = {
        [&] { handle.stop(); },
        [&] {
            host->sceneObject().setActive(false);
            host->sceneObject().setActive(true);
        },
        [&] { host->sceneObject().destroyImmediate(); },
    };
    for (const Action<>& interrupt : interruptions) {
        handle = host->startRoutine(withCleanUp(interrupting(interrupt)));
        // Each round takes two frames, so the three routines start in frames 0, 2 and 4 and resume
        // in 1, 3 and 5.
        engine.stepFrames(2);
    }

    EXPECT_THAT(trace, ElementsAre("1 ran on", "3 ran on", "5 ran on"));
    EXPECT_EQ(RoutineRunner::current().runningCount(), 0);
}

TEST_F(Routines, SurviveDisablingButNotDeactivating) {
    int count = 0;
    host->startRoutine(host->countFrames(&count));
    host->enabled(false);
    engine.step();
    host->sceneObject().setActive(false);
    engine.step();

    // The count is 1 on starting and 2 after the step while disabled. The inactive host then
    // refuses the new routine with a logged error and runs none of it.
    EXPECT_FALSE(host->startRoutine(host->countFrames(&count)));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(engine.errors().size(), 1U);
}

TEST_F(Routines, DestroyingAComponentDropsItsMembersOnAnyHost) {
    int count = 0;
    const auto owner = SceneObject::create()->addComponent<Runner>();
    const RoutineHandle running = host->startRoutine(withCleanUp(owner->countFrames(&count)));
    Routine unstarted = owner->countFrames(&count);

    // The destruction waits for the end of the frame, so the routine resumes once more and the
    // count goes from 1 to 2. The wrapper around it belongs to the living host but is dropped as
    // well, without its clean-up.
    owner->destroy();
    engine.step();
    EXPECT_FALSE(running);
    EXPECT_FALSE(host->startRoutine(std::move(unstarted)));
    engine.step();

    EXPECT_EQ(count, 2);
    EXPECT_THAT(trace, IsEmpty());
}

TEST_F(Routines, KeepASharedOwnerAlive) {
    struct Skill : std::enable_shared_from_this<Skill> {
        Routine cast() { co_await nextFrame(); }
    };
    auto skill = std::make_shared<Skill>();
    const std::weak_ptr<Skill> weak = skill;
    // The temporary pointer dies with this statement, so from here on only the routine keeps the
    // skill alive.
    host->startRoutine(std::exchange(skill, nullptr)->cast());

    EXPECT_FALSE(weak.expired());
    engine.step();
    EXPECT_TRUE(weak.expired());
}

TEST_F(Routines, WhenAllWaitsForEveryTaskBeforeItFails) {
    std::vector<Task<>> tasks;
    tasks.push_back(failAfterAFrame());
    tasks.push_back(noteAfter("slow", 2.0F));
    detach(withCleanUp(whenAll(std::move(tasks))));

    // The first task throws in frame 1, but the slow one runs until frame 2 and the waiter hears
    // of the error only in frame 3.
    engine.stepFrames(3, 1.0F);

    EXPECT_THAT(trace, ElementsAre("2 slow", "3 cleaned up"));
}

TEST_F(Routines, CancellationEndsAWaitWithoutAnError) {
    // Token and result are parameters because a coroutine copies its parameters into its frame but
    // not the captures of its lambda.
    const auto wait = [](CancellationToken token, std::optional<bool>* result) -> Task<> {
        *result = co_await waitUntil([] { return false; }, token);
    };
    CancellationSource source;
    std::optional<bool> result;
    detach(wait(source.token(), &result));
    engine.step();
    // Empty means the wait is still going on, while false below means that it ended by
    // cancellation.
    EXPECT_EQ(result, std::nullopt);

    source.cancel();
    engine.step();

    EXPECT_EQ(result, false);
    EXPECT_THAT(engine.errors(), IsEmpty());
}

} // namespace
} // namespace zel
