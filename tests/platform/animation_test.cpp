/*
 * Checks skeleton clips and animator clips by stepping a simulated engine and comparing poses,
 * drawn vertices, properties and events with values worked out by hand. Each fixture first
 * registers its assets in memory and then builds objects that refer to them by path. The clips use
 * round numbers, so a time translates directly into an angle, a position or a fade. Several tests
 * change a clip from inside a frame or an event, because the order of updates matters there.
 */
#include "zel/base/format.h"
#include "zel/platform/animation/animator.h"
#include "zel/platform/graphics/cameras/camera.h"
#include "zel/platform/graphics/renderers/sprite_renderer.h"
#include "zel/platform/graphics/textures/sprite.h"
#include "zel/platform/graphics/textures/texture_2d.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/skeleton/skeleton_animation.h"
#include "zel/platform/ui/graphics/image.h"
#include "zel/platform/ui/rect_transform.h"

#include "support/frame_hook.h"
#include "support/memory_resources.h"
#include "support/recording_backend.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

namespace zel {
namespace {

using testing::ElementsAre;

// Offers one player on an arm whose hand rests 10 units from the root, along x. "raise" turns the
// root by 180 degrees in a second, and "far" moves the hand 20 units further out.
class Skeletons : public testing::Test {
protected:
    Skeletons() {
        // The assets have to exist before the player is made, since its description names them by
        // path.
        test::addAsset("Assets/hand.png", Sprite::create(Texture2D::whiteTexture(), {}, 1.0F));
        test::addAsset("Assets/arm.skeleton", R"({"defaultMix": 0.5,
            "bones": [{"name": "root"}, {"name": "hand", "parent": "root", "position": [10, 0]}],
            "parts": [{"name": "hand", "bone": "hand", "sprite": "./hand.png"}],
            "animations": [
              {"name": "idle", "duration": 1},
              {"name": "raise", "duration": 1, "bones": [{"bone": "root",
                "rotation": [{"value": 0}, {"time": 1, "value": 180}]}],
               "parts": [{"part": "hand",
                "sprite": [{"value": "./hand.png"}, {"time": 1, "value": null}]}]},
              {"name": "far", "duration": 1,
               "bones": [{"bone": "hand", "position": [{"value": [20, 0]}]}]}]})");
        player = makePlayer();
    }

    /// An arm, with the clip it starts with.
    static Ref<SkeletonAnimation> makePlayer(std::string_view startingClip = "") {
        return test::instantiate(formatText(R"({{"components": [{{"type": "MeshRenderer"}},
            {{"type": "SkeletonAnimation", "skeletonData": "Assets/arm.skeleton",
              "animation": "{0}"}}]}})",
                                            startingClip))
            ->getComponent<SkeletonAnimation>();
    }

    // The bone's world position includes the root's rotation, so it shows the result of the whole
    // pose.
    [[nodiscard]] Vector2 hand() const {
        return player->skeleton()->findBone("hand")->world().origin;
    }

    // The time is that of the track, which is not wrapped by a loop: a clip of one second can be
    // at 2.75.
    [[nodiscard]] std::pair<std::string, float> playing() const {
        const TrackEntry& entry = deref(player->state().current());
        return {deref(entry.animation).name, entry.trackTime};
    }

    // Declared first, so the engine is there before the constructor adds assets, and it outlives
    // the reference to the player.
    test::TestEngine engine;
    Ref<SkeletonAnimation> player;
};

TEST_F(Skeletons, AClipPosesBonesAndTheDrawnMesh) {
    const auto backend = test::RecordingBackend::attach();
    SceneObject::create()->addComponent<Camera>();
    player->state().setAnimation("raise", false);
    // At double speed a quarter of a second reaches 0.5 in the clip, which is 90 degrees: the hand
    // goes from (10, 0) to (0, 10).
    player->timeScale = 2.0F;
    engine.stepSeconds(0.25F);
    EXPECT_EQ(hand(), Vector2(0.0F, 10.0F));

    // The pose now stands still, but the mesh is still drawn with the new colour. This vertex is
    // (1, 1) away from the hand. Turned by 90 degrees that is (-1, 1), which puts it at (-1, 11).
    player->updateMode = SkeletonUpdateMode::Nothing;
    player->skeleton()->color.a = 0.5F;
    engine.step();
    const Vertex corner = checkedAt(backend->passes()[0].calls(), 0).state.mesh->vertices()[2];
    EXPECT_EQ(corner.position, Vector3(-1.0F, 11.0F, 0.0F));
    EXPECT_EQ(corner.color.a, 0.5F);

    // Advancing by hand works although the player's own updates are off. The clip does not loop,
    // so it stays at its end, at 180 degrees.
    player->advance(1000.0F);
    engine.step();
    EXPECT_EQ(hand(), Vector2(-10.0F, 0.0F)) << "the last pose holds";
    EXPECT_EQ(backend->drawCount(), 0) << "the last key hides the part";
}

