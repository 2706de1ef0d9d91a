/*
 * Checks what reaches the graphics back end when cameras, sprites, meshes, trails and particles
 * live in a scene. A recording back end takes the place of a real one: a test builds objects,
 * steps the engine by a frame and reads the passes, draw calls and instances that were recorded.
 * Camera conversions, shakes and particle counts are read from the components themselves. Many
 * tests use an object's x position as its name, so that a drawing order can be compared as a list
 * of numbers.
 */
#include "zel/base/numbers.h"
#include "zel/platform/engine/random.h"
#include "zel/platform/graphics/cameras/camera.h"
#include "zel/platform/graphics/cameras/camera_shake.h"
#include "zel/platform/graphics/drawing/graphics.h"
#include "zel/platform/graphics/drawing/sorting_group.h"
#include "zel/platform/graphics/materials/material.h"
#include "zel/platform/graphics/particles/particle_system.h"
#include "zel/platform/graphics/particles/particle_system_renderer.h"
#include "zel/platform/graphics/renderers/mesh_filter.h"
#include "zel/platform/graphics/renderers/mesh_renderer.h"
#include "zel/platform/graphics/renderers/sprite_mask.h"
#include "zel/platform/graphics/renderers/sprite_renderer.h"
#include "zel/platform/graphics/renderers/trail_renderer.h"
#include "zel/platform/graphics/textures/render_texture.h"
#include "zel/platform/graphics/textures/sprite.h"
#include "zel/platform/graphics/textures/texture_2d.h"
#include "zel/platform/scene/scene_object.h"

#include "support/frame_hook.h"
#include "support/memory_resources.h"
#include "support/recording_backend.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

namespace zel {
namespace {

using testing::ElementsAre;

// Members are built from top to bottom, so the engine runs before the back end attaches and before
// the camera, sprite and mesh are made. The camera stands at z = -10, so a sprite with a larger z
// is farther away.
class Drawing : public testing::Test {
protected:
    template <class T>
    static Ref<T> add(Vector3 position = {}, Ref<Transform> parent = nullptr) {
        const Ref<SceneObject> object = SceneObject::create({}, parent);
        object->transform().localPosition(position);
        return object->addComponent<T>();
    }

    /// Its x tells it apart in `drawnXs`.
    Ref<SpriteRenderer> addSprite(float x, float z = 0.0F, Ref<Transform> parent = nullptr) {
        const auto renderer = add<SpriteRenderer>({x, 0.0F, z}, parent);
        renderer->sprite = sprite;
        return renderer;
    }

    // Steps one frame and gives its first pass, which with several cameras is the pass drawn
    // first. The result refers to the back end's own record, so take what you need from it before
    // stepping again.
    const DrawList& drawFrame() {
        engine.step();
        return checkedAt(backend->passes(), 0);
    }

    // Walks the calls and then the instances within each call, so sprites merged into one call are
    // still listed one by one in drawing order. The fourth vector of an instance holds the
    // translation of its matrix.
    std::vector<float> drawnXs() {
        const DrawList& list = drawFrame();
        std::vector<float> xs;
        for (const DrawCall& call : list.calls()) {
            for (std::size_t index = 0; index < call.instanceCount; ++index) {
                xs.push_back(list.instance(call, index)[3].x);
            }
        }
        return xs;
    }

