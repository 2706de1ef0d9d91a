/*
 * Checks the order of component callbacks, the lifetime of objects, transforms and the reuse of
 * memory. A Probe passes each callback to its listener. In the fixture that listener appends a
 * line such as "a update" to the trace and then runs the reaction stored for that line, so a test
 * can act in the middle of a frame. Mayhem listens to the same Probe but acts at random, and
 * judges the order by rules instead of by a fixed trace.
 */
#include "zel/base/format.h"
#include "zel/base/numbers.h"
#include "zel/base/slot_pool.h"
#include "zel/platform/engine/random.h"
#include "zel/platform/engine/time.h"
#include "zel/platform/routines/routine.h"
#include "zel/platform/scene/scene_graph.h"
#include "zel/platform/tweens/tween.h"

#include "support/test_engine.h"

#include <gmock/gmock.h>

#include <cstdint>

namespace zel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Reports each of its callbacks.
class Probe : public Component {
public:
    using Listener = Action<Probe&, std::string_view>;

    explicit Probe(Listener listener) : m_listener(std::move(listener)) {}

    // Waits before it reports, so starting it adds nothing to the trace until the routines of a
    // later frame run.
    Routine tick() {
        while (true) {
            co_await nextFrame();
            m_listener(*this, "routine");
        }
    }

private:
    void awake() override { m_listener(*this, "awake"); }
    void onEnable() override { m_listener(*this, "enable"); }
    void start() override { m_listener(*this, "start"); }
    void update() override { m_listener(*this, "update"); }
    void lateUpdate() override { m_listener(*this, "late"); }
    void onDisable() override { m_listener(*this, "disable"); }
    void onDestroy() override { m_listener(*this, "destroy"); }

    Listener m_listener;
};

class Scenes : public testing::Test {
protected:
    // On an active object addComponent runs awake and enable before it returns, so those lines are
    // in the trace by the time the caller has the object.
    Ref<SceneObject> makeProbed(std::string name, Ref<Transform> parent = nullptr) {
        const auto object = SceneObject::create(std::move(name), parent);
        object->addComponent<Probe>([this](Probe& probe, std::string_view what) {
            const std::string line = formatText("{0} {1}", probe.name(), what);
            trace += (trace.empty() ? "" : ", ") + line;
            reactions.valueOr(line)();
        });
        return object;
    }

    std::string takeTrace() { return std::exchange(trace, {}); }

    // Clears first, so the result holds the callbacks of this one frame and nothing from the
    // set-up.
    std::string traceOfAFrame() {
        trace.clear();
        engine.step();
        return takeTrace();
    }

    // The trace and the reactions come before the engine so that they outlive it: probes destroyed
    // along with the engine still report to both.
    std::string trace;
    OrderedMap<std::string, Action<>> reactions;
    test::TestEngine engine;
};

TEST_F(Scenes, AFrameRunsItsPassesInOrder) {
    const auto a = makeProbed("a");
    const auto probe = a->getComponent<Probe>();
    makeProbed("b", a->transform());
    EXPECT_EQ(takeTrace(), "a awake, a enable, b awake, b enable");
    probe->startRoutine(probe->tick());
    Sequence::create().onComplete([this] { trace += ", tween"; });
    Engine::current().on(FramePhase::Drawing).add([this] { trace += ", draw"; });
    // Destruction is put off to the end of the frame, so both objects still get their start and
    // every pass. Then the whole subtree is disabled before any of it is destroyed.
    a->destroy();

    EXPECT_EQ(traceOfAFrame(), "a start, b start, a update, b update, a routine, tween, a late, "
                               "b late, draw, a disable, b disable, a destroy, b destroy");
    EXPECT_FALSE(a || probe);
    // Access through a dead reference throws instead of touching freed memory.
    EXPECT_THROW(probe->enabled(true), NullReferenceError);
}

