/*
 * Checks what becomes of handles and callbacks when their object is reused, deactivated or freed.
 * The tests drive the lifetime of a `Unit` by hand: expiring its handles ends each earlier `Ref`,
 * while ending an activation ends a `Life` but not its `Ref`. Delegates must notice that their
 * target has gone, and an event must bear changes from within its own dispatch.
 */
#include "zel/base/event.h"
#include "zel/base/ref.h"

#include <gmock/gmock.h>

#include <optional>

namespace zel {
namespace {

struct ITarget {
    virtual ~ITarget() = default;
    virtual int health() = 0;
};

// The using declarations make the lifetime steps callable from the tests.
struct Unit : ITarget, Tracked {
    using Tracked::beginActivation;
    using Tracked::endActivation;
    using Tracked::expireHandles;
    using Tracked::renewHandles;

    int health() override { return 10 - hits; }
    void hit() { ++hits; }
    void heal() { --hits; }

    int hits = 0;
};

TEST(Ref, StaysFalseAfterItsObjectIsReusedOrFreed) {
    std::optional<Unit> unit(std::in_place);
    const Ref<Unit> first = *unit;
    const Ref<ITarget> asTarget = static_cast<ITarget*>(&*unit);
    EXPECT_EQ(asTarget->health(), 10);
    EXPECT_EQ(asTarget.as<Unit>(), first);

    unit->expireHandles();
    // Until the handles are renewed, even a new one is false.
    EXPECT_FALSE(Ref<Unit>(*unit));
    unit->renewHandles();
    const Ref<Unit> second = *unit;
    EXPECT_TRUE(second && !first && first != second);
    // Equality ignores the static type and still holds after expiry, as both handles stem from the
    // same use of the object.
    EXPECT_EQ(first, asTarget);

    // Builds a new `Unit` in the same storage, so the address alone could not tell the old handles
    // from valid ones.
    unit.emplace();
    EXPECT_FALSE(first || second || asTarget);
    EXPECT_THROW(second->hit(), NullReferenceError);
}

TEST(Life, EndsWithItsActivationWhileTheRefGoesOn) {
    Unit unit;
    const Life<ITarget> first = unit;
    EXPECT_TRUE(first);

    unit.endActivation();
    // A `Life` taken between two activations is false from the start.
    EXPECT_FALSE(Life<Unit>(unit));
    unit.beginActivation();

    EXPECT_TRUE(Life<Unit>(unit) && first.ref());
    // The cast carries the ended activation along and does not revive the handle.
    EXPECT_FALSE(first || first.as<Unit>());
    EXPECT_NE(first, Life<Unit>(unit));
    EXPECT_THROW(first->health(), NullReferenceError);
}

TEST(Delegate, IsIdentifiedByTargetAndFunction) {
    Unit one;
    Unit other;
    const auto lambda = [] {};
    const Action<> fromLambda = lambda;

    EXPECT_EQ(Action<>(&one, &Unit::hit), Action<>(&one, &Unit::hit));
    EXPECT_NE(Action<>(&one, &Unit::hit), Action<>(&one, &Unit::heal));
    EXPECT_NE(Action<>(&one, &Unit::hit), Action<>(&other, &Unit::hit));
    // A copy counts as the same delegate, but another lambda is another function.
    EXPECT_EQ(fromLambda, Action<>(fromLambda));
    EXPECT_NE(fromLambda, Action<>([] {}));
}

TEST(Delegate, NeverCallsATargetThatHasGone) {
    auto unit = std::make_unique<Unit>();
    const Action<> hit(unit.get(), &Unit::hit);
    const Delegate<int()> health(unit.get(), &ITarget::health);
    hit();
    EXPECT_EQ(health(), 9);

    unit.reset();

    // A call without a result can be skipped in silence, whereas `health` has no value to return
    // and throws.
    EXPECT_NO_THROW(hit());
    EXPECT_THROW(health(), NullReferenceError);
}

TEST(Delegate, OutlivesItsOwnReplacementForTheLengthOfTheCall) {
    Delegate<std::string()> callback;
    callback = [&callback, text = std::string(100, 'x')] {
        // The captured text is read after this assignment, so the running call itself must keep
        // the lambda alive.
        callback = nullptr;
        return text;
    };
    EXPECT_EQ(callback().size(), 100U);
}

TEST(Event, HandlersMayChangeOrDestroyItDuringADispatch) {
    auto event = std::make_unique<Event<>>();
    std::string calls;
    const Action<> doomed = [&] { calls += 'x'; };
    Action<> meddler;
    meddler = [&] {
        calls += 'm';
        event->remove(meddler);
        event->remove(doomed);
        for (int count = 0; count < 3; ++count) {
            event->add([&] { calls += 'n'; });
        }
    };
    event->add(meddler);
    event->add(doomed);
    event->add([&] { calls += 'k'; });

    (*event)();
    (*event)();
    // The first dispatch gives "mk": `doomed` is removed before its turn, and the handlers added
    // meanwhile have to wait. The second gives "knnn".
    EXPECT_EQ(calls, "mkknnn");

    event->clear();
    // Destroys the event from its own handler; `doomed`, next in line, must not run.
    event->add([&] { event.reset(); });
    event->add(doomed);
    (*event)();
    EXPECT_EQ(calls, "mkknnn");
}

} // namespace
} // namespace zel
