/*
 * Checks the engine's life cycle and the services that hang on it: clock and time zone, random
 * numbers and the reference pool. Objects that note their own destruction make the shutdown order
 * readable as a string. Tests of engine state create their own engine, so one test's state does
 * not reach the next.
 */
#include "zel/platform/engine/host.h"
#include "zel/platform/engine/random.h"
#include "zel/platform/engine/time.h"
#include "zel/platform/framework/reference_pool.h"

#include "support/test_engine.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>

namespace zel {
namespace engine_test {

// Clear forwards to a callback, which lets a test run code in the middle of a release.
struct Record : IReference {
    void Clear() override { onClear(); }

    Action<> onClear;
};

} // namespace engine_test
namespace {

std::string shutdownTrace;

template <char kName>
struct Noted {
    ~Noted() { shutdownTrace += kName; }
};

EngineLocal<Noted<'p'>> pool(ShutdownStage::Pools);
EngineLocal<Noted<'s'>> scene(ShutdownStage::Scene);
EngineLocal<Noted<'1'>> firstService;
EngineLocal<Noted<'2'>> secondService;

// The pool is used last and still goes last, because the stage outranks the order of use; the two
// services share a stage and go in reverse, 2 before 1. A second engine is refused while one
// lives, and without an engine there is no time to read.
TEST(Engine, ShutsDownByStageAndThenInReverseOrderOfFirstUse) {
    shutdownTrace.clear();
    {
        const test::TestEngine engine;
        *scene;
        *firstService;
        *secondService;
        *pool;
        EXPECT_THROW(Engine(), InvalidOperationError);
    }
    EXPECT_EQ(shutdownTrace, "s21p");
    EXPECT_THROW((void)Time::time(), InvalidOperationError);
}

TEST(Host, ReadsTheSystemClockAndTheZoneOfEachMoment) {
    const auto millisecondsNow = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
    const std::int64_t before = millisecondsNow();
    const std::int64_t read = Host::systemUnixMilliseconds();
    EXPECT_TRUE(before <= read && read <= millisecondsNow());

    const char* const zone = std::getenv("TZ");
    // The sign in a POSIX zone rule counts westwards, so CST-8 is eight hours ahead of UTC. The
    // third rule has summer time, so its offset depends on the moment asked about and not on
    // today.
    const std::string oldZone = zone != nullptr ? zone : "";
    // 2024-01-01 and 2024-07-01, each at midnight UTC.
    for (const auto& [rule, winter, summer] : {std::tuple{"UTC0", 0, 0},
                                               {"CST-8", 8 * 3600, 8 * 3600},
                                               {"EST5EDT,M3.2.0,M11.1.0", -5 * 3600, -4 * 3600}}) {
        setenv("TZ", rule, 1);
        EXPECT_EQ(Host::systemUtcOffsetSeconds(1'704'067'200), winter) << rule;
        EXPECT_EQ(Host::systemUtcOffsetSeconds(1'719'792'000), summer) << rule;
    }
    // The variable belongs to the whole process, so tests that run later would otherwise see the
    // last zone. The old value was copied into a string because setenv may invalidate the pointer
    // from getenv.
    if (zone != nullptr) {
        setenv("TZ", oldZone.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
}

TEST(Random, TheSeededSequenceNeverChanges) {
    const test::TestEngine engine;
    Random::seed(0);
    // The upper half of SplitMix64's first output for that seed is 0xE220A839.
    EXPECT_EQ(Random::range(0, 0x10000), 0xE220);
}

// An integer range leaves out its second bound even when a draw is 1, and also when the bounds are
// reversed: 5 to -5 ends at -4. The empty range 3 to 3 still uses up a draw, so all six are
// counted.
TEST(Random, ScriptedDrawsReachBothEndsOfARange) {
    const test::TestEngine engine;
    Random::script({0.0F, 1.0F, 1.0F, 1.0F, 0.5F, 1.0F});
    EXPECT_EQ(Random::range(INT32_MIN, INT32_MAX), INT32_MIN);
    EXPECT_EQ(Random::range(-5, 5), 4);
    EXPECT_EQ(Random::range(5, -5), -4);
    EXPECT_EQ(Random::range(3, 3), 3);
    EXPECT_EQ(Random::range(2.0F, 4.0F), 3.0F);
    EXPECT_EQ(Random::value(), 1.0F);
    EXPECT_EQ(Random::drawCount(), 6U);
}

TEST(ReferencePool, ReusesRecordsAndRefusesASecondRelease) {
    using engine_test::Record;
    const test::TestEngine engine;
    const Ref<Record> first = ReferencePool::acquire<Record>();
    Record& record = *first;
    // During Clear the record still counts as held, so the handle is valid, yet a release from
    // inside must be refused.
    record.onClear = [&] {
        EXPECT_TRUE(first);
        EXPECT_THROW(ReferencePool::release(record), InvalidOperationError);
    };

    ReferencePool::release(record);
    EXPECT_THROW(ReferencePool::release(record), InvalidOperationError);
    EXPECT_EQ(ReferencePool::unusedCount<Record>(), 1);

    EXPECT_EQ(ReferencePool::acquire<Record>().get(), &record);
    // The memory is the same but its use is a new one, so the old handle must not come back to
    // life with it.
    EXPECT_FALSE(first);
    EXPECT_EQ(ReferencePool::usingCount(), 1);
}

} // namespace
} // namespace zel