    test::TestEngine engine;
    std::shared_ptr<test::RecordingBackend> backend = test::RecordingBackend::attach();
    Ref<Camera> camera = add<Camera>({0.0F, 0.0F, -10.0F});
    std::shared_ptr<Sprite> sprite = Sprite::create(Texture2D::whiteTexture());
    std::shared_ptr<Mesh> quad = Mesh::createUnitQuad();
};

// The sprites are added roughly in reverse, so the order of creation cannot produce the expected
// list. Sprite 5 is the farthest away but has the higher order and comes after 4; sprite 2 shares
// its order with 3 and 4 and comes first because it is farther away.
TEST_F(Drawing, OrderIsLayerThenOrderThenDepthThenEnabling) {
    addSprite(6.0F)->sortingLayerID = 1;
    addSprite(5.0F, 9.0F)->sortingOrder = 1;
    const auto reenabled = addSprite(4.0F);
    addSprite(3.0F);
    addSprite(2.0F, 5.0F);
    addSprite(1.0F)->sortingOrder = -1;
    // Sprites 3 and 4 tie on layer, order and depth. Enabling 4 again makes it the later of the
    // two, although it was created first.
    reenabled->enabled(false);
    reenabled->enabled(true);

    // Neither of these two may be drawn: 7 is destroyed before the frame, and 8 sits on layer 3
    // while a culling mask of 1 admits layer 0 alone.
    addSprite(7.0F)->sceneObject().destroyImmediate();
    addSprite(8.0F)->sceneObject().layer(3);
    camera->cullingMask = 1;
    EXPECT_THAT(drawnXs(), ElementsAre(1.0F, 2.0F, 3.0F, 4.0F, 5.0F, 6.0F));
    EXPECT_EQ(backend->drawCount(), 1);
}

// Outside the group its order of 5 counts, between the sprites with 4 and 6; the 99 of sprite 3
// matters just against sprite 2 within the group. The mask at 70 lies outside the group and the
// one at 80 inside, so the masked sprite must see a single shape, at 80.
TEST_F(Drawing, AGroupStaysTogetherAndKeepsMasksToItself) {
    const auto group = add<SortingGroup>();
    group->sortingOrder = 5;
    addSprite(3.0F, 0.0F, group->transform())->sortingOrder = 99;
    addSprite(2.0F, 0.0F, group->transform())->maskInteraction = MaskInteraction::VisibleInsideMask;
    addSprite(1.0F)->sortingOrder = 4;
    addSprite(4.0F)->sortingOrder = 6;
    add<SpriteMask>({70.0F, 0.0F, 0.0F})->sprite = sprite;
    add<SpriteMask>({80.0F, 0.0F, 0.0F}, group->transform())->sprite = sprite;
    EXPECT_THAT(drawnXs(), ElementsAre(1.0F, 2.0F, 3.0F, 4.0F));

    const DrawList& list = drawFrame();
    // The masked sprite 2 needs a state of its own and splits the run: sprite 1, then sprite 2,
    // then 3 and 4 together.
    ASSERT_EQ(list.calls().size(), 3U);
    const auto shapes = list.maskShapes(list.calls()[1].state.masking);
    ASSERT_EQ(shapes.size(), 1U);
    EXPECT_EQ(shapes[0].localToWorld[3].x, 80.0F);
}

// A float per renderer fits into the instance data and does not prevent merging, while a colour in
// the block does. The last of the 1500 renderers has such a colour, which leaves 1499 instances in
// the first call and one renderer in a second.
TEST_F(Drawing, ActorsMergeUnlessABlockHoldsWhatInstancesCannotCarry) {
    const PropertyId layer("_TextureIndex");
    const auto material = Material::create(Shader::kActor);
    PropertyBlock block;
    for (int index = 0; index < 1500; ++index) {
        const auto renderer = add<MeshRenderer>();
        renderer->sceneObject().addComponent<MeshFilter>()->sharedMesh = quad;
        renderer->sharedMaterial(material);
        block.setFloat(layer, toFloat(index));
        if (index == 1499) {
            block.setColor(PropertyId::color(), Color::black());
        }
        // The same block is changed again in the next turn, so instance 7 reading 7 below also
        // shows that each renderer keeps the values it was given at this point.
        renderer->setPropertyBlock(block);
    }
    const DrawList& list = drawFrame();
    ASSERT_EQ(list.calls().size(), 2U);
    EXPECT_EQ(list.calls()[0].instanceCount, 1499U);
    const auto values = list.instance(list.calls()[0], 7).subspan(DrawCall::kFirstPropertySlot);
    EXPECT_EQ(values[2].x, 7.0F);
    EXPECT_EQ(values[3], Vector4(1.0F)) << "the tint falls back to the material's";
    EXPECT_EQ(list.calls()[1].state.tint(), Color::black());
}

TEST_F(Drawing, ARenderersOwnMaterialLeavesTheSharedOneAlone) {
    const auto shared = Material::create(Shader::kSprite);
    const auto renderer = addSprite(0.0F);
    renderer->sharedMaterial(shared);
    // The first call to material() gives the renderer a material of its own. Later calls have to
    // return that same one, or the offset set here would be missing from the next line.
    renderer->material()->mainTextureOffset({0.5F, 0.0F});
    EXPECT_EQ(renderer->material()->mainTextureOffset(), Vector2(0.5F, 0.0F));
    EXPECT_EQ(renderer->material()->mainTextureScale(), Vector2(1.0F));
    EXPECT_EQ(shared->mainTextureOffset(), Vector2(0.0F));
}

// The offscreen camera is drawn first although its depth is 9, because it renders to a texture.
// The handler draws for that camera alone, so the total of 2 draws also shows that the main camera
// received none of them.
TEST_F(Drawing, AnInstancedDrawIsCopiedAndBelongsToTheCameraThatAskedForIt) {
    const auto offscreen = add<Camera>();
    offscreen->depth = 9;
    offscreen->targetTexture = std::make_shared<RenderTexture>(8, 16);
    const auto material = Material::create(Shader::kDigits);
    Graphics::beginCameraRendering().add([&](Camera& rendering) {
        PropertyBlock block;
        // Block, matrices and vectors all die with the handler, before the recorded calls are
        // read. Three matrices meet two colours here, so the third instance has none of its own
        // and reads as zero.
        block.setVectorArray(PropertyId("_InstanceColorGlyph"),
                             std::vector{Vector4(1.0F), Vector4(2.0F)});
        for (int draw = 0; draw < 2 && &rendering == offscreen.get(); ++draw) {
            Graphics::drawMeshInstanced(quad, material, std::vector(3, Matrix4(1.0F)), block, 0);
        }
    });
    // The extra frame shows that requests are not carried over: the second frame holds 2 calls
    // again, not 4.
    engine.step();
    const DrawList& list = drawFrame();
    EXPECT_EQ(list.view().pixelHeight, 16) << "textures are drawn first";
    ASSERT_EQ(list.calls().size(), 2U);
    EXPECT_EQ(backend->drawCount(), 2);
    EXPECT_EQ(list.instance(list.calls()[1], 1)[DrawCall::kFirstPropertySlot + 1], Vector4(2.0F));
    EXPECT_EQ(list.instance(list.calls()[1], 2)[DrawCall::kFirstPropertySlot + 1], Vector4(0.0F));
}

// The event for the first camera destroys the second before its turn, so the counting handler runs
// once and not twice. It runs at all because the error thrown by the handler before it is logged
// and does not end the event.
TEST_F(Drawing, TheCameraEventNeedsNoBackEndAndItsHandlersMayDoAnything) {
    Graphics::backend(nullptr);
    const auto doomed = add<Camera>();
    int calls = 0;
    Graphics::beginCameraRendering().add([&](Camera&) {
        doomed->sceneObject().destroyImmediate();
        throw Error("boom");
    });
    Graphics::beginCameraRendering().add([&](Camera&) { ++calls; });
    engine.step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(engine.errors().size(), 1U);
}

// The camera looks straight down, so world z runs up the screen. With a half height of 960, one
// unit is one pixel on a screen of 1080 x 1920: x is 540 + 270 = 810, y is 960 - 480 = 480, and
// the depth is the height of 100.
TEST_F(Drawing, ACameraAboveTheGroundAgreesWithItsOwnMatrix) {
    camera->transform().position({0.0F, 100.0F, 0.0F});
    camera->transform().eulerAngles({90.0F, 0.0F, 0.0F});
    camera->orthographicSize = 960.0F;
    camera->orthographic = true;
    const Vector3 point(270.0F, 0.0F, -480.0F);
    EXPECT_EQ(camera->worldToScreenPoint(point), Vector3(810.0F, 480.0F, 100.0F));

    for (const bool orthographic : {true, false}) {
        camera->orthographic = orthographic;
        const Vector2 viewport(camera->worldToViewportPoint(point));
        EXPECT_LT(math::distance(camera->view().worldToViewport(point), viewport), 1e-5F);
        const Vector3 back = camera->screenToWorldPoint(camera->worldToScreenPoint(point));
        EXPECT_LT(math::distance(back, point), 1e-3F);
        // The point lies 0.3 below the camera, on its near plane, which both projections have to
        // map to a clip depth of -1.
        const Vector4 nearest = camera->view().worldToClip * Vector4(0.0F, 99.7F, 0.0F, 1.0F);
        EXPECT_NEAR(nearest.z / nearest.w, -1.0F, 1e-3F);
    }
}

// After 0.125 s the delay of 0.25 s still holds the camera at rest; after 0.375 s it swings.
TEST_F(Drawing, AShakeWaitsSwingsAndLeavesTheCameraWhereItBelongs) {
    Transform& place = camera->transform();
    place.localEulerAngles({90.0F, 0.0F, 0.0F});
    camera->sceneObject().addComponent<CameraShake>();
    CameraShake::instance()->shake({.numberOfShakes = 4, .startDelay = 0.25F});
    engine.stepSeconds(0.125F);
    EXPECT_EQ(place.localPosition(), Vector3(0.0F, 0.0F, -10.0F));
    engine.stepSeconds(0.25F);
    EXPECT_NE(place.localPosition().x, 0.0F);

    // Moves the camera in z while the shake is running and leaves the shake's x and y in place. At
    // its end the shake may take back its own offset alone: restoring a position saved at the
    // start would lose the 33.
    place.localPosition({place.localPosition().x, place.localPosition().y, 33.0F});
    engine.stepSeconds(0.5F);
    EXPECT_FALSE(CameraShake::instance()->isShaking());
    EXPECT_EQ(place.localPosition(), Vector3(0.0F, 0.0F, 33.0F));
    EXPECT_EQ(place.localEulerAngles(), Vector3(90.0F, 0.0F, 0.0F));
    // The shake must not draw from the shared random sequence, or a visual effect would change the
    // numbers everything else receives.
    EXPECT_EQ(Random::drawCount(), 0U);
}

// The frame in which the shake is requested does not count towards its time. It has therefore used
// 0 s, 0.125 s and 0.25 s after the three steps and ends in the third. Were the first frame
// counted, it would already be over in the second.
TEST_F(Drawing, AShakeAskedForDuringAFrameTakesItsWholeTime) {
    const auto shaker = camera->sceneObject().addComponent<CameraShake>();
    // One shake of 0.15 s, asked for in an update of a frame of 0.125 s.
    add<test::FrameHook>()->inUpdate(
        [&] { shaker->shake({.numberOfShakes = 1, .speed = 2.0F * math::kPi / 0.15F}); });
    engine.step(0.125F);
    EXPECT_EQ(camera->transform().localPosition().x, 0.0F) << "it swings from its start";
    EXPECT_NE(camera->transform().localPosition().y, 0.0F);
    engine.step(0.125F);
    EXPECT_TRUE(shaker->isShaking()) << "only 0.125 s have passed for it";
    engine.step(0.125F);
    EXPECT_FALSE(shaker->isShaking());
    EXPECT_EQ(camera->transform().localPosition(), Vector3(0.0F, 0.0F, -10.0F));
}

// The first step records a point at the origin and the next frame one at x = 10, which makes a
// single quad. Its vertices start at the newest point, and a width of 2 puts them 1 above and
// below the path.
TEST_F(Drawing, ATrailFollowsItsObjectAndFadesOrIsCleared) {
    const auto trail = add<TrailRenderer>();
    trail->style.width = 2.0F;
    engine.step();
    trail->transform().position({10.0F, 0.0F, 0.0F});
    const auto vertices = checkedAt(drawFrame().calls(), 0).state.mesh->vertices();
    ASSERT_EQ(vertices.size(), 4U);
    EXPECT_EQ(vertices[0].position, Vector3(10.0F, -1.0F, 0.0F));
    EXPECT_EQ(vertices[3].position, Vector3(0.0F, 1.0F, 0.0F));

    engine.stepSeconds(1.0F);
    EXPECT_EQ(backend->drawCount(), 0);
    // Without the clear, this jump would draw a strip all the way to x = 500.
    trail->transform().position({500.0F, 0.0F, 0.0F});
    trail->clear();
    EXPECT_TRUE(drawFrame().calls().empty());
}

// After 0.5 s there are 3 from the burst and 8 x 0.5 = 4 by rate, 7 in all. A direct simulate
// moves on even at speed 0: at 1.5 s the second round has brought its burst, so 6 + 12 = 18. At
// 2.5 s it would be 9 + 20 = 29, which the maximum cuts to 25.
TEST_F(Drawing, ParticlesComeByRateAndBurstAndObeyTheirSpeed) {
    const auto system = test::instantiate(R"({"components": [{"type": "ParticleSystem",
        "main": {"duration": 1, "startLifetime": [9, 9], "maxParticles": 25},
        "emission": {"rateOverTime": 8, "bursts": [{"time": 0, "count": 3}]}}]})")
                            ->getComponent<ParticleSystem>();
    engine.stepSeconds(0.5F);
    EXPECT_EQ(system->particleCount(), 7);
    system->main.simulationSpeed = 0.0F;
    engine.stepSeconds(1.0F);
    EXPECT_EQ(system->particleCount(), 7);
    system->simulate(1.0F);
    EXPECT_EQ(system->particleCount(), 18);
    system->simulate(1.0F);
    EXPECT_EQ(system->particleCount(), 25);

    system->main.loop = false;
    // Each of these steps is longer than the lifetime of 9 s, so the last round ends and its
    // particles die, which stops the system. Switching the object off and on then starts a new
    // round: in 0.01 s the burst gives 3, and the rate has not yet earned a particle.
    system->simulate(10.0F);
    system->simulate(10.0F);
    EXPECT_FALSE(system->isPlaying());
    system->sceneObject().setActive(false);
    system->sceneObject().setActive(true);
    system->simulate(0.01F);
    EXPECT_EQ(system->particleCount(), 3);
    EXPECT_EQ(Random::drawCount(), 0U);
}

