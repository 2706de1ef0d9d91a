/*
 * Drives the shared EventMgr instance with small payload types and checks what listeners hear,
 * what is logged and what is thrown. The Ping listeners append values to one vector, as they are
 * or negated, so its contents show both who ran and in which order. The shield tests step the
 * engine's clock or fill the static shield tables by hand.
 */
#include "zel/services/events/event_mgr.h"

#include "zel/services/events/frame_events.h"
#include "zel/services/log/log_util.h"

#include "support/test_engine.h"

#include <gmock/gmock.h>

namespace zel::event_test {

using namespace testing;

struct Ping {
    int value = 0;
};

struct Pong {};

struct Unit {
    virtual ~Unit() = default;
};

struct Boss : Ping, Unit {};

class EventBus : public Test {
protected:
    EventBus() { LogUtil::isPrint() = true; }

    void record(const Ping& ping) { heard.push_back(ping.value); }
    void recordNegated(const Ping& ping) { heard.push_back(-ping.value); }

    test::TestEngine engine;
    EventMgr& bus = EventMgr::Instance();
    std::vector<int> heard;
    const Action<const Ping&> recorder{this, &EventBus::record};
    const Action<const Ping&> negator{this, &EventBus::recordNegated};
};

// The second recorder is reported as a duplicate yet still added, so Ping{1} gives 1, -1, 1.
// Removal takes out the earliest match and leaves negator, recorder, which turn Ping{2} into -2,
// 2.
TEST_F(EventBus, CallsEveryRegistrationInOrderAndRemovesTheFirst) {
    EXPECT_FALSE(bus.dispatchEventAndGetState(Ping{9}));
    for (const auto& listener : {recorder, negator, recorder}) {
        bus.addEventListener(listener);
    }
    EXPECT_THAT(engine.errors(), ElementsAre("事件监听器已存在 zel::event_test::Ping"));
    bus.dispatchEvent(Ping{1});
    bus.dispatchEvent(Pong{});
    bus.removeEventListener(recorder);
    EXPECT_TRUE(bus.dispatchEventAndGetState(Ping{2}));
    bus.removeAllListener<Ping>();
    EXPECT_FALSE(bus.dispatchEventAndGetState(Ping{3}));
    EXPECT_THAT(heard, ElementsAre(1, -1, 1, -2, 2));
}

TEST_F(EventBus, EndsADispatchOnlyWhenItsOwnListChanges) {
    Action<const Ping&> meddler;
    // Pairs a change made from inside a listener with whether it breaks off the running dispatch.
    // Changing the Ping list throws before recorder runs. Removing the unregistered negator or
    // adding to Pong leaves that list alone, and a reset lets the current round finish.
    const std::vector<std::pair<Action<>, bool>> changes{
        {[&] { bus.removeEventListener(meddler); }, true},
        {[&] { bus.addEventListener(negator); }, true},
        {[&] { bus.removeAllListener<Ping>(); }, true},
        {[&] { bus.removeEventListener(negator); }, false},
        {[&] { bus.addEventListener<Pong>([](const Pong&) {}); }, false},
        {[&] { bus.ResetMgr(); }, false}};
    for (const auto& [change, isRefused] : changes) {
        bus.ResetMgr();
        heard.clear();
        meddler = [change](const Ping&) { change(); };
        bus.addEventListener(meddler);
        bus.addEventListener(recorder);
        if (isRefused) {
            EXPECT_THROW(bus.dispatchEvent(Ping{1}), InvalidOperationError);
        } else {
            bus.dispatchEvent(Ping{1});
        }
        EXPECT_EQ(heard.empty(), isRefused);
    }
}

TEST_F(EventBus, AResetFromAListenerLetsGoOfTheListenersAfterTheOutermostDispatch) {
    auto owned = std::make_shared<int>();
    const std::weak_ptr<int> watched = owned;
    bus.addEventListener<Pong>([&](const Pong&) { bus.ResetMgr(); });
    bus.addEventListener<Ping>([&](const Ping&) { bus.dispatchEvent(Pong{}); });
    // The closure takes over the only strong reference, so watched expires when the manager
    // destroys this listener. The reset happens two dispatches deep, yet this listener must still
    // hear the Ping.
    bus.addEventListener<Ping>(
        [this, owned = std::move(owned)](const Ping& ping) { record(ping); });
    bus.dispatchEvent(Ping{1});
    EXPECT_THAT(heard, ElementsAre(1));
    EXPECT_TRUE(watched.expired());
}

TEST_F(EventBus, KeysListenersByTheExactRuntimeType) {
    Boss boss;
    boss.value = 5;
    const Unit& unit = boss;
    bus.addEventListener(negator);
    bus.addEventListener<Boss>([&](const Boss& payload) { record(payload); });
    bus.dispatchEvent(boss);
    // The static type is Unit but the object is a Boss, and a call without a key refuses that
    // mismatch. Naming the Boss key delivers the same reference.
    EXPECT_THROW(bus.dispatchEvent(unit), InvalidCastError);
    bus.dispatchEvent(TypeKey::of<Boss>(), unit);
    EXPECT_THAT(heard, ElementsAre(5, 5));

    // A Ping listener hears a Boss only when registered under the Boss key.
    bus.addEventListener(TypeKey::of<Boss>(), negator);
    bus.dispatchEvent(boss);
    EXPECT_THAT(heard, ElementsAre(5, 5, 5, -5));
}

// The second call, at 2 s, moves Ping's end from 3 s to 5 s. At 4.5 s, disabling and enabling
// again with 0 keeps that end. Pong, started with 0, does not run out.
TEST_F(EventBus, RestartsATimedShieldButKeepsItsEndOtherwise) {
    bus.enableEventShield<Ping>(3.0F);
    engine.stepSeconds(2.0F);
    bus.enableEventShield<Ping>(3.0F);
    bus.enableEventShield<Pong>(0.0F);
    engine.stepSeconds(2.5F);
    bus.disableEventShield<Ping>();
    bus.enableEventShield<Ping>(0.0F);
    EXPECT_TRUE(bus.isEventShieldRunning<Ping>());
    engine.stepSeconds(0.5F);
    EXPECT_FALSE(bus.isEventShieldRunning<Ping>());
    EXPECT_TRUE(bus.isEventShieldRunning<Pong>());
    // Clearing through Ping ends Pong's shield too.
    bus.clearEventShield<Ping>();
    EXPECT_FALSE(bus.isEventShieldRunning<Pong>());
}

TEST_F(EventBus, ConsultsTheShieldTables) {
    const TypeKey ping = TypeKey::of<Ping>();
    bool isShield = true;
    std::optional<TypeKey> shieldEvent = ping;
    bus.enableEventShield<FrameEvents::ShieldSystem>(0.0F);
    EXPECT_FALSE(bus.isInEventShield<FrameEvents::ShieldSystem>());
    EXPECT_FALSE(bus.isInEventShield<Ping>());

    bus.enableEventShield<Ping>(0.0F);
    EXPECT_TRUE(bus.isInEventShield<Ping>());
    EXPECT_THAT(engine.log().back().message,
                StartsWith("-  检查事件屏蔽： 被屏蔽事件:zel::event_test::Ping"));
    EXPECT_FALSE(bus.isInClickShield<Ping>(isShield, shieldEvent) || isShield || shieldEvent);

    EventMgr::m_shieldFilterDic().set(ping, {TypeKey::of<Pong>()});
    EXPECT_TRUE(bus.isInEventShield<Ping>());
    EXPECT_THAT(engine.log().back().message, StartsWith("-  事件互斥屏蔽"));
    // With Ping listed under its own key in both tables, the event passes although its shield
    // runs, while the click is shielded and Ping is reported as the cause.
    EventMgr::m_shieldFilterDic().set(ping, {ping});
    EventMgr::m_shieldEventDic().set(ping, {ping});
    EXPECT_FALSE(bus.isInEventShield<Ping>());
    EXPECT_TRUE(bus.isInClickShield<Ping>(isShield, shieldEvent) && isShield &&
                shieldEvent == ping);

    // The tables are static, so without a reset their entries would outlive this test.
    bus.ResetMgr();
    EXPECT_TRUE(EventMgr::m_shieldFilterDic().empty() && EventMgr::m_shieldEventDic().empty());
    EXPECT_FALSE(bus.isEventShieldRunning<Ping>());
}

} // namespace zel::event_test