TEST_F(Skeletons, ClipsFadeIntoEachOtherUnlessTheEntrySaysNo) {
    player->state().setAnimation("far", true);
    player->advance(0.125F);
    // The key's 20 is added to the resting 10.
    EXPECT_EQ(hand().x, 30.0F) << "the first clip has nothing to fade from";
    player->state().setAnimation("idle", true);
    player->advance(0.125F);
    // The fade takes the data's default of 0.5 seconds, so 0.125 is a quarter of the way from 30
    // back to 10, which is 25.
    EXPECT_EQ(hand().x, 25.0F);
    player->state().setAnimation("far", true).mixDuration = 0.0F;
    // Advancing by 0 poses the skeleton without moving time. With no fade, the full 30 shows at
    // once.
    player->advance(0.0F);
    EXPECT_EQ(hand().x, 30.0F);
}

TEST_F(Skeletons, TheQueueFollowsDelaysAndCarriesSpareTimeOver) {
    AnimationState& state = player->state();
    // The loop's current round ends at 3. With a delay of 0 "raise" waits for that, and "far"
    // follows 0.25 seconds after "raise" has started.
    state.setAnimation("idle", true).trackTime = 2.25F;
    state.addAnimation("raise", false, 0.0F);
    state.addAnimation("far", true, 0.25F);
    player->advance(0.5F);
    EXPECT_EQ(playing(), std::pair(std::string("idle"), 2.75F));
    player->advance(1.0F);
    // The track would be at 3.75. "raise" starts at 3 and gives way at 3.25, which leaves 0.5
    // seconds for "far".
    EXPECT_EQ(playing(), std::pair(std::string("far"), 0.5F));

    state.addAnimation("raise", false, 0.0F);
    // An unknown clip logs a warning but still clears the track and the queued "raise". The "idle"
    // added after it therefore starts at once and gets the full 2 seconds.
    state.setAnimation("missing", false);
    state.addAnimation("idle", true, 0.0F);
    player->advance(2.0F);
    EXPECT_EQ(playing(), std::pair(std::string("idle"), 2.0F));
    EXPECT_EQ(engine.messages(LogLevel::Warning).size(), 1U);
}

TEST_F(Skeletons, AClipSetDuringAFrameIsPosedAtItsStartAndMovesInTheNext) {
    // The hook's update comes before those of the players made after it.
    const auto hook = SceneObject::create()->addComponent<test::FrameHook>();
    const Ref<SkeletonAnimation> raised = makePlayer();
    const Ref<SkeletonAnimation> starting = makePlayer("raise");
    // The action runs in one frame only. If it were repeated, the clip would be set back to 0 in
    // the next step.
    hook->inUpdate([&] { raised->state().setAnimation("raise", false); });
    engine.step(0.25F);
    EXPECT_EQ(deref(raised->state().current()).trackTime, 0.0F);
    EXPECT_EQ(raised->skeleton()->findBone("hand")->world().origin, Vector2(10.0F, 0.0F));
    EXPECT_EQ(deref(starting->state().current()).trackTime, 0.25F)
        << "a clip that it starts with has played since the skeleton was made";
    engine.step(0.25F);
    EXPECT_EQ(deref(raised->state().current()).trackTime, 0.25F);

    // Assigning data restarts the clip even though both players use the same asset.
    hook->inUpdate([&] { starting->skeletonData(raised->skeletonData()); });
    engine.step(0.25F);
    EXPECT_EQ(deref(starting->state().current()).trackTime, 0.0F) << "new data, new start";
    engine.step(0.25F);
    EXPECT_EQ(deref(starting->state().current()).trackTime, 0.25F);
}

TEST_F(Skeletons, OneOnACanvasIsPosedAndTintedOnTheOverlay) {
    const auto backend = test::RecordingBackend::attach();
    test::instantiate(R"({"components": [{"type": "Canvas"}], "children": [{"components": [
        {"type": "SkeletonGraphic", "skeletonData": "Assets/arm.skeleton", "animation": "raise",
         "color": [1, 0, 0]}]}]})");
    engine.stepSeconds(0.25F);
    // Without a camera the first pass is the overlay's. The vertex is returned as a copy, so the
    // early one can be compared after further frames have been drawn.
    const auto cornerNow = [&] {
        return checkedAt(checkedAt(backend->passes(), 0).calls(), 0).state.mesh->vertices()[0];
    };
    const Vertex early = cornerNow();
    engine.stepSeconds(0.25F);
    EXPECT_GT(cornerNow().position.y, early.position.y);
    EXPECT_EQ(early.color, (Color{1.0F, 0.0F, 0.0F, 1.0F}));
}