// The particle emitted before the frame ages by 0.125 s in it, while the one emitted during the
// update stays at 0. The round started by play() emits from the second frame on: 3 from the burst
// and 8 x 0.125 = 1 by rate.
TEST_F(Drawing, ParticlesStartedDuringAFrameFirstMoveInTheNext) {
    const auto system = test::instantiate(R"({"components": [{"type": "ParticleSystem",
        "main": {"playOnAwake": false, "duration": 1, "startLifetime": [9, 9]},
        "emission": {"rateOverTime": 8, "bursts": [{"time": 0, "count": 3}]}}]})")
                            ->getComponent<ParticleSystem>();
    const auto ages = [&] {
        std::vector<float> ages;
        for (const Particle& particle : system->particles()) {
            ages.push_back(particle.age);
        }
        return ages;
    };
    system->emit(1);
    add<test::FrameHook>()->inUpdate([&] {
        system->play();
        system->emit(1);
    });
    engine.step(0.125F);
    EXPECT_THAT(ages(), ElementsAre(0.125F, 0.0F)) << "the round has not begun to emit";
    engine.step(0.125F);
    EXPECT_THAT(ages(), ElementsAre(0.25F, 0.125F, 0.0F, 0.0F, 0.0F, 0.0F))
        << "the burst at 0 and the first of 8 a second";
    system->simulate(0.125F);
    EXPECT_EQ(system->particleCount(), 7);
}