TEST_F(Scenes, UpdatesKeepTheOrderOfFirstActivationAndNewcomersWaitAFrame) {
    const auto a = makeProbed("a");
    makeProbed("b");
    const auto c = makeProbed("c");
    engine.step();
    a->setActive(false);
    c->setActive(false);
    reactions["b update"] = [&] {
        // Cleared so that the reaction runs once, as "b update" comes again in the next frame.
        reactions.clear();
        c->setActive(true);
        makeProbed("d");
        a->setActive(true);
    };

    // Although c comes after b in the update order, being enabled during the pass gives it no
    // update or late update in this frame, and the same holds for a and d.
    EXPECT_EQ(traceOfAFrame(), "b update, c enable, d awake, d enable, a enable, b late");
    // Reactivation does not send a and c to the back: they return to the places of their first
    // activation, and only d, which is new, gets a start and goes last.
    EXPECT_THAT(traceOfAFrame(),
                testing::StartsWith("d start, a update, b update, c update, d update"));
}

TEST_F(Scenes, AComponentSleepsUntilItsObjectIsActive) {
    const auto parent = SceneObject::create();
    parent->setActive(false);
    // An object that was never active dies without any callback, not even destroy.
    makeProbed("never", parent->transform())->destroyImmediate();
    const auto child = makeProbed("child", parent->transform());
    // Disabled before it ever woke: once the object becomes active the component gets awake, but
    // no enable, start or update.
    child->getComponent<Probe>()->enabled(false);
    EXPECT_EQ(takeTrace(), "");

    child->transform().setParent(nullptr);
    EXPECT_EQ(takeTrace(), "child awake");
    EXPECT_EQ(traceOfAFrame(), "");
}

TEST_F(Scenes, AnErrorInACallbackIsLoggedAndTheFrameGoesOn) {
    makeProbed("a");
    makeProbed("b");
    // The reaction runs inside a's update, so the error leaves that callback. Neither b's update
    // nor a's own late update may be lost to it.
    reactions["a update"] = [] { throw ArgumentError("boom"); };

    EXPECT_EQ(traceOfAFrame(), "a start, b start, a update, b update, a late, b late");
    EXPECT_THAT(engine.errors(), ElementsAre("ArgumentError: boom"));
}

TEST_F(Scenes, LookupsFollowPathsTypesAndActivity) {
    const auto root = SceneObject::create("root");
    // The first of two namesakes has no collider, so a path search has to go on to the second one.
    SceneObject::create("model", root->transform());
    const auto model = SceneObject::create("model", root->transform());
    const auto collider = makeProbed("collider", model->transform());
    EXPECT_EQ(SceneObject::find("model/collider"), collider);
    model->setActive(false);

    // A search from a transform finds inactive objects too, whereas SceneObject::find passes them
    // over.
    EXPECT_EQ(root->transform().find("model/collider"), Ref(&collider->transform()));
    // A path starts at the direct children, and the collider lies one level deeper.
    EXPECT_FALSE(root->transform().find("collider"));
    EXPECT_FALSE(SceneObject::find("collider"));
    EXPECT_FALSE(root->getComponentInChildren<Probe>());
    EXPECT_EQ(root->getComponentInChildren<Probe>(true), collider->getComponent("Probe"));
    // The root's own transform and that of the first model. The inactive model and everything
    // below it are left out.
    EXPECT_EQ(root->getComponentsInChildren<Transform>().size(), 2U);
    // An object cannot become the child of its own descendant, as the tree would turn into a loop.
    EXPECT_THROW(root->transform().setParent(collider->transform()), InvalidOperationError);
}

TEST_F(Scenes, UnloadingSparesPersistentObjects) {
    const auto passing = SceneObject::create();
    // Starts below an object that is about to go, so being persistent has to protect it from its
    // parent's end too.
    const auto lasting = SceneObject::create("", passing->transform());
    lasting->makePersistent();

    Scene::active().unload();

    EXPECT_FALSE(passing);
    EXPECT_TRUE(lasting);
    // Ids keep rising after an unload, so a new object is not mistaken for an old one.
    EXPECT_GT(SceneObject::create()->instanceId(), lasting->instanceId());
}