TEST_F(Skeletons, BonesOfReplacedDataAreGone) {
    // The reference does not keep the bone alive: it turns empty once the data is replaced. Asking
    // for an unknown bone gives an empty reference too, and no error.
    const Ref<Bone> bone = player->skeleton()->findBone("hand");
    EXPECT_FALSE(player->skeleton()->findBone("foot"));
    player->skeletonData(nullptr);
    engine.step();
    EXPECT_FALSE(bone);
    EXPECT_FALSE(player->skeleton());
    EXPECT_THAT(engine.errors(), ElementsAre());
}

struct Listener : Component, AnimationTarget {
    void callAnimationEvent(std::string_view method, std::string_view parameter) override {
        if (method == "onAnimEvent") {
            // Noted before the reaction runs, since that may disable or destroy the animator.
            // Tests that set no reaction rely on an empty Action doing nothing.
            heard.emplace_back(parameter);
            react();
        }
    }

    std::vector<std::string> heard;
    Action<> react;
};

// The object starts "spin" by itself, which loops and reports both ends. "fade" changes the object
// and its child, and has one track for a child that does not exist, which must do no harm.
class Animators : public testing::Test {
protected:
    Animators() {
        test::addAsset("Assets/a.animator", R"({"defaultClip": "spin", "clips": [
            {"name": "spin", "duration": 1, "loop": true, "events": [
              {"method": "onAnimEvent", "parameter": "begin"},
              {"time": 1, "method": "onAnimEvent", "parameter": "end"}]},
            {"name": "fade", "duration": 1, "tracks": [
              {"path": "model", "property": "alpha",
               "numbers": [{"value": 1, "interpolation": "Smooth"}, {"time": 1, "value": 0}]},
              {"property": "localPosition", "vectors": [{}, {"time": 1, "value": [8, 0, 0]}]},
              {"path": "model", "property": "material._Glow", "numbers": [{"value": 3}]},
              {"path": "missing", "property": "active", "numbers": [{}]}],
             "events": [{"time": 1, "method": "onAnimEvent", "parameter": "faded"}]}]})");
        object = test::instantiate(R"({
            "components": [{"type": "Animator", "controller": "Assets/a.animator"}],
            "children": [{"name": "model", "components": [{"type": "SpriteRenderer"}]}]})");
        animator = object->getComponent<Animator>();
        // Added before the first step, so it also hears the event at time 0.
        listener = object->addComponent<Listener>();
    }

    test::TestEngine engine;
    Ref<SceneObject> object;
    Ref<Animator> animator;
    Ref<Listener> listener;
};

TEST_F(Animators, AClipDrivesPropertiesAtItsSpeedAndEndsOnce) {
    const auto renderer = object->getComponentInChildren<SpriteRenderer>();
    animator->play("fade");
    animator->speed = 0.5F;
    engine.stepSeconds(0.5F);
    // Half a second at half speed is 0.25 in the clip. The smooth curve gives 3 * 0.0625 - 2 *
    // 0.015625 = 0.15625, so alpha is 0.84375. The position runs evenly, and a quarter of 8 is 2.
    EXPECT_EQ(renderer->color.a, 0.84375F);
    EXPECT_EQ(renderer->propertyBlock().getFloat(PropertyId("_Glow")), 3.0F);
    EXPECT_EQ(object->transform().localPosition().x, 2.0F);

    // The clip must go on without its child. The remaining 1.5 seconds of clip time carry it past
    // its end, yet its event is heard once.
    renderer->sceneObject().destroy();
    engine.stepSeconds(3.0F);
    EXPECT_EQ(object->transform().localPosition().x, 8.0F);
    EXPECT_THAT(listener->heard, ElementsAre("faded"));
    EXPECT_THAT(engine.errors(), ElementsAre());
}

