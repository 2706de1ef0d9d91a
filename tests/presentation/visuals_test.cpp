/*
 * Drives the visual components and the camera fitters in a test engine, with scripted random
 * numbers, gyroscope readings, screen heights and frame lengths as input. A test adds components
 * to a plain object or instantiates them from JSON, steps the engine, and compares transforms,
 * colours, materials or camera settings with worked values. Many expectations build on the state
 * left by earlier steps of the same test, so the order of statements is part of their meaning. The
 * camera tests run two frames after a change of screen height before they read the result.
 */
#include "zel/platform/animation/animator.h"
#include "zel/platform/engine/random.h"
#include "zel/platform/engine/time.h"
#include "zel/platform/graphics/cameras/camera.h"
#include "zel/platform/graphics/materials/material.h"
#include "zel/platform/graphics/particles/particle_system.h"
#include "zel/platform/graphics/renderers/sprite_renderer.h"
#include "zel/platform/input/gyroscope.h"
#include "zel/platform/skeleton/skeleton_animation.h"
#include "zel/platform/text/world_label.h"
#include "zel/platform/ui/canvas.h"
#include "zel/platform/ui/graphics/image.h"
#include "zel/platform/ui/rect_transform.h"
#include "zel/presentation/cameras/adaptive_orthographic_camera.h"
#include "zel/presentation/cameras/bg_scaler.h"
#include "zel/presentation/cameras/canvas_camera_fov.h"
#include "zel/presentation/visuals/alpha_group.h"
#include "zel/presentation/visuals/auto_destroy.h"
#include "zel/presentation/visuals/common_effect.h"
#include "zel/presentation/visuals/gravity_animation.h"
#include "zel/presentation/visuals/scene_object_shake.h"
#include "zel/presentation/visuals/shield_rotate.h"
#include "zel/presentation/visuals/sprite_fill_amount.h"
#include "zel/presentation/visuals/ui_animation.h"
#include "zel/presentation/visuals/uv_animation.h"
#include "zel/services/resources/ui_util.h"
#include "zel/services/routines/scheduler_mgr.h"

#include "support/memory_resources.h"
#include "support/test_interface.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

// The error check sits in the destructor body, where the engine member still exists, so it covers
// everything a test did. It must not touch object, which a test may have destroyed by then.
class Visuals : public testing::Test {
protected:
    ~Visuals() override { EXPECT_EQ(engine.errors(), std::vector<std::string>()); }

    [[nodiscard]] Vector3 position() const { return object->transform().localPosition(); }

    test::TestEngine engine;
    Ref<SceneObject> object = SceneObject::create("Visual");
};

TEST_F(Visuals, AShakeSwingsDecaysAndComesToRest) {
    const auto shake = object->addComponent<SceneObjectShake>();
    object->transform().localPosition({10, 10, 10});
    shake->shakeVibrato = 2;
    shake->shakeDuration = 2.0F;
    Random::script({0.8F, 0.6F, 0.35F}); // The point (0.6, 0.2, −0.3).
    shake->Shake(1.0F, false);
    // The first offset is there at once, without a step: −3 on y for a strength of 1. It grows
    // with the strength, as the −6 for strength 2 below shows.
    EXPECT_EQ(position(), Vector3(10, 7, 10));

    engine.step(0.25F);
    // With false, a running shake isn't replaced. A restart at strength 5 would put y at 10 − 15 =
    // −5 straight away, but the position still follows the first swing.
    shake->Shake(5.0F, false);
    EXPECT_TRUE(math::approximately(position(), {12, 10, 9}));
    engine.step(1.0F);
    engine.step(0.25F);
    // At 1.5 of the 2 seconds the x offset has shrunk to 0.8, from 2 at a quarter second.
    EXPECT_NEAR(shake->currentShakeOffset().x, 2.0F * 0.8F * 0.5F, 1e-5F);

    Random::script({0.5F, 0.5F, 0.5F});
    // With true, the running shake is replaced. The new offset counts from the resting position of
    // 10 and not from the displaced one, so repeated shakes don't make the object drift.
    shake->Shake(2.0F, true);
    EXPECT_EQ(position(), Vector3(10, 4, 10));
    engine.stepSeconds(2.25F);
    EXPECT_FALSE(shake->isShaking());
    EXPECT_EQ(position(), Vector3(10));
}