// A speed of 4 for 1 s under a scale of 2 moves the particle 8 units. In world space it was born
// at 100 and stays at 108 when the object moves to 200; otherwise the mesh is relative to the
// object and the centre is 8.
TEST_F(Drawing, ParticlesBakeWithTheirSpaceFrameColourAndTrail) {
    for (const auto space : enumValues<ParticleSimulationSpace>()) {
        const auto object = test::instantiate(R"({"position": [100, 0, 0], "scale": [2, 2, 2],
            "components": [{"type": "ParticleSystemRenderer"}, {"type": "ParticleSystem",
            "main": {"playOnAwake": false, "startLifetime": [2, 2], "startSpeed": [4, 4]},
            "shape": {"arc": [0, 0]}, "trails": {"enabled": true, "time": 9},
            "colorOverLifetime": [{"value": [1, 1, 1, 1]}, {"time": 1, "value": [1, 1, 1, 0]}],
            "textureSheetAnimation": {"enabled": true, "columns": 2, "rows": 2}}]})");
        const auto system = object->getComponent<ParticleSystem>();
        system->main.simulationSpace = space;
        system->emit(1);
        system->simulate(0.5F);
        system->simulate(0.5F);
        object->transform().position({200.0F, 0.0F, 0.0F});

        const float centerX = space == ParticleSimulationSpace::World ? 108.0F : 8.0F;
        Mesh mesh;
        object->getComponent<ParticleSystemRenderer>()->bakeMesh(mesh, *camera);
        ASSERT_EQ(mesh.vertexCount(), 4);
        EXPECT_EQ(mesh.vertices()[2].position, Vector3(centerX + 1.0F, 1.0F, 0.0F));
        // At 1 s of 2 the particle is in the middle of its life. That selects frame 2 of 0 to 3,
        // the lower left cell of the sheet, whose upper right corner is (0.5, 0.5), and it halves
        // the alpha.
        EXPECT_EQ(mesh.vertices()[2].uv, Vector2(0.5F, 0.5F));
        EXPECT_EQ(mesh.vertices()[2].color.a, 0.5F);
        object->getComponent<ParticleSystemRenderer>()->bakeTrailsMesh(mesh, *camera);
        ASSERT_EQ(mesh.vertexCount(), 4);
        // The tail of the trail is where the particle was after the first half second, 4 units
        // behind its centre.
        EXPECT_EQ(mesh.vertices()[3].position, Vector3(centerX - 4.0F, 1.0F, 0.0F));
    }
    // Both objects are still in the scene, each with a particle mesh and a trail mesh. The local
    // ones are placed by the object at 200, while the world ones already hold world positions and
    // are drawn at 0.
    EXPECT_THAT(drawnXs(), ElementsAre(200.0F, 200.0F, 0.0F, 0.0F));
}

} // namespace
} // namespace zel
