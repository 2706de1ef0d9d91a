/*
 * Checks the game framework's components in a running engine: procedures, object pools, events,
 * typed asset loading and the logger. The helper types write their callbacks to the log, and the
 * fixture takes the lines out again, so the tests compare whole sequences of calls. Many steps
 * rely on what happens within one frame and what waits for the next, so the engine steps between
 * the checks are part of what is tested.
 */
#include "zel/platform/assets/text_asset.h"
#include "zel/platform/assets/type_registry.h"
#include "zel/platform/framework/event_component.h"
#include "zel/platform/framework/framework_exception.h"
#include "zel/platform/framework/framework_log.h"
#include "zel/platform/framework/pools/object_pool_component.h"
#include "zel/platform/framework/procedures/procedure_component.h"
#include "zel/platform/framework/resources/resource_component.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/templates/prefab.h"

#include "support/memory_resources.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

namespace zel::test::framework {

using Lines = std::vector<std::string>;

/// Writes each of its callbacks to the log.
struct TracedProcedure : ProcedureBase {
    void OnInit(Fsm&) override { trace("init"); }
    void OnEnter(Fsm&) override { trace("enter"); }
    void OnLeave(Fsm&, bool isShutdown) override { trace(isShutdown ? "shutdown" : "leave"); }
    void OnDestroy(Fsm&) override { trace("destroy"); }
    // Takes the name from the dynamic type, so the derived procedures need no code of their own to
    // be told apart.
    void trace(std::string_view step) {
        FrameworkLog::info("{0} {1}", step, typeName(typeid(*this)));
    }
};

struct Play : TracedProcedure {};

// Changes state while it is still being entered, after storing the data, so Play finds the version
// when its turn comes.
struct Pass : TracedProcedure {
    void OnEnter(Fsm& fsm) override {
        trace("enter");
        fsm.setData("version", "1.2");
        fsm.changeState<Play>();
    }
};

struct Boot : TracedProcedure {
    void OnUpdate(Fsm& fsm, float, float) override { fsm.changeState<Pass>(); }
};

// An exclamation mark in the log tells a release at shutdown from one made while the pool goes on
// working.
struct Loan : ObjectBase {
    static Loan& create(const std::string& name) {
        Loan& loan = *ReferencePool::acquire<Loan>();
        loan.initialize(name, std::make_shared<int>());
        return loan;
    }

    void Release(bool isShutdown) override {
        FrameworkLog::info("{0}{1}", name(), isShutdown ? "!" : "");
    }
};

class Framework : public ::testing::Test {
protected:
    // Also fails the test if an error was logged since the last call, so tests that expect errors
    // read those directly. Clearing the log makes each call return new lines alone.
    Lines takeLines() {
        Lines lines = engine.messages(LogLevel::Info);
        EXPECT_EQ(engine.errors(), Lines());
        engine.clearLog();
        return lines;
    }

    TestEngine engine;
};

// Procedures are initialised and destroyed in the order of the list, whichever is the entrance.
// The first frame ends with entering Boot; in the second, its update leads through Pass to Play
// within that one frame.
TEST_F(Framework, ProceduresRunFromTheEntranceAndHandDataOn) {
    TypeRegistry::current().addProcedure<Boot>();
    TypeRegistry::current().addProcedure<Pass>();
    TypeRegistry::current().addProcedure<Play>();
    const Ref<SceneObject> root = instantiate(R"({"components": [
        {"type": "ProcedureComponent", "procedures": ["Play", "Boot", "Pass"], "entrance": "Boot"},
        {"type": "FsmComponent"}]})");
    engine.step();
    EXPECT_EQ(takeLines(), (Lines{"init Play", "init Boot", "init Pass", "enter Boot"}));
    engine.step();
    EXPECT_EQ(takeLines(), (Lines{"leave Boot", "enter Pass", "leave Pass", "enter Play"}));

    const Ref<Fsm> fsm = FrameworkRegistry::get<ProcedureComponent>()->machine();
    EXPECT_EQ(fsm->getString("version"), "1.2");
    // The stored text is not converted: asking for it as a bool gives false and no error.
    EXPECT_FALSE(fsm->getBool("version"));
    EXPECT_THROW(fsm->changeState<TracedProcedure>(), FrameworkException);
    // A change to the current state is a real one, with a leave and a new enter.
    fsm->changeState<Play>();
    EXPECT_EQ(takeLines(), (Lines{"leave Play", "enter Play"}));

    root->destroyImmediate();
    EXPECT_EQ(takeLines(),
              (Lines{"shutdown Play", "destroy Play", "destroy Boot", "destroy Pass"}));
    EXPECT_FALSE(fsm || FrameworkRegistry::get<ProcedureComponent>());
    // The entrance has to be one of the listed procedures.
    EXPECT_THROW(instantiate(R"({"components": [
        {"type": "ProcedureComponent", "procedures": ["Play"], "entrance": "Boot"}]})"),
                 FormatError);
}