TEST_F(Visuals, AShakeThatIsCutShortOrHasNoDurationLeavesThePosition) {
    const Ref<Transform> model = SceneObject::create("model", object->transform())->transform();
    const auto shake = object->addComponent<SceneObjectShake>();
    shake->shakeChildPath = "model";
    shake->Shake(1.0F, false);
    EXPECT_NE(model->localPosition(), Vector3(0));
    // Disabling the component in mid-shake has to put the model back, or it would stay displaced
    // with nothing left to move it.
    shake->enabled(false);
    engine.step();
    EXPECT_EQ(model->localPosition(), Vector3(0));

    shake->enabled(true);
    shake->shakeDuration = 0.0F;
    // A duration of zero is checked before any step: the shake must be over as soon as it is asked
    // for.
    shake->Shake(1.0F, false);
    EXPECT_EQ(model->localPosition(), Vector3(0));
    EXPECT_FALSE(shake->isShaking());
}

TEST_F(Visuals, AnEffectsTimerNeverOutlivesItsUse) {
    const std::string path = "Assets/Effect.prefab";
    test::addAsset(path, R"({"components": [{"type": "CommonEffect"}]})");
    const auto effect = UiUtil::outPool<CommonEffect>(path, object->transform());
    std::string events;
    effect->animEventBack = [&](std::string_view event) { events += event; };

    effect->playEffect(path, 1.0F);
    effect->callAnimationEvent("onAnimEvent", "hit,");
    EXPECT_TRUE(effect->isActiveAndEnabled());
    // This event ends the effect and also reaches the callback. The effect goes back to the pool,
    // which is why the next outPool hands out the same object.
    effect->onAnimEvent("effectEnd");
    EXPECT_EQ(events, "hit,effectEnd");
    ASSERT_EQ(UiUtil::outPool<CommonEffect>(path, object->transform()), effect);
    // The first play had a timer of 1 second. Had it survived the early end, it would have
    // switched off the reused effect within these 1.5 seconds.
    engine.stepSeconds(1.5F);
    EXPECT_TRUE(effect->isActiveAndEnabled());

    effect->playEffect(path, 0.5F);
    // The second play replaces the timer of the first: at 0.75 seconds the old 0.5 has passed
    // without effect, and at 1.25 the new 1.0 has run out.
    effect->playEffect(path, 1.0F);
    engine.stepSeconds(0.75F);
    EXPECT_TRUE(effect->isActiveAndEnabled());
    engine.stepSeconds(0.5F);
    EXPECT_FALSE(effect->isActiveAndEnabled());

    UiUtil::outPool<CommonEffect>(path, object->transform())->playEffect(path, 1.0F);
    // Destroying an effect while its timer runs must also remove the timer, so the scheduler ends
    // with no entries.
    effect->sceneObject().destroyImmediate();
    EXPECT_EQ(SchedulerMgr::Instance().getSchedulerCount(), 0);
}

TEST_F(Visuals, AnEffectsSpeedReachesEachOfItsParticlesAndAnimators) {
    const std::string path = "Assets/Fast.prefab";
    // The systems sit on two separate children, so a speed that reached only the first one found
    // would be noticed.
    test::addAsset(path, R"({"components": [{"type": "CommonEffect"}], "children": [
        {"name": "a", "components": [{"type": "ParticleSystem"}, {"type": "Animator"}]},
        {"name": "b", "components": [{"type": "ParticleSystem"}]}]})");
    const auto effect = UiUtil::outPool<CommonEffect>(path, object->transform());
    effect->setPlaySpeed(2.0F);
    for (const auto& particles : effect->sceneObject().getComponentsInChildren<ParticleSystem>()) {
        EXPECT_EQ(particles->main.simulationSpeed, 2.0F);
    }
    EXPECT_EQ(effect->sceneObject().getComponentInChildren<Animator>()->speed, 2.0F);
}