TEST_F(Animators, AClipPlayedDuringAFrameShowsItsStartAndMovesInTheNext) {
    // The new clip replaces "spin" before that has reported anything, so no "begin" is heard
    // below.
    SceneObject::create()->addComponent<test::FrameHook>()->inUpdate(
        [&] { animator->play("fade"); });
    engine.step(0.25F);
    EXPECT_EQ(animator->time(), 0.0F);
    EXPECT_EQ(object->getComponentInChildren<SpriteRenderer>()->color.a, 1.0F);
    engine.stepFrames(3, 0.25F);
    // Three steps of 0.25 make 0.75, and that of 8 is 6. The event at 1 needs a fourth step.
    EXPECT_EQ(object->transform().localPosition().x, 6.0F);
    EXPECT_THAT(listener->heard, ElementsAre()) << "a clip of 1 s takes four frames of 0.25 s";
    engine.step(0.25F);
    EXPECT_THAT(listener->heard, ElementsAre("faded"));
}

TEST(AnimatorTracks, ReachTheRenderersAndTheInterfacesProperties) {
    test::TestEngine engine;
    test::addAsset("Assets/b.animator", R"({"defaultClip": "set", "clips": [
        {"name": "set", "duration": 1, "tracks": [
          {"path": "model", "property": "color", "colors": [{"value": [1, 0.5, 0.25, 0.75]}]},
          {"path": "model", "property": "size", "vectors": [{"value": [3, 4, 0]}]},
          {"path": "panel", "property": "color", "colors": [{"value": [0, 1, 0, 1]}]},
          {"path": "panel", "property": "alpha", "numbers": [{"value": 0.5}]},
          {"path": "panel", "property": "fillAmount", "numbers": [{"value": 0.25}]},
          {"path": "panel", "property": "anchoredPosition", "vectors": [{"value": [5, 6, 0]}]},
          {"path": "panel", "property": "sizeDelta", "vectors": [{"value": [7, 8, 0]}]}]}]})");
    const Ref<SceneObject> object = test::instantiate(R"({
        "components": [{"type": "Animator", "controller": "Assets/b.animator"}],
        "children": [{"name": "model", "components": [{"type": "SpriteRenderer"}]},
                     {"name": "panel", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})");
    engine.step();

    const auto renderer = object->getComponentInChildren<SpriteRenderer>();
    EXPECT_EQ(renderer->color, Color(1.0F, 0.5F, 0.25F, 0.75F));
    EXPECT_EQ(renderer->size, Vector2(3.0F, 4.0F));
    const auto image = object->getComponentInChildren<Image>();
    // Two tracks work on one colour: the first sets it with alpha 1, the later one lowers only
    // alpha to 0.5.
    EXPECT_EQ(image->color(), Color(0.0F, 1.0F, 0.0F, 0.5F));
    EXPECT_EQ(image->fillAmount(), 0.25F);
    const RectTransform& rectangle = RectTransform::of(image->sceneObject());
    // The tracks hold three numbers, of which the interface takes the first two.
    EXPECT_EQ(rectangle.anchoredPosition(), Vector2(5.0F, 6.0F));
    EXPECT_EQ(rectangle.sizeDelta(), Vector2(7.0F, 8.0F));
    EXPECT_THAT(engine.errors(), ElementsAre());
}

TEST_F(Animators, ALoopRepeatsItsEventsAndReuseStartsItOver) {
    engine.stepSeconds(1.5F);
    // At the end of a round its last event comes before the first one of the next.
    EXPECT_THAT(listener->heard, ElementsAre("begin", "end", "begin"));
    object->setActive(false);
    object->setActive(true);
    engine.step();
    // Switched off and on, the clip begins again: "begin" is heard once more, and the time is that
    // of a single frame.
    EXPECT_EQ(listener->heard.size(), 4U);
    EXPECT_EQ(animator->time(), test::kFrameSeconds);
}

TEST_F(Animators, AHandlerMayEndTheClipInAnyWay) {
    // The last reaction must stay last, as it destroys the animator that the other rounds restore
    // and use again.
    const Action<> reactions[] = {
        [&] { animator->play("fade"); },
        [&] { object->setActive(false); },
        [&] { animator->controller(nullptr); },
        [&] { animator->destroyImmediate(); },
    };
    // Kept here because the third reaction takes the controller away from the animator.
    const auto controller = animator->controller();
    for (const Action<>& reaction : reactions) {
        object->setActive(true);
        animator->controller(controller);
        listener->heard.clear();
        listener->react = reaction;
        // One frame of 1.5 seconds would bring "begin", "end" and "begin". Each reaction ends the
        // clip at the first, so the others must not follow.
        engine.step(1.5F);
        EXPECT_THAT(listener->heard, ElementsAre("begin"));
    }
    EXPECT_THAT(engine.errors(), ElementsAre());
}

} // namespace
} // namespace zel
