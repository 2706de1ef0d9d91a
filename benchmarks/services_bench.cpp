/*
 * Times engine services one by one: event dispatch, the tag throttle, log calls that are meant to
 * write nothing, and routines that are stopped by tag. A plain vector of functions is the
 * yardstick for event dispatch, against which EventMgr is measured with lambdas and with bound
 * methods. Those two share one measuring routine, as the two log benchmarks share another, so that
 * each pair differs only in its setup.
 */
#include "zel/platform/scene/scene_object.h"
#include "zel/services/events/event_mgr.h"
#include "zel/services/log/log_util.h"
#include "zel/services/routines/coroutine_mgr.h"
#include "zel/services/scene/game_util.h"

#include "support/allocations.h"
#include "support/test_engine.h"

#include <functional>

namespace zel::bench {

// Event payloads cannot be in an anonymous namespace.
struct ScoreEvent {
    int points = 1;
};

namespace {

struct Scoreboard {
    void add(const ScoreEvent& event) { total += event.points; }

    std::int64_t total = 0;
};

void eventsPlain(benchmark::State& state) {
    std::vector<Scoreboard> boards(state.range(0));
    std::vector<std::function<void(const ScoreEvent&)>> listeners;
    for (Scoreboard& board : boards) {
        // The listeners refer to elements of `boards`, which must therefore not grow once they are
        // made.
        listeners.emplace_back([&board](const ScoreEvent& event) { board.add(event); });
    }
    // Keeps the compiler from assuming what the vector holds, and so from optimizing the calls
    // away.
    benchmark::DoNotOptimize(listeners);
    measure(state, [&] {
        const ScoreEvent event;
        for (const auto& listener : listeners) {
            listener(event);
        }
    });
}
BENCHMARK(eventsPlain)->Name("Events/Plain")->Arg(8);

/// `listenerOf` makes the listener of one board.
template <class ListenerOf>
void measureDispatch(benchmark::State& state, ListenerOf listenerOf) {
    const test::TestEngine engine;
    // Sized once and never resized, because the listeners keep references to its elements.
    std::vector<Scoreboard> boards(state.range(0));
    for (Scoreboard& board : boards) {
        EventMgr::Instance().addEventListener<ScoreEvent>(listenerOf(board));
    }
    measure(state, [] { EventMgr::Instance().dispatchEvent(ScoreEvent{}); });
}

void eventsCore(benchmark::State& state) {
    measureDispatch(state, [](Scoreboard& board) {
        return [&board](const ScoreEvent& event) { board.add(event); };
    });
}
BENCHMARK(eventsCore)->Name("Events/Core")->Arg(8);

void eventsMethods(benchmark::State& state) {
    measureDispatch(state, [](Scoreboard& board) {
        return Action<const ScoreEvent&>(&board, &Scoreboard::add);
    });
}
BENCHMARK(eventsMethods)->Name("Events/Methods")->Arg(8);

/// One test among the tags of a crowded battle.
void throttleKnown(benchmark::State& state) {
    const test::TestEngine engine;
    std::vector<std::string> tags;
    // Shows the throttle all 512 tags, numbered 100000 to 100511, before the timing starts, so
    // that the timed calls meet only tags that it has seen.
    for (int enemy = 0; enemy < 512; ++enemy) {
        tags.push_back(formatText("EnemyTakeHit_{0}", 100'000 + enemy));
        benchmark::DoNotOptimize(GameUtil::isAblePass(tags.back(), 0.25F));
    }
    std::size_t next = 0;
    measure(state,
            [&] { benchmark::DoNotOptimize(GameUtil::isAblePass(tags[next++ % 512], 0.25F)); });
}
BENCHMARK(throttleKnown)->Name("Throttle/Known");

void measureUnwrittenLog(benchmark::State& state) {
    // Built outside the timed loop, so its own allocation is not counted, while any copy that a
    // log call made of it would show in `allocs`.
    const std::string name = "an enemy with a name too long to be stored inline";
    measure(state, [&] { LogUtil::Log("{0} took {1:0.#} damage", name, 12.5F); });
}

void logSuppressed(benchmark::State& state) {
    const test::TestEngine engine;
    LogUtil::isPrint() = false;
    measureUnwrittenLog(state);
}
BENCHMARK(logSuppressed)->Name("Log/Suppressed");

void logFiltered(benchmark::State& state) {
    const test::TestEngine engine;
    LogUtil::isPrint() = true;
    // Printing is on here, which leaves the filter to hold the message back. The logged text
    // contains neither of these words.
    LogUtil::SetLogFilter({"network", "launch"});
    measureUnwrittenLog(state);
}
BENCHMARK(logFiltered)->Name("Log/Filtered");

// The long wait keeps a routine from finishing by itself, so that the benchmark always stops one
// that is still waiting.
Routine waitLong() {
    co_await waitForSeconds(60.0F);
}

/// A frame in which a hundred effects start their routines and a hundred stop them.
void taggedRoutines(benchmark::State& state) {
    class Effect final : public Component {};
    test::TestEngine engine;
    const Ref<Effect> effect = SceneObject::create("1001-2000001(Clone)")->addComponent<Effect>();
    std::vector<std::string> tags(100);
    const auto frame = [&] {
        // Each slot stops the routine that it started a frame earlier and starts the next, so 100
        // are waiting whenever the engine steps. In the first frame there is nothing to stop yet.
        for (std::string& tag : tags) {
            CoroutineMgr::Instance().stopCoroutine(tag);
            tag = CoroutineMgr::Instance().startCoroutine(effect, waitLong());
        }
        engine.step();
    };
    for (int warmUp = 0; warmUp < 200; ++warmUp) {
        frame();
    }
    measure(state, frame);
}
BENCHMARK(taggedRoutines)->Name("Routines/Tagged/100");

} // namespace
} // namespace zel::bench
