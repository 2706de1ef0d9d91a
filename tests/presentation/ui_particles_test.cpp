/*
 * Runs UIParticleSingle emitters and the overlay camera in a small test engine and checks what
 * reaches the canvas mesh, the material and the draw state. The emitter tests build their objects
 * from JSON under the fixture's canvas, place or emit particles by hand, step the engine and read
 * the result back. Meshes and materials are read only after a step, so a change to particles or
 * settings needs one before it is checked. The scale tree differs: its values are compared with no
 * step in between.
 */
#include "zel/platform/graphics/cameras/camera.h"
#include "zel/platform/graphics/materials/material.h"
#include "zel/platform/graphics/particles/particle_system.h"
#include "zel/platform/graphics/particles/particle_system_renderer.h"
#include "zel/platform/graphics/textures/texture_2d.h"
#include "zel/platform/ui/canvas.h"
#include "zel/platform/ui/canvas_scaler.h"
#include "zel/platform/ui/events/event_system.h"
#include "zel/platform/ui/mask.h"
#include "zel/presentation/ui_particles/ui_particle_overlay_camera.h"
#include "zel/presentation/ui_particles/ui_particle_single.h"
#include "zel/services/log/log_util.h"

#include "support/memory_resources.h"
#include "support/recording_backend.h"
#include "support/test_interface.h"

#include <gmock/gmock.h>

namespace zel {
namespace {

using testing::IsEmpty;

// Member order matters: the engine is constructed before root, whose initialiser creates the
// canvas. The destructor body runs while both still exist, and an error the engine gathered fails
// the test there even if its own assertions passed.
class UiParticlesTest : public testing::Test {
protected:
    ~UiParticlesTest() override { EXPECT_THAT(engine.errors(), IsEmpty()); }

    /// An emitter that makes no particles by itself.
    static Ref<UIParticleSingle> addEmitter(SceneObject& parent, std::string settings = "") {
        // The settings text is spliced in right after the type's value, so it has to open with a
        // comma; the empty default leaves the JSON valid.
        const Ref<SceneObject> object = test::instantiate(
            R"({"components": [{"type": "ParticleSystem"}, {"type": "ParticleSystemRenderer"},
                               {"type": "UIParticleSingle")" +
                settings + "}]}",
            parent.transform());
        object->getComponent<ParticleSystem>()->stop();
        return object->getComponent<UIParticleSingle>();
    }

    // The long lifetime keeps the particle alive through the steps that follow, so its quad is
    // still there to be read.
    static void setParticle(const UIParticleSingle& emitter, Vector3 position) {
        emitter.cachedParticleSystem()->setParticles(
            std::array{Particle{.position = position, .lifetime = 100, .startSize = 2}});
    }

    // Corners 0 and 2 are diagonal, so their average is the centre whatever the quad's size or
    // rotation: (20, 30) and (40, 50) would give (30, 40). Only the first quad is looked at.
    static Vector2 middleOfQuad(UIParticleSingle& emitter) {
        const std::span<const Vertex> corners = emitter.canvasRenderer().mesh.vertices();
        return Vector2(checkedAt(corners, 0).position + checkedAt(corners, 2).position) / 2.0F;
    }

