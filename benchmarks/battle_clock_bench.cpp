#include "zel/battle/core/clock/battle_time.h"
#include "zel/platform/routines/tasks.h"

#include "support/allocations.h"
#include "support/test_battle.h"

namespace zel::bench {
namespace {

/// The baseline: a routine that is resumed in every frame and does nothing.
Routine idle() {
    while (true) {
        co_await nextFrame();
    }
}

/// Waits of a few frames each, so that starting and ending them counts too.
Routine waitAgainAndAgain() {
    while (true) {
        co_await BattleTime::waitForSeconds(0.25F);
    }
}

void runRoutines(benchmark::State& state, Routine (*routine)()) {
    test::TestBattle battle;
    for (int count = 0; count < state.range(); ++count) {
        detach(routine());
    }
    battle.engine.stepSeconds(1.0F);
    measure(state, [&] { battle.engine.step(); });
}

/// What an enemy's health bar does on every hit.
void reschedule(benchmark::State& state) {
    const test::TestBattle battle;
    measure(state, [] { BattleTime::scheduleOnce([] {}, 1.0F, "HealthBar"); });
}

BENCHMARK_CAPTURE(runRoutines, idle, idle)->Name("BattleWaits/Baseline")->Arg(5000);
BENCHMARK_CAPTURE(runRoutines, waits, waitAgainAndAgain)->Name("BattleWaits")->Arg(5000);
BENCHMARK(reschedule)->Name("Reschedule");

} // namespace
} // namespace zel::bench
