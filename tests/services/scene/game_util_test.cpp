/*
 * Covers a set of unrelated helpers: call throttling, searching and destroying child objects, a
 * camera view check, Android calls, callback descriptions and id generation. Tests that depend on
 * time or deferred destruction build their own engine and step it by hand, since results change
 * between frames. The Android test swaps in a recording bridge, whose log shows the order of calls
 * and whose reference count shows whether Java objects were let go.
 */
#include "zel/services/scene/game_util.h"

#include "zel/base/format.h"
#include "zel/platform/device/i_android_bridge.h"
#include "zel/platform/graphics/cameras/camera.h"
#include "zel/services/identifiers/id_generator.h"
#include "zel/services/scene/extend_scene_object.h"

#include "support/test_engine.h"

#include <gmock/gmock.h>

namespace zel::game_util_test {

using namespace testing;

// The signatures matter here, not the bodies: their parameter types appear in the expected
// identifiers and argument lookups, so changing one breaks those checks.
struct Turret : Component {
    void aim(const Ref<Turret>&, float) const {}
    static int build(Turret&, int) { return 0; }
};

// Objects in these tests have one-letter names, so the joined string shows both membership and
// order, as in "axbxx".
std::string names(const std::vector<Ref<SceneObject>>& objects) {
    std::string text;
    for (const Ref<SceneObject>& object : objects) {
        text += object->name();
    }
    return text;
}

/// Writes down every call. Each Java object keeps the phone alive, which shows a leaked one.
struct Phone : IAndroidBridge, std::enable_shared_from_this<Phone> {
    struct Object : IJavaObject {
        explicit Object(std::shared_ptr<Phone> owner) : phone(std::move(owner)) {}
        JavaValue call(std::string_view method, const std::vector<JavaValue>& args) override {
            // Instance calls take the static route with an empty class name, so both kinds share
            // one log and one failure switch.
            return phone->callStatic("", method, args);
        }
        std::shared_ptr<Phone> phone;
    };

    std::shared_ptr<IJavaObject> currentActivity() override { return create(""); }
    std::shared_ptr<IJavaObject> create(std::string_view) override {
        // shared_from_this needs a Phone already owned by a shared_ptr, so create it with
        // make_shared.
        return std::make_shared<Object>(shared_from_this());
    }

    JavaValue callStatic(std::string_view, std::string_view method,
                         const std::vector<JavaValue>& args) override {
        // Checked before logging, so a call that fails isn't written down.
        if (method == failingMethod) {
            throw Error("Java failed.");
        }
        std::string& call = calls.emplace_back(method);
        for (const JavaValue& arg : args) {
            // Strings are logged as they are and other arguments as an asterisk, giving lines such
            // as "createChooser * Compartilhe meu link".
            call +=
                std::holds_alternative<std::string>(arg) ? " " + std::get<std::string>(arg) : " *";
        }
        // Methods starting with "is" answer with the status code. The rest return a fresh object,
        // so that chained calls have something to work on.
        return method.starts_with("is") ? JavaValue(servicesCode) : create("");
    }