TEST_F(Framework, APoolReleasesOnlyWhatNobodyHolds) {
    const auto pools = SceneObject::create()->addComponent<ObjectPoolComponent>();
    ObjectPool& pool = *pools->createMultiSpawnPool("Loans");
    pool.settings() = {.autoReleaseInterval = 1.0F, .capacity = 2, .expireTime = 2.0F};

    // Adding the loan as spawned counts as the first hold and spawn() as the second. After one
    // return it is still held, so 5 s do not expire it; the second return frees it, and a third is
    // an error.
    pool.add(Loan::create("shared"), true);
    const void* const target = pool.spawn("shared")->target().get();
    pool.unspawn(target);
    engine.stepSeconds(5.0F);
    pool.unspawn(target);
    EXPECT_THROW(pool.unspawn(target), FrameworkException);
    // The 2 s until expiry run from the last return, not from the creation: 1.5 s are too few, and
    // after 2.5 s the loan is gone.
    engine.stepSeconds(1.5F);
    EXPECT_EQ(takeLines(), Lines());
    engine.stepSeconds(1.0F);
    EXPECT_EQ(takeLines(), Lines{"shared"});
    EXPECT_FALSE(pool.spawn("shared"));

    Loan& dear = Loan::create("dear");
    dear.priority(1);
    pool.add(dear, false);
    engine.step();
    pool.add(Loan::create("cheap"), false);
    // This third loan exceeds the capacity of 2, so one is released at once, without a step. The
    // held one is exempt, and of the others the cheap one goes because its priority is lower,
    // although it is newer.
    pool.add(Loan::create("held"), true);
    EXPECT_EQ(takeLines(), Lines{"cheap"});
    ObjectPool& spares = *pools->createMultiSpawnPool("Spares");
    spares.settings().priority = -1;
    spares.add(Loan::create("spare"), false);
    // The pool with the lower priority is emptied first, so spare goes before dear. The held loan
    // stays until the component is destroyed and is then released as part of the shutdown.
    pools->releaseAllUnused();
    pools->destroyImmediate();
    EXPECT_EQ(takeLines(), (Lines{"spare", "dear", "held!"}));
    EXPECT_EQ(ReferencePool::usingCount(), 0);
}

// Events wait in a queue for the next frame, and those fired while it is being emptied wait for
// the one after, so 3 arrives a frame later than 1 and 2. The error thrown for 1 is logged and
// does not keep 2 from arriving. The float goes to another type of event and is not heard here.
TEST_F(Framework, QueuedEventsArriveInOrderAndPastAFailingHandler) {
    const auto events = SceneObject::create()->addComponent<EventComponent>();
    std::vector<int> heard;
    const Action<const int&> handler = [&](const int& number) {
        heard.push_back(number);
        if (number == 1) {
            events->fire(3);
            throw Error("failed");
        }
    };
    events->subscribe(handler);
    events->fire(1);
    events->fire(2.0F);
    events->fire(2);
    engine.step();
    EXPECT_EQ(heard, (std::vector{1, 2}));
    engine.step();
    events->unsubscribe(handler);
    events->fireNow(4);
    EXPECT_EQ(heard, (std::vector{1, 2, 3}));
    EXPECT_EQ(engine.errors().size(), 1U);
}

// A second component of the class is reported as an error and does not replace the first, so those
// who already use the first are not cut off from it.
TEST_F(Framework, TheFirstComponentOfAClassKeepsItsPlace) {
    const auto first = SceneObject::create()->addComponent<EventComponent>();
    SceneObject::create()->addComponent<EventComponent>();
    EXPECT_EQ(FrameworkRegistry::get<EventComponent>(), first);
    EXPECT_EQ(engine.errors().size(), 1U);
    EXPECT_THROW(std::ignore = ResourceComponent::manager(), FrameworkException);
}

// Takes the reference by value because the coroutine may outlive the call; a reference parameter
// could dangle after the first wait. A load under the wrong class gives null, and the multiple
// load keeps an entry for the missing b.txt, also null, so at() does not throw.
Routine loadTyped(Ref<ResourceComponent> resources) {
    const auto text = co_await resources->LoadAssetAsync<TextAsset>("a.txt", CancellationToken());
    const auto other = co_await resources->LoadAssetAsync<Prefab>("a.txt", "Package");
    const auto many =
        co_await resources->LoadMultipleAssetAsync<TextAsset>(Lines{"a.txt", "b.txt"});
    FrameworkLog::info("{0} {1} {2} {3}", text->text(), !other, many.at("a.txt") == text,
                       !many.at("b.txt"));
}

TEST_F(Framework, TypedLoadsGiveNothingForAnotherClass) {
    addAsset("a.txt", "alpha");
    detach(loadTyped(FrameworkRegistry::get<ResourceComponent>()));
    EXPECT_EQ(takeLines(), Lines{"alpha True True True"});
}

// Without arguments a text is logged as it stands, braces included. A placeholder without a
// matching argument, such as {1} with one value, adds an error to the log instead of throwing at
// the caller.
TEST_F(Framework, TheLoggerFiltersByLevelAndNeverThrows) {
    FrameworkLog::leastLevel(FrameworkLogLevel::Info);
    FrameworkLog::debug("hidden");
    FrameworkLog::info("{braces}");
    EXPECT_EQ(takeLines(), Lines{"{braces}"});
    FrameworkLog::fatal("{0} down", 3);
    FrameworkLog::info("{1}", 0);
    ASSERT_EQ(engine.errors().size(), 2U);
    EXPECT_EQ(engine.errors()[0], "3 down");
}

} // namespace zel::test::framework
