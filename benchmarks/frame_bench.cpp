/*
 * Compares three ways of calling the same tiny update once a frame: a virtual call in a bare loop,
 * a scene component and a coroutine. The bare loop runs without an engine and is the floor, while
 * the other two step one, so their times include the engine's own frame.
 */
#include "zel/platform/routines/routine.h"
#include "zel/platform/scene/scene_object.h"

#include "support/allocations.h"
#include "support/test_engine.h"

namespace zel::bench {

/// The same small work for every way of being called once a frame.
struct Motion {
    void advance() { position += speed * test::kFrameSeconds; }

    float position = 0.0F;
    float speed = 1.0F;
};

// Declared outside the unnamed namespace, so the compiler cannot conclude from this source alone
// that PlainMover is the one implementation.
struct IMover {
    virtual ~IMover() = default;
    virtual void update() = 0;
};

namespace {

struct PlainMover : IMover {
    void update() override { motion.advance(); }

    Motion motion;
};

struct ComponentMover : Component {
    void update() override { motion.advance(); }

    Motion motion;
};

Routine keepMoving(Motion* motion) {
    while (true) {
        motion->advance();
        co_await nextFrame();
    }
}

void measureFrames(benchmark::State& state, test::TestEngine& engine) {
    engine.stepFrames(2);
    measure(state, [&] { engine.step(); });
}

void framePlain(benchmark::State& state) {
    std::vector<std::unique_ptr<IMover>> movers(state.range());
    for (auto& mover : movers) {
        mover = std::make_unique<PlainMover>();
    }
    measure(state, [&] {
        for (const auto& mover : movers) {
            mover->update();
        }
    });
}

void frameComponents(benchmark::State& state) {
    test::TestEngine engine;
    for (int count = 0; count < state.range(); ++count) {
        SceneObject::create()->addComponent<ComponentMover>();
    }
    measureFrames(state, engine);
}

void frameRoutines(benchmark::State& state) {
    test::TestEngine engine;
    std::vector<Motion> motions(state.range());
    // Declared after the motions, so it is destroyed before them. The routines hold raw pointers
    // into that vector, which must not be resized once they start.
    RoutineHost host;
    for (Motion& motion : motions) {
        host.start(keepMoving(&motion));
    }
    measureFrames(state, engine);
}

BENCHMARK(framePlain)->Name("Frame/Plain")->Arg(10'000);
BENCHMARK(frameComponents)->Name("Frame/Components")->Arg(10'000);
BENCHMARK(frameRoutines)->Name("Frame/Routines")->Arg(10'000);

} // namespace
} // namespace zel::bench