TEST_F(Scenes, TheGroundLayerIsExactAndValuesReadBackAsGiven) {
    Transform& layer = SceneObject::create()->transform();
    // A quarter turn about x lays the local y axis along world z. The muzzle at (110, 700, 0)
    // within the layer must land on exactly (110, 0, 700), with no rounding left in y.
    layer.localEulerAngles({90.0F, 0.0F, 0.0F});
    Transform& unit = SceneObject::create("", layer)->transform();
    Transform& muzzle = SceneObject::create("", unit)->transform();
    unit.localPosition({100.0F, 700.0F, 0.0F});
    muzzle.localPosition({10.0F, 0.0F, 0.0F});
    EXPECT_EQ(muzzle.position(), Vector3(110.0F, 0.0F, 700.0F));

    // A turn of -270 is the same as 90 and reads back as 90. Turned and doubled, the muzzle's
    // offset of 10 along x becomes 20 along y, so 700 goes to 720 in world z.
    unit.localEulerAngles({0.0F, 0.0F, -270.0F});
    unit.localScale(Vector3(2.0F));
    EXPECT_EQ(unit.localEulerAngles().z, 90.0F);
    EXPECT_EQ(muzzle.position(), Vector3(100.0F, 0.0F, 720.0F));

    unit.eulerAngles({90.0F, 0.0F, 33.3F});
    muzzle.position({0.1F, 0.2F, 0.3F});
    // World angles read back exactly as given, while the local ones are worked out from them and
    // may differ by rounding.
    EXPECT_EQ(unit.eulerAngles(), Vector3(90.0F, 0.0F, 33.3F));
    EXPECT_NEAR(unit.localEulerAngles().z, 33.3F, 1e-4);
    EXPECT_EQ(muzzle.position(), Vector3(0.1F, 0.2F, 0.3F));
}

// A change marks only the transform that changes, so every read below it has to notice.
TEST_F(Scenes, WorldValuesFollowEveryChangeAbove) {
    Transform& layer = SceneObject::create()->transform();
    Transform& unit = SceneObject::create("", layer)->transform();
    Transform& muzzle = SceneObject::create("", unit)->transform();
    muzzle.localPosition({10.0F, 0.0F, 0.0F});
    // This read comes before the changes so that there are worked-out world values which can go
    // stale.
    EXPECT_EQ(muzzle.position(), Vector3(10.0F, 0.0F, 0.0F));

    layer.localPosition({0.0F, 5.0F, 0.0F});
    EXPECT_EQ(unit.position(), Vector3(0.0F, 5.0F, 0.0F));
    EXPECT_EQ(muzzle.position(), Vector3(10.0F, 5.0F, 0.0F));

    // The offset of 10 turns from x to y and adds to the layer's 5, giving 15. The doubled scale
    // then makes it 5 + 20 = 25.
    layer.localEulerAngles({0.0F, 0.0F, 90.0F});
    EXPECT_EQ(muzzle.position(), Vector3(0.0F, 15.0F, 0.0F));
    layer.localScale(Vector3(2.0F));
    EXPECT_EQ(muzzle.position(), Vector3(0.0F, 25.0F, 0.0F));

    // Given angles hold through a change of scale above, and end with a turn above.
    muzzle.eulerAngles({0.0F, 0.0F, 33.3F});
    layer.localScale(Vector3(3.0F));
    EXPECT_EQ(muzzle.eulerAngles(), Vector3(0.0F, 0.0F, 33.3F));
    unit.localEulerAngles({0.0F, 0.0F, 10.0F});
    EXPECT_NE(muzzle.eulerAngles(), Vector3(0.0F, 0.0F, 33.3F));

    // A subtree that leaves its parent, as a destroyed one does, works out what was stale anew.
    layer.localPosition({0.0F, 50.0F, 0.0F});
    unit.sceneObject().destroyImmediate();
    EXPECT_EQ(muzzle.position(), unit.transformPoint({10.0F, 0.0F, 0.0F}));
    // The unit's own local position is zero, so without its parent it stands at the origin and not
    // at 50.
    EXPECT_EQ(unit.position(), Vector3());
}