TEST_F(Visuals, AGroupFadesAndABarFillsOnlyOnChange) {
    const auto sprite = object->addComponent<SpriteRenderer>();
    const Ref<SceneObject> child = SceneObject::create("child", object->transform());
    const auto label = child->addComponent<WorldLabel>();
    const auto particles = child->addComponent<ParticleSystem>();
    const auto doomed = child->addComponent<SpriteRenderer>();
    // The start colour is a pair of white and red. The fade turns it into a single colour, the
    // second of the pair with the new alpha.
    particles->main.startColor = StartColor(Color::white(), Color{1, 0, 0, 1});
    test::addAsset("Assets/bare.skeleton", R"({"bones": [{"name": "root"}]})");
    const auto skeleton = test::instantiate(R"({"components": [{"type": "MeshRenderer"},
        {"type": "SkeletonAnimation", "skeletonData": "Assets/bare.skeleton"}]})",
                                            child->transform())
                              ->getComponent<SkeletonAnimation>();
    const auto group = object->addComponent<AlphaGroup>();
    const auto bar = object->addComponent<SpriteFillAmount>();
    // Values set before the first step leave the sprite as it was; only the later changes to 0.4
    // and 0.25 are applied.
    group->alpha = 0.5F;
    bar->originalWidth = 2.0F;
    engine.step();
    EXPECT_EQ(sprite->color.a, 1.0F);
    EXPECT_EQ(sprite->size, Vector2(1, 1));

    // Destroyed between two steps, so the fade that follows has to cope with a renderer that is
    // gone.
    doomed->destroyImmediate();
    group->alpha = 0.4F;
    bar->fillAmount = 0.25F;
    engine.step();
    EXPECT_EQ(sprite->color.a, 0.4F);
    EXPECT_EQ(label->alpha(), 0.4F);
    EXPECT_EQ(particles->main.startColor, StartColor(Color{1, 0, 0, 0.4F}));
    EXPECT_EQ(skeleton->skeleton()->color.a, 0.4F);
    // The width is originalWidth times fillAmount, 2 × 0.25 = 0.5, and the height keeps its value.
    EXPECT_EQ(sprite->size, Vector2(0.5F, 1));
}

TEST_F(Visuals, AShieldTurnsByFramesAndAutoDestroyAlwaysTakesASecond) {
    object->addComponent<ShieldRotate>();
    object->addComponent<AutoDestroy>()->destoryTime = 5.0F;
    engine.step(0.75F);
    // Switching the object off and on starts the wait again. That is why it still exists after
    // 0.75 + 1.0 seconds, though a single second would otherwise have passed.
    object->setActive(false);
    object->setActive(true);
    engine.step(1.0F);
    // Two steps of unequal length have turned the shield by −4 degrees, which reads as 356.
    EXPECT_EQ(object->transform().localEulerAngles(), Vector3(0, 356, 0));
    engine.step();
    EXPECT_FALSE(object);
}

TEST_F(Visuals, TiltMovesTheTargetWithinItsLimits) {
    const auto gravity = object->addComponent<GravityAnimation>();
    gravity->minX = gravity->minY = -1.0F;
    gravity->maxX = gravity->maxY = 1.0F;
    gravity->speed = 0.5F;
    gravity->isReverseY = true;
    // A reading is judged against the ones before it, so the calls can't be reordered.
    const auto tilt = [&](float x, float y) {
        Gyroscope::current().attitude = {x, y, 0, 1};
        engine.step();
        return position();
    };
    // Equal readings give opposite signs because only y is reversed.
    EXPECT_EQ(tilt(0.1F, 0.1F), Vector3(-0.4F, 0.4F, 0));
    // The x reading moved by just 0.005, too little to count, so x stays. The large rise in y is
    // cut off at maxY.
    EXPECT_EQ(tilt(0.105F, 0.9F), Vector3(-0.4F, 1, 0));

    gravity->speed = 0.0F;
    gravity->change = 0.0F;
    // The x reading is the same as before and moves nothing, while the fall in y from 0.9 to 0
    // ends at minY, even with a speed of 0.
    EXPECT_EQ(tilt(0.105F, 0.0F), Vector3(-0.4F, -1, 0));
}