    test::TestEngine engine;
    SceneObject& root = test::addCanvas()->sceneObject();
};

TEST_F(UiParticlesTest, ParticlesAreDrawnByTheCanvasUnderItsMask) {
    root.addComponent<CanvasScaler>()->referenceResolution = {540, 960};
    SceneObject& window = *test::addElement(root, "window", {0, 0, 200, 200});
    window.addComponent<Mask>();
    const Ref<UIParticleSingle> emitter = addEmitter(window, R"(, "m_Scale": 10)");
    emitter->transform().localEulerAngles({0, 0, 90});
    emitter->raycastTarget(true);
    const auto backend = test::RecordingBackend::attach();

    // Both modes must give the same place: (3, 4) times the m_Scale of 10 is (30, 40). The
    // element's 90 degree turn doesn't show, because the vertices are relative to the turned
    // element.
    for (const auto mode : {ParticleScalingMode::Local, ParticleScalingMode::Hierarchy}) {
        emitter->cachedParticleSystem()->main.scalingMode = mode;
        setParticle(*emitter, {3, 4, 0});
        engine.step();
        EXPECT_LT(math::distance(middleOfQuad(*emitter), {30, 40}), 1e-3F);
    }
    EXPECT_EQ(emitter->transform().localPosition().z, 0.01F);
    // Two steps have run, yet the count is 1, so it covers the latest frame and not a running
    // total.
    ASSERT_EQ(backend->drawCount(), 1);
    const DrawState& state = backend->passes()[0].calls()[0].state;
    EXPECT_TRUE(state.clip);
    EXPECT_EQ(state.texture, Texture2D::whiteTexture().get());
    EXPECT_THAT(EventSystem::raycastAll({200, 200}), IsEmpty());

    const Camera& camera = UIParticleOverlayCamera::instance().cameraForOvrelay();
    // An orthographic size is half the visible height, so a camera centred at y 960 sees from 0 to
    // 1920.
    EXPECT_EQ(camera.orthographicSize, 960);
    EXPECT_EQ(camera.transform().position(), Vector3(540, 960, -100));

    emitter->cachedParticleSystem()->clear();
    engine.step();
    EXPECT_EQ(backend->drawCount(), 0);
}

TEST_F(UiParticlesTest, WorldSpaceParticlesSeemToStayWhenTheElementMoves) {
    const Ref<UIParticleSingle> emitter = addEmitter(root);
    ParticleSystem& system = *emitter->cachedParticleSystem();
    system.main.simulationSpace = ParticleSimulationSpace::World;
    system.main.scalingMode = ParticleScalingMode::Hierarchy;
    engine.step();
    // At scale 1 the particle keeps its world x and ends 100 behind the moved element. At scale 2
    // the mesh doubles distances, so the particle itself is carried 50 along: (50 − 100) × 2 is
    // again −100.
    for (const auto& [scale, carried] : {std::pair(1.0F, 0.0F), {2.0F, 50.0F}}) {
        // Read anew in each pass, because the pass before left the element 100 further on.
        const Vector3 start = emitter->transform().position();
        emitter->scale(scale);
        setParticle(*emitter, start);
        emitter->transform().position(start + Vector3(100, 0, 0));
        engine.step();
        EXPECT_EQ(system.particles()[0].position.x, start.x + carried);
        EXPECT_EQ(middleOfQuad(*emitter), Vector2(-100, 0));
    }
}

TEST_F(UiParticlesTest, ATrailChildIsMadeDuringTheWalkAndKeptForLater) {
    std::vector<Ref<UIParticleSingle>> emitters;
    for (int count = 0; count < 4; ++count) {
        emitters.push_back(addEmitter(root));
        emitters.back()->cachedParticleSystem()->trails.enabled = true;
    }
    UIParticleSingle& owner = *emitters.back();
    ParticleSystem& system = *owner.cachedParticleSystem();
    // The particle has to travel during the eight frames, or its trail would have no length to
    // draw.
    system.main.startSpeed = Vector2(100);
    system.emit(1);
    engine.stepFrames(8);
    const auto trail = owner.transform()
                           .find("[UIParticleSingle] Trail")
                           ->sceneObject()
                           .getComponent<UIParticleSingle>();
    EXPECT_FALSE(trail->canvasRenderer().mesh.isEmpty());
    EXPECT_FALSE(trail->isRoot());

    // Switching trails off disables the child instead of destroying it, and switching them on
    // takes the same child back. The child count of 1 shows that no second one was added.
    system.trails.enabled = false;
    engine.step();
    EXPECT_FALSE(trail->enabled());
    system.trails.enabled = true;
    engine.step();
    EXPECT_TRUE(trail->enabled());
    EXPECT_EQ(owner.transform().childCount(), 1);

    // The emitters go with the canvas object and must leave no entry in the static list. From here
    // on root refers to a destroyed object.
    root.destroyImmediate();
    EXPECT_TRUE(Canvas::willRenderCanvases().empty());
}

TEST_F(UiParticlesTest, TheRootOfATreeGivesTheScale) {
    const Ref<UIParticleSingle> top = addEmitter(root, R"(, "m_Scale": 2)");
    const Ref<UIParticleSingle> middle = addEmitter(top->sceneObject(), R"(, "m_Scale": 3)");
    SceneObject& holder = *SceneObject::create("", middle->transform());
    const Ref<UIParticleSingle> leaf = addEmitter(holder, R"(, "m_Scale": 4)");
    // The leaf reports the 2 of the topmost emitter, not its own 4; the holder has no emitter and
    // doesn't break the chain.
    EXPECT_EQ(leaf->scale(), 2);
    middle->ignoreParent(true);
    EXPECT_EQ(leaf->scale(), 3);
    middle->ignoreParent(false);
    // A disabled emitter is passed over, so the leaf reaches top beyond middle. With top disabled
    // as well, it falls back to its own 4.
    middle->enabled(false);
    EXPECT_EQ(leaf->scale(), 2);
    top->enabled(false);
    EXPECT_EQ(leaf->scale(), 4);
    middle->enabled(true);
    EXPECT_EQ(leaf->scale(), 3);
    holder.transform().setParent(root.transform());
    EXPECT_TRUE(leaf->isRoot());
}

TEST_F(UiParticlesTest, AnimatedValuesReachACopyOfTheMaterial) {
    const Ref<UIParticleSingle> emitter =
        addEmitter(root, R"(, "m_AnimatableProperties": [{"m_Name": "_Glow", "m_Type": "Range"}])");
    const PropertyId glow("_Glow");
    const std::shared_ptr<Material> shared = Material::create(Shader::kParticleAdditive);
    emitter->material(shared);
    PropertyBlock block;
    block.setFloat(glow, 0.75F);
    emitter->sceneObject().getComponent<ParticleSystemRenderer>()->setPropertyBlock(block);
    engine.step();
    EXPECT_EQ(emitter->canvasRenderer().material->getFloat(glow), 0.75F);
    EXPECT_TRUE(emitter->canvasRenderer().material->shader().isAdditive);
    // Had the value been written to the shared material, other users of that material would have
    // changed too.
    EXPECT_FALSE(shared->hasProperty(glow));
}

TEST_F(UiParticlesTest, ASecondOverlayCameraRemovesItself) {
    LogUtil::isPrint() = true;
    const Ref first = SceneObject::create()->addComponent<UIParticleOverlayCamera>();
    const Ref second = SceneObject::create()->addComponent<UIParticleOverlayCamera>();
    engine.step();
    // A Ref tests false once its object is destroyed, so the later camera gave way during the
    // step.
    EXPECT_FALSE(second);
    EXPECT_EQ(&UIParticleOverlayCamera::instance(), first.get());
    EXPECT_THAT(
        engine.messages(LogLevel::Warning),
        testing::ElementsAre(testing::HasSubstr("Multiple UIParticleOverlayCamera in scene.")));
}

} // namespace
} // namespace zel