    std::vector<std::string> calls;
    std::string failingMethod;
    int servicesCode = 0;
};

TEST(Throttle, CountsFromThePassingCallWithThatCallsInterval) {
    test::TestEngine engine;
    EXPECT_TRUE(GameUtil::isAblePass("T", 0.25F));
    EXPECT_TRUE(GameUtil::isAblePass("other", 100.0F));
    engine.step(0.125F);
    // A refused call leaves no trace: its 9 seconds don't replace the 0.25 from the call that
    // passed, so the tag passes again at 0.25.
    EXPECT_FALSE(GameUtil::isAblePass("T", 9.0F));
    engine.step(0.125F);
    EXPECT_TRUE(GameUtil::isAblePass("T", 0.25F));
    engine.step(0.375F);
    EXPECT_TRUE(GameUtil::isAblePass("T", 0.25F));
    engine.step(0.125F);
    // The last pass was at 0.625, so the tag waits until 0.875. At 0.75 it is refused although
    // this call asks for no wait, because the interval of the passing call counts. Counting from
    // 0.5, when it first became free, would wrongly let it through.
    EXPECT_FALSE(GameUtil::isAblePass("T", 0.0F));
}

TEST(Throttle, ForgetsExpiredTagsButNoWaitingOne) {
    test::TestEngine engine;
    EXPECT_TRUE(GameUtil::isAblePass("long", 1e6F));
    const auto tag = [](int index) {
        return formatText("EnemyTakeHit_with_a_long_tag_{0}", index);
    };
    for (int index = 0; index < 10'000; ++index) {
        ASSERT_TRUE(GameUtil::isAblePass(tag(index), 1.0F));
        // A tag from up to 60 frames back must still be waiting, which holds while 60 default
        // steps take less than the one-second interval.
        ASSERT_FALSE(GameUtil::isAblePass(tag(std::max(index - 60, 0)), 1.0F));
        engine.step();
    }
    // Over 10,000 tags have been used, so expired ones must have been dropped. The long wait has
    // to survive that clean-up.
    EXPECT_LE(GameUtil::throttleCount(), 1024);
    EXPECT_FALSE(GameUtil::isAblePass("long", 0.0F));
}

TEST(SceneHelpers, ListFindAndDestroyChildren) {
    test::TestEngine engine;
    const auto add = [](Ref<SceneObject> parent, std::string name) {
        return SceneObject::create(std::move(name), parent->transform());
    };
    // The tree is r with children a, b and x; a and b each hold another x, and a is inactive.
    const auto root = SceneObject::create("r");
    const auto hidden = add(root, "a");
    add(hidden, "x");
    hidden->setActive(false);
    const auto branch = add(root, "b");
    const auto deepX = add(branch, "x");
    const auto directX = add(root, "x");

    EXPECT_EQ(names(GameUtil::getChildrens(root)), "abx");
    // Skips the inactive a together with the x below it, unlike the two lists around it.
    EXPECT_EQ(names(GameUtil::getChildrensAndGrand(root)), "bxx");
    EXPECT_EQ(names(ExtendSceneObject::GetAllChildren(root)), "axbxx");
    EXPECT_EQ(GameUtil::findChildSceneObject(root, "r"), root);
    // The search goes depth first through active objects, so it passes over a and finds the x
    // below b before the direct child.
    EXPECT_EQ(GameUtil::findChildSceneObject(root, "x"), deepX);
    EXPECT_FALSE(GameUtil::findChildSceneObject(root, "a") ||
                 GameUtil::findChildSceneObject(nullptr, "a"));
    EXPECT_EQ(ExtendSceneObject::AddOrGetComponent<Turret>(root),
              ExtendSceneObject::AddOrGetComponent<Turret>(root));

    // Takes the direct child, not the deeper x that the search above returns. It is switched off
    // at once but remains in the tree until the next step.
    GameUtil::destroyChildByName(root, "x");
    EXPECT_FALSE(directX->activeSelf());
    engine.step();
    EXPECT_EQ(names(ExtendSceneObject::GetAllChildren(root)), "axbx");
    GameUtil::destroyChildrens(hidden);
    EXPECT_FALSE(hidden->transform().child(0).sceneObject().activeSelf());
    engine.step();
    EXPECT_EQ(names(ExtendSceneObject::GetAllChildren(root)), "abx");
    ExtendSceneObject::DestroyAllChildren(nullptr);
    ExtendSceneObject::DestroyAllChildren(branch);
    // The child is still counted until the frame ends. The immediate variant at the bottom needs
    // no step.
    EXPECT_EQ(branch->transform().childCount(), 1);
    engine.step();
    EXPECT_EQ(names(ExtendSceneObject::GetAllChildren(root)), "ab");
    GameUtil::destroyImmediateChildrens(root);
    EXPECT_EQ(root->transform().childCount(), 0);
}

TEST(SceneHelpers, SeeOnlyWhatIsStrictlyInsideTheView) {
    test::TestEngine engine;
    const auto camera = SceneObject::create()->addComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 4.0F;
    // The size is half the height, so the view ends at y = 4 and a point on the edge is outside.
    // Depth is ignored: z = -50 still passes. The last check relies on the view being at most 3
    // units wide to each side.
    EXPECT_TRUE(GameUtil::isInCameraView(*camera, {0.0F, 3.9F, -50.0F}));
    EXPECT_FALSE(GameUtil::isInCameraView(*camera, {0.0F, 4.0F, 1.0F}));
    EXPECT_FALSE(GameUtil::isInCameraView(*camera, {-3.0F, 0.0F, 1.0F}));
}

TEST(AndroidHelpers, CallThroughTheHostsBridgeAndReleaseTheirObjects) {
    test::TestEngine engine;
    EXPECT_THROW(GameUtil::ShareText("", ""), NotSupportedError);
    const auto phone = std::make_shared<Phone>();
    engine.host().androidBridge = phone;
    GameUtil::ShareText("Look", "my link");
    EXPECT_THAT(phone->calls,
                ElementsAre("setAction android.intent.action.SEND",
                            "putExtra android.intent.extra.SUBJECT Look",
                            "putExtra android.intent.extra.TEXT my link", "setType text/plain",
                            "createChooser * Compartilhe meu link", "startActivity *"));
    EXPECT_TRUE(GameUtil::isPlayServicesAvailable());
    phone->servicesCode = 2;
    EXPECT_FALSE(GameUtil::isPlayServicesAvailable());
    phone->failingMethod = "startActivity";
    EXPECT_THROW(GameUtil::ShareText("", ""), Error);
    // One owner is this variable and the other is the host. A Java object kept after either share,
    // including the one that threw, would raise the count.
    EXPECT_EQ(phone.use_count(), 2);
}

TEST(CallbackHelpers, DescribeMethodsAndParameters) {
    const Turret turret;
    // With an object the identifier starts with its full type name; without one it starts with
    // "null". Parameter types lose their const and reference marks.
    EXPECT_THAT(GameUtil::GetUniqueIdentifier<&Turret::aim>(turret),
                MatchesRegex(R"(zel::game_util_test::Turret\.aim\(Ref.*,float\))"));
    EXPECT_EQ(GameUtil::GetUniqueIdentifier<&Turret::build>(), "null.build(Turret,int)");

    const Delegate<int(Turret&, int)> build = &Turret::build;
    EXPECT_EQ(GameUtil::GetArgumentType(build, 0), TypeKey::of<Turret>());
    // Valid indexes are 0 and 1. The two checks below separate an empty callback, which is a null
    // argument, from one that exists but takes no parameters.
    EXPECT_THROW((void)GameUtil::GetArgumentType(build, 3), OutOfRangeError);
    EXPECT_THROW((void)GameUtil::GetArgumentType(Action<int>(), 0), ArgumentNullError);
    EXPECT_THROW((void)GameUtil::GetArgumentType(Action<>([] {}), 0), ArgumentError);
}

TEST(IdGenerator, MakesFreshIdsOfTheExactLength) {
    // A negative length gives an empty id instead of an error.
    EXPECT_EQ(IdGenerator::AutoId(-1), "");
    EXPECT_THAT(IdGenerator::AutoId(100), MatchesRegex("[A-Za-z0-9]{100}"));
    EXPECT_NE(IdGenerator::AutoId(20), IdGenerator::AutoId(20));
}

} // namespace zel::game_util_test