TEST_F(Visuals, ARendererScrollsACopyOfItsMaterialAndAnImageTheSharedOne) {
    const auto material = Material::create(Shader::kParticleBlended);
    const auto renderer = object->addComponent<SpriteRenderer>();
    renderer->sharedMaterial(material);
    object->addComponent<UVAnimation>()->uvOffsetSpeed = {0.5F, -0.5F};
    // This object has no Image, so the component switches itself off.
    EXPECT_FALSE(object->addComponent<UIAnimation>()->enabled());

    const Ref<Image> image = SceneObject::create()->addComponent<Image>();
    image->material(material);
    const auto scroller = image->sceneObject().addComponent<UIAnimation>();
    scroller->uvOffsetSpeed = {0.25F, 0.0F};
    scroller->pauseTimer = true;
    engine.step(2.0F);
    EXPECT_EQ(renderer->sharedMaterial()->mainTextureOffset(), Vector2(1, -1));

    Time::timeScale(0.0F);
    engine.step(0.5F);
    // The renderer scrolls on although the time scale is 0: 1 + 0.5 × 0.5 = 1.25, less one whole
    // texture, is 0.25.
    EXPECT_EQ(renderer->sharedMaterial()->mainTextureOffset(), Vector2(0.25F, -0.25F));
    // With pauseTimer set, the image's offset stops with the time scale and stays at the 0.25 × 2
    // = 0.5 of the first step.
    EXPECT_EQ(material->mainTextureOffset(), Vector2(0.5F, 0));
    // The image scrolls the shared material itself, so the offset has to be reset when the
    // scroller goes, or it would stay for other users.
    scroller->destroyImmediate();
    EXPECT_EQ(material->mainTextureOffset(), Vector2(0));
}

TEST_F(Visuals, TheOrthographicCameraFollowsTheCanvasOnceThereIsOne) {
    const auto camera = object->addComponent<Camera>();
    const auto fit = object->addComponent<AdaptiveOrthographicCamera>();
    object->transform().position({1, 2, 3});
    // This step runs with no canvas, which must cause no error; fitting starts once one exists.
    engine.step();
    test::addCanvas();
    engine.stepFrames(2);
    EXPECT_EQ(camera->orthographicSize, 927.0F);
    EXPECT_EQ(position(), Vector3(1, 2, -340));

    fit->orthographicSizeOffset(0.0F);
    engine.host().screenHeight = 2340;
    engine.stepFrames(2);
    // Without an offset the size is half the screen height, 2340 / 2 = 1170.
    EXPECT_EQ(camera->orthographicSize, 1170.0F);
    EXPECT_EQ(position().z, -340.0F);
    EXPECT_EQ(fit->getAdaptiveFixPos(), -130.0F);
}

TEST_F(Visuals, TheBackgroundKeepsTheCanvasRatioCurrent) {
    test::addCanvas();
    const auto background = object->addComponent<BgScaler>();
    engine.stepFrames(2);
    EXPECT_FLOAT_EQ(background->canvasRatio(), BgScaler::kDesignRatio);

    engine.host().screenHeight = 2160;
    engine.stepFrames(2);
    // The ratio is height over width: 2160 / 1080 = 2.
    EXPECT_FLOAT_EQ(background->canvasRatio(), 2.0F);
}

TEST_F(Visuals, ThePerspectiveCamerasShowTheCanvasHeight) {
    test::addCanvas();
    const auto gameCanvas = SceneObject::create("GameCanvas")->addComponent<Canvas>();
    gameCanvas->renderMode = RenderMode::WorldSpace;
    // The size of 100 by 100 is a deliberate mismatch: by the end this canvas must have taken the
    // full 1080 by 2340.
    gameCanvas->rectTransform().sizeDelta({100, 100});
    const auto camera = object->addComponent<Camera>();
    object->addComponent<CanvasCameraFOV>();
    const Ref<Camera> gameCamera = test::instantiate(R"({"components": [{"type": "Camera"},
        {"type": "CanvasCameraFOV", "isGameCanvas": true}]})")
                                       ->getComponent<Camera>();
    engine.stepFrames(2);
    EXPECT_EQ(camera->fieldOfView, 60.0F);
    EXPECT_NEAR(gameCamera->fieldOfView, 64.5861F, 1e-3F);

    engine.host().screenHeight = 2340;
    engine.stepFrames(2);
    // A taller canvas needs a wider angle, so the field of view grows from 60 degrees.
    EXPECT_NEAR(camera->fieldOfView, 75.9085F, 1e-3F);
    EXPECT_EQ(gameCanvas->rectTransform().rect().size(), Vector2(1080, 2340));
}

} // namespace
} // namespace zel