TEST_F(Scenes, ReparentingKeepsWorldOrLocalValues) {
    Transform& parent = SceneObject::create()->transform();
    parent.localPosition({5.0F, 0.0F, 0.0F});
    parent.localEulerAngles({0.0F, 0.0F, 90.0F});
    parent.localScale({2.0F, 4.0F, 1.0F});
    Transform& child = SceneObject::create()->transform();
    child.position({5.0F, 8.0F, 0.0F});

    // With true the world place is kept. The child is 8 above its parent in y. Undoing the quarter
    // turn makes that 8 along x, and dividing by the x scale of 2 gives 4.
    child.setParent(parent, true);
    EXPECT_EQ(child.localPosition(), Vector3(4.0F, 0.0F, 0.0F));
    EXPECT_EQ(child.rotation(), Rotation());
    EXPECT_EQ(child.lossyScale(), Vector3(1.0F));

    // With false the local values are kept, so (4, 0, 0) now counts as a world position.
    child.setParent(nullptr, false);
    EXPECT_EQ(child.position(), Vector3(4.0F, 0.0F, 0.0F));
}

TEST_F(Scenes, ASecondEngineStartsFromNothing) {
    // Drawn before anything else, so that it can be compared with the first draw after the
    // restart.
    const float firstDraw = Random::value();
    const auto object = makeProbed("a");
    const Tween tween = Tween::scale(object->transform(), Vector3(2.0F), 9.0F);
    engine.step();
    trace.clear();

    engine.restart();

    // A restart ends the objects through their normal callbacks instead of just dropping them.
    EXPECT_EQ(takeTrace(), "a disable, a destroy");
    EXPECT_FALSE(object || tween);
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Random::value(), firstDraw);
    EXPECT_EQ(SceneObject::create()->instanceId(), 1);
}

/// A component with a field to touch.
struct Counter : Component {
    int count = 0;
};

TEST_F(Scenes, AFreedSlotGoesToTheNextObjectOfItsSizeAndToNothingElse) {
    const auto object = SceneObject::create("a");
    const Ref<Counter> first = object->addComponent<Counter>();
    // A plain pointer is kept because the reference turns false and can no longer tell the
    // address.
    Counter* const slot = first.get();
    first->destroy();
    engine.step();
    // Blocks of the same sizes, which would take the freed memory if it went back to the heap.
    const auto block = std::make_unique<std::byte[]>(sizeof(Counter));
    const Ref<Counter> second = object->addComponent<Counter>();
    EXPECT_EQ(second.get(), slot);
    // The slot's cell goes on with the next object, so the old handle stays false.
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    // The generation cell lies kHeaderBytes before the object. The cast to Tracked comes first
    // because that base need not share the component's own address.
    EXPECT_EQ(reinterpret_cast<const std::byte*>(&second->generationCell()) +
                  SlotPool::kHeaderBytes,
              reinterpret_cast<const std::byte*>(static_cast<Tracked*>(slot)));

    SceneObject* const gone = object.get();
    object->destroy();
    engine.step();
    const auto otherBlock = std::make_unique<std::byte[]>(sizeof(SceneObject));
    EXPECT_EQ(SceneObject::create("b").get(), gone);
}

