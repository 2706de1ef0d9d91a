/*
 * Plays animations by name on sprites and skeletons beneath a list of target objects. One actor
 * carries a sprite controller and a skeleton that share the name "wait" and otherwise know
 * different ones, so the pair of names in a check shows which of the two answered a call. The
 * calls build on one another: what one leaves playing is part of the next result.
 */
#include "zel/platform/graphics/textures/sprite.h"
#include "zel/platform/graphics/textures/texture_2d.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/skeleton/skeleton_animation.h"
#include "zel/presentation/overlays/test_animation_orchestrator.h"
#include "zel/presentation/sprites/actor_sprite_animation_controller.h"
#include "zel/presentation/sprites/instanced_sprite_renderer.h"
#include "zel/presentation/sprites/sprite_animation_set.h"

#include "support/test_engine.h"

#include <gmock/gmock.h>

namespace zel {
namespace {

std::shared_ptr<SpriteAnimationSet> setOf(std::initializer_list<const char*> names) {
    auto set = std::make_shared<SpriteAnimationSet>();
    for (const char* const name : names) {
        set->clips.push_back(std::make_shared<SpriteAnimationClip>());
        set->clips.back()->name = name;
        set->clips.back()->frames = {Sprite::create(std::make_shared<Texture2D>(4, 4))};
    }
    return set;
}

TEST(AnimationOrchestratorTest, EachModelPlaysOnlyTheNamesThatItKnows) {
    test::TestEngine engine;
    const Ref<SceneObject> actor = SceneObject::create();
    Transform& model = SceneObject::create("model", actor->transform())->transform();
    const Ref<SceneObject> spriteNode = SceneObject::create("SpriteAnim", model);
    spriteNode->addComponent<InstancedSpriteRenderer>();
    const auto sprites = spriteNode->addComponent<ActorSpriteAnimationController>();
    sprites->animationSet = setOf({"wait", "run", ""});
    sprites->animationSet->nestedSet = setOf({"nested"});
    const auto skeleton =
        SceneObject::create("skeletonAnimation", model)->addComponent<SkeletonAnimation>();
    skeleton->skeletonData(std::make_shared<SkeletonData>(SkeletonData::Definition{
        .animations = {{.name = "wait", .duration = 1}, {.name = "Zap", .duration = 1}}}));

    const auto orchestrator = SceneObject::create()->addComponent<TestAnimationOrchestrator>();
    // The null entry and the object with nothing to animate are passed over without an error.
    orchestrator->targets = {nullptr, SceneObject::create("bare"), actor};
    orchestrator->playbackSpeed = -2;
    engine.step();
    const auto playing = [&] {
        const TrackEntry* const track = skeleton->state().current();
        return sprites->CurrentClipName() + "/" + (track != nullptr ? track->animation->name : "");
    };
    // The list joins both models: "wait" appears once, the empty name and that of the nested set
    // are left out, and capitals sort before small letters.
    EXPECT_THAT(orchestrator->animationNames(), testing::ElementsAre("Zap", "run", "wait"));
    EXPECT_EQ(playing(), "wait/wait");
    EXPECT_EQ(sprites->timeScale, 0);
    EXPECT_EQ(skeleton->timeScale, 0);

    // A model that does not know the name keeps playing what it has.
    orchestrator->PlayAll("Zap", false);
    EXPECT_EQ(playing(), "wait/Zap");
    // "nested" plays although the list above lacks it, since the lookup by name goes on into the
    // nested set.
    orchestrator->PlayAll("nested", false);
    EXPECT_EQ(playing(), "nested/Zap");
    orchestrator->StopAll();
    EXPECT_EQ(playing(), "/");
    EXPECT_THAT(engine.errors(), testing::IsEmpty());
}

} // namespace
} // namespace zel
