/*
 * Steps a test engine through frames of known length and compares where tweens have put a
 * transform, and in which frame their callbacks ran. Tweens are built through chained calls on
 * light handles, alone or as steps of a sequence, and move only when the engine steps. The
 * fixture's trace and its list of calls, each marked with its frame number, turn a timeline into
 * short lists that can be worked out by hand.
 */
#include "zel/base/format.h"
#include "zel/platform/engine/time.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/tweens/tween.h"

#include "support/frame_hook.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

#include <functional>

namespace zel {
namespace {

using testing::ElementsAre;

class Tweens : public testing::Test {
protected:
    Tween linearX(float to, float seconds) {
        // Linear, so that expected positions are plain fractions; the default ease is curved.
        return Tween::localMove(*subject, Axis::X, to, seconds).ease(Ease::Linear);
    }

    /// The subject's x after each of that many half-second frames.
    std::vector<float> traceX(int frames) {
        std::vector<float> trace;
        for (int frame = 0; frame < frames; ++frame) {
            engine.step(0.5F);
            trace.push_back(subject->localPosition().x);
        }
        return trace;
    }

    Action<> noting(std::string what) {
        // The frame number is read when the callback runs, not when it is made, so an entry tells
        // the frame of the event.
        return [this, what] { calls.push_back(formatText("{0} {1}", Time::frameCount(), what)); };
    }