TEST_F(Scenes, AnOverAlignedComponentKeepsItsAlignment) {
    struct alignas(64) Wide : Component {};
    const auto wide = SceneObject::create("a")->addComponent<Wide>();
    // The slot's header comes before the object and must not push it off its 64-byte boundary.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(wide.get()) % 64, 0U);
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
using ScenesDeathTest = Scenes;

// Built only with the address sanitizer, which is what notices the access and ends the process.
TEST_F(ScenesDeathTest, AComponentTouchedAfterTheFrameFreedItIsReported) {
    // The child process runs the test again from the start, since a fork of a process with threads
    // is unreliable.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto counter = SceneObject::create("a")->addComponent<Counter>();
    // Through a plain pointer: a member access would meet the check of the object's type first.
    int* const count = &counter->count;
    counter->destroy();
    engine.step();
    // The report speaks of poison and not of freed heap, because the slot stays with the pool and
    // is only marked as unusable.
    EXPECT_DEATH(++*count, "use-after-poison");
}
#endif
#endif

/// Does something drastic to a random object from inside every kind of callback, and checks that
/// each component still hears its callbacks in a lawful order.
class Mayhem {
public:
    void spawn() {
        m_objects.push_back(SceneObject::create("", pickTransform()));
        // A copy, because callbacks inside addComponent may spawn more objects, and the growing
        // vector would leave a reference to its element dangling.
        const Ref<SceneObject> object = m_objects.back();
        const auto probe = object->addComponent<Probe>(Probe::Listener(this, &Mayhem::hear));
        // The probe's first callbacks have already run and may have destroyed or disabled it.
        if (probe && probe->isActiveAndEnabled()) {
            probe->startRoutine(probe->tick());
        }
    }

    // Has to come before the engine restarts, or callbacks during the teardown would go on
    // creating objects.
    void calmDown() { m_isCalm = true; }
    // An entry lasts from awake to destroy, so zero after a teardown means that each awake was
    // matched by a destroy.
    [[nodiscard]] std::size_t awakeCount() const { return m_isEnabled.size(); }

private:
    void hear(Probe& probe, std::string_view what) {
        // insert tells whether the key was new, which must be so for awake and for nothing else. A
        // callback before awake or after destroy would add an entry and fail here.
        EXPECT_EQ(m_isEnabled.insert(&probe, false), what == "awake");
        bool& isEnabled = m_isEnabled.at(&probe);
        if (what == "enable" || what == "disable") {
            // The state before must be the opposite of the new one, so two enables or two disables
            // in a row fail.
            EXPECT_NE(std::exchange(isEnabled, what == "enable"), what == "enable");
        } else if (what != "routine") {
            // Start and both updates need an enabled component, while awake and destroy need a
            // disabled one. Routines are exempt because they go on while their component is
            // disabled.
            EXPECT_EQ(isEnabled, what != "awake" && what != "destroy") << what;
        }
        if (what == "destroy") {
            // Erased before any meddling, since a new probe may get the same address and must
            // count as unknown.
            m_isEnabled.erase(&probe);
        }
        // A deed can set off callbacks that meddle in turn, so the nesting is capped at four.
        if (!m_isCalm && m_depth < 4 && Random::value() < 0.4F) {
            ++m_depth;
            meddle(Random::value() < 0.3F ? Ref(&probe.transform()) : pickTransform());
            --m_depth;
        }
    }

    void meddle(Ref<Transform> victim) {
        const int deed = Random::range(0, 12);
        // Four of the twelve deeds spawn, as does a missing victim, which makes up for the deeds
        // that destroy.
        if (!victim || deed >= 8) {
            spawn();
            return;
        }
        SceneObject& object = victim->sceneObject();
        const auto probe = object.getComponent<Probe>();
        const Ref<Transform> parent = pickTransform();
        if (deed < 2) {
            object.setActive(!object.activeSelf());
        } else if (deed == 2) {
            object.destroy();
        } else if (deed == 3) {
            object.destroyImmediate();
        } else if (deed == 4 && probe) {
            probe->enabled(!probe->enabled());
        } else if (deed == 5 && probe) {
            probe->destroyImmediate();
        } else if (!parent || !parent->isChildOf(*victim)) {
            victim->setParent(parent, deed == 6);
        }
    }

    Ref<Transform> pickTransform() {
        // Dead references go first, so the index below picks a living object.
        std::erase_if(m_objects, [](const Ref<SceneObject>& object) { return !object; });
        // The three negative values mean no transform. With five objects that is three draws in
        // eight, and with none it is certain.
        const int index = Random::range(-3, countOf(m_objects));
        return index >= 0 ? &m_objects[index]->transform() : nullptr;
    }

    std::vector<Ref<SceneObject>> m_objects;
    OrderedMap<Probe*, bool> m_isEnabled;
    int m_depth = 0;
    bool m_isCalm = false;
};

TEST_F(Scenes, CallbacksMayDoAnything) {
    for (int seed = 0; seed < 20; ++seed) {
        // Seeded for each round, so a failing round repeats exactly.
        Random::seed(seed);
        Mayhem mayhem;
        for (int frame = 0; frame < 100; ++frame) {
            mayhem.spawn();
            engine.step();
        }
        mayhem.calmDown();
        // The probes point to this round's Mayhem, so they have to be gone before it is destroyed
        // at the end of the loop body.
        engine.restart();
        EXPECT_EQ(mayhem.awakeCount(), 0U);
    }
    EXPECT_THAT(engine.errors(), IsEmpty());
}

} // namespace
} // namespace zel
