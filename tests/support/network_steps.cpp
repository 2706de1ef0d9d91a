/*
 * Steps the engine for up to 30 seconds of real time, sleeping briefly after each frame so that
 * other threads can run.
 */
#include "support/network_steps.h"

#include "support/test_engine.h"

#include <chrono>
#include <thread>

namespace zel::test {

bool stepNetworkUntil(TestEngine& engine, const Delegate<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
        engine.step();
        std::this_thread::sleep_for(200us);
    }
    // Asked once more, so a condition met by the last step still counts.
    return condition();
}

} // namespace zel::test