    // Members are built in this order, and the subject needs a running engine to be created in.
    test::TestEngine engine;
    Ref<Transform> subject = SceneObject::create()->transform();
    std::vector<std::string> calls;
};

TEST(Eases, MatchTheStandardCurves) {
    // A quarter of the way in, the in, out and in-out forms of a curve differ, while at half the
    // in-out forms would all give 0.5. OutQuad, for one, gives 1 - 0.75 * 0.75 = 0.4375.
    const std::pair<Ease, float> valuesAtAQuarter[] = {
        {Ease::Linear, 0.25F},         {Ease::InSine, 0.0761205F},
        {Ease::OutSine, 0.3826834F},   {Ease::InOutSine, 0.1464466F},
        {Ease::OutQuad, 0.4375F},      {Ease::InOutCubic, 0.0625F},
        {Ease::OutQuart, 0.6835938F},  {Ease::OutExpo, 0.8232233F},
        {Ease::OutCirc, 0.6614378F},   {Ease::OutElastic, 0.9116117F},
        {Ease::OutBack, 0.8174097F},   {Ease::InOutBack, -0.0996818F},
        {Ease::OutBounce, 0.4726562F}, {Ease::InBounce, 0.0273438F},
        {Ease::OutQuint, 0.7626953F},  {Ease::InOutQuint, 0.015625F},
    };
    for (const auto& [ease, value] : valuesAtAQuarter) {
        EXPECT_NEAR(evaluateEase(ease, 0.25F), value, 1e-6) << enumName(ease);
    }
}

TEST_F(Tweens, TakeTheirStartAfterTheDelayAndLoopBackAndForth) {
    const Tween tween = linearX(10.0F, 1.0F).delay(1.0F).loops(2, LoopType::Yoyo);
    // A second callback takes the place of the first.
    tween.onComplete(noting("replaced")).onComplete(noting("complete"));
    // Moved after the tween was made but before its delay is over, so it must start from 2 and not
    // from 0.
    subject->localPosition({2.0F, 0.0F, 0.0F});
    // An inactive object is still moved.
    subject->sceneObject().setActive(false);

    // The delay ends with frame 2; the way to 10 passes 6 and takes until frame 4, and the way
    // back ends in frame 6.
    EXPECT_THAT(traceX(7), ElementsAre(2, 2, 6, 10, 6, 2, 2));
    EXPECT_THAT(calls, ElementsAre("6 complete"));
    EXPECT_FALSE(tween);
}

TEST_F(Tweens, SequencesRunTheirStepsOnOneTimeline) {
    // The joined scale starts with the first move and, delayed by 0.5 s, ends at 1.5 s. What is
    // appended next waits for that later end: the callback at 1.5 s, the pause until 2 s and the
    // move back until 3 s.
    Sequence::create()
        .append(linearX(10.0F, 1.0F).onComplete(noting("arrived")))
        .join(Tween::scale(*subject, Vector3(3.0F), 1.0F).delay(0.5F))
        .appendCallback(noting("call"))
        .appendInterval(0.5F)
        .append(linearX(0.0F, 1.0F))
        .onComplete(noting("complete"));

    EXPECT_THAT(traceX(6), ElementsAre(5, 10, 10, 10, 5, 0));
    EXPECT_THAT(calls, ElementsAre("2 arrived", "3 call", "6 complete"));
    EXPECT_EQ(subject->localScale(), Vector3(3.0F));
    // The steps are gone together with their sequence.
    EXPECT_EQ(Tween::liveCount(), 0);
}

TEST_F(Tweens, ALongFrameSkipsNoStepAndALoopedSequenceRepeatsThem) {
    // One round lasts 0.125 + 0.75 + 0.125 = 1 s, or two frames.
    Sequence::create()
        .append(linearX(4.0F, 0.125F))
        .appendCallback(noting("call"))
        .append(linearX(8.0F, 0.75F).loops(1))
        .appendInterval(0.125F)
        .loops(2);

    // The first frame finishes the move to 4 and spends its other 0.375 s on half of the move to
    // 8, giving 6. Frame 2 ends the round exactly, and x is already back at the start of the next;
    // after the last round it stays at 8.
    EXPECT_THAT(traceX(4), ElementsAre(6, 0, 6, 8));
    EXPECT_THAT(calls, ElementsAre("1 call", "3 call"));
}

TEST_F(Tweens, FollowTheirOwnScaleAndMayIgnoreTheEngines) {
    int count = 0;
    const Tween held = linearX(8.0F, 2.0F).timeScale(0.0F);
    EXPECT_THAT(traceX(1), ElementsAre(0));
    held.timeScale(2.0F);
    // At double speed half a second counts as one, half of the tween's 2 s.
    EXPECT_THAT(traceX(1), ElementsAre(4));

    Time::timeScale(0.0F);
    Tween::intValue([&] { return count; }, [&](int value) { count = value; }, 100, 1.0F).unscaled();
    // The engine's scale of 0 stops this tween, whatever its own scale is.
    EXPECT_THAT(traceX(1), ElementsAre(4));
    // Half the time gives 75 and not 50, as the default ease runs ahead: 1 - 0.5 * 0.5 = 0.75.
    EXPECT_EQ(count, 75);
}

TEST_F(Tweens, DieWithoutCompletingWhenKilledOrOrphaned) {
    const Sequence selfKilling = Sequence::create();
    selfKilling.appendCallback([&] { selfKilling.kill(); })
        .appendCallback(noting("after the kill"));
    // The first step destroys the transform that the next one would move, which ends the sequence
    // before its completion callback.
    const Tween orphan = Sequence::create()
                             .appendCallback([this] { subject->sceneObject().destroyImmediate(); })
                             .append(linearX(1.0F, 0.0F))
                             .onComplete(noting("orphan"));
    const Tween failing = Tween::value(0.0F, 1.0F, 9.0F, [](float) { throw Error("boom"); });

    engine.stepFrames(2);
    EXPECT_FALSE(selfKilling || orphan || failing);
    // Two frames but one error: a tween dies with the first exception its setter throws.
    EXPECT_THAT(engine.errors(), ElementsAre("Error: boom"));

    // The dead handles must not reach the tween that reuses their memory.
    Sequence::create().onComplete(noting("fresh"));
    for (const Tween& dead : {Tween(selfKilling), orphan, failing}) {
        dead.delay(9.0F).kill();
    }
    engine.step();
    // The empty sequence completes in the next frame, neither delayed nor killed through the old
    // handles.
    EXPECT_THAT(calls, ElementsAre("3 fresh"));
}

TEST_F(Tweens, OneMadeDuringAFrameFirstMovesInTheNext) {
    using Make = std::function<Tween()>;
    const Vector3 end[] = {{10.0F, 0.0F, 0.0F}};
    // Each kind lasts 0.15 s in total, the sequence as a pause of 0.05 s and a move of 0.1 s.
    const std::pair<std::string, Make> kinds[] = {
        {"move", [this] { return linearX(10.0F, 0.15F); }},
        {"sequence",
         [this] { return Sequence::create().appendInterval(0.05F).append(linearX(10.0F, 0.1F)); }},
        {"path", [&] { return Tween::localPath(*subject, end, 0.15F).ease(Ease::Linear); }},
        {"value",
         [this] {
             return Tween::value(0.0F, 10.0F, 0.15F,
                                 [this](float x) { subject->localPosition({x, 0.0F, 0.0F}); })
                 .ease(Ease::Linear);
         }},
    };
    const auto hook = SceneObject::create()->addComponent<test::FrameHook>();
    // Before, during and after the tweens are advanced; a tween of no length completes, and so
    // calls back, in the middle of that pass.
    const std::pair<std::string, Action<Action<>>> moments[] = {
        {"in an update", [&](Action<> make) { hook->inUpdate(std::move(make)); }},
        {"under the tween pass",
         [](Action<> make) { Tween::value(0.0F, 1.0F, 0.0F, {}).onComplete(std::move(make)); }},
        {"in a late update", [&](Action<> make) { hook->inLateUpdate(std::move(make)); }},
    };
    for (const auto& [kind, make] : kinds) {
        for (const auto& [moment, makeThen] : moments) {
            subject->localPosition({});
            calls.clear();
            makeThen([&] { make().onComplete(noting("complete")); });

            // 0.15 s in frames of 0.125 s: no time has passed for it in the frame it is made in.
            engine.step(0.125F);
            const std::int64_t made = Time::frameCount();
            EXPECT_EQ(subject->localPosition().x, 0.0F) << kind << " made " << moment;
            engine.stepFrames(2, 0.125F);
            // After one more frame 0.125 s have passed, after two 0.25 s. Had the frame of its
            // making counted, it would complete one frame earlier.
            EXPECT_THAT(calls, ElementsAre(formatText("{0} complete", made + 2)))
                << kind << " made " << moment;
            EXPECT_EQ(subject->localPosition().x, 10.0F) << kind << " made " << moment;
        }
    }
}

TEST_F(Tweens, OneWithAnotherTargetOutlivesItsTransform) {
    // The target decides how long the tween lives, so the death of the transform it moves does not
    // end it.
    linearX(10.0F, 2.0F).target(*SceneObject::create()).onComplete(noting("complete"));
    subject->sceneObject().destroy();

    engine.stepFrames(2, 1.0F);

    EXPECT_THAT(calls, ElementsAre("2 complete"));
}

TEST_F(Tweens, APathKeepsAnEvenSpeedAndAShakeEndsWhereItBegan) {
    const Vector3 points[] = {{10.0F, 0.0F, 0.0F}, {40.0F, 0.0F, 0.0F}};
    Tween::localPath(*subject, points, 2.0F).ease(Ease::Linear);
    const auto near = [](float x) { return testing::FloatNear(x, 0.2F); };
    // Speed is even along the whole length of 40, so each frame covers 10. With equal time for
    // each leg, x would be only 10 at half time.
    EXPECT_THAT(traceX(4), ElementsAre(near(10.0F), near(20.0F), near(30.0F), 40.0F));

    Tween::localShake(*subject, 1.0F, 5.0F, 4);
    engine.step(0.25F);
    EXPECT_NEAR(math::distance(subject->localPosition(), points[1]), 5.0F, 1e-4);
    engine.step(0.75F);
    // Compared exactly, as a shake must leave no drift behind.
    EXPECT_EQ(subject->localPosition(), points[1]);
}

} // namespace
} // namespace zel
