/*
 * Follows sprite actors from an animation clip to the values that reach the instanced draw. A set
 * finds a clip by name, the controller turns elapsed time into one of its frames, and the renderer
 * places the texture of that frame in the atlas and writes its area, size and colour into a
 * property block. A renderer takes up the atlas when it is enabled, so the atlas has to exist by
 * then; tests that replace it switch the renderer or its object off and on. The atlas is static
 * state that the renderers share.
 */
#include "zel/base/numbers.h"
#include "zel/battle/core/clock/battle_time.h"
#include "zel/platform/graphics/cameras/camera.h"
#include "zel/platform/graphics/drawing/graphics.h"
#include "zel/platform/graphics/materials/material.h"
#include "zel/platform/graphics/renderers/mesh_renderer.h"
#include "zel/platform/graphics/renderers/sprite_renderer.h"
#include "zel/platform/graphics/textures/sprite.h"
#include "zel/platform/graphics/textures/texture_2d.h"
#include "zel/platform/graphics/textures/texture_2d_array.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/presentation/atlas/texture_2d_array_atlas_manager.h"
#include "zel/presentation/sprites/instanced_sprit_animator.h"
#include "zel/presentation/sprites/instanced_sprite_renderer.h"

#include "support/frame_hook.h"
#include "support/memory_resources.h"
#include "support/recording_backend.h"
#include "support/test_actors.h"
#include "support/test_battle.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

using Atlas = Texture2DArrayAtlasManager;
using Texts = std::vector<std::string>;

std::shared_ptr<SpriteAnimationSet> setOf(std::vector<SpriteAnimationSet::Clip> clips) {
    auto set = std::make_shared<SpriteAnimationSet>();
    set->clips = std::move(clips);
    return set;
}

std::shared_ptr<Texture2D> textureOf(int width, int height, Pixel fill = {}) {
    return std::make_shared<Texture2D>(Bitmap(width, height, fill));
}

// Reads what the renderer has written for its own instance, not what the shared material holds.
Vector4 shown(const InstancedSpriteRenderer& renderer, std::string_view property) {
    return renderer.meshRenderer()->propertyBlock().getVector(PropertyId(property));
}

TEST(SpriteAnimationClip, MapsTimeToFrames) {
    const test::TestEngine engine;
    const auto clip = test::makeClip("walk", 6);
    EXPECT_EQ(clip->Duration(), 0.5F);
    // Six frames in half a second are 12 a second, so 0.75 is frame 9: a clip that plays once
    // holds 5, a looping one shows 9 % 6 = 3. The huge time ends at the largest int, and
    // 2147483647 % 6 is 1.
    for (const auto& [time, once, looping] :
         {std::tuple{-1.0F, 0, 0}, {0.49F, 5, 5}, {0.5F, 5, 0}, {0.75F, 5, 3}, {1e30F, 5, 1}}) {
        EXPECT_EQ(clip->GetFrameIndexAtTime(time), once) << time;
        EXPECT_EQ(clip->GetLoopFrameIndexAtTime(time), looping) << time;
    }
    // A rate of zero gives a duration of 0 and frame 0 instead of a division by zero. A clip
    // without frames answers 0 as well.
    clip->samples = 0.0F;
    EXPECT_EQ(clip->Duration(), 0.0F);
    EXPECT_EQ(clip->GetFrameIndexAtTime(3.0F), 0);
    EXPECT_EQ(SpriteAnimationClip().GetLoopFrameIndexAtTime(3.0F), 0);
}

TEST(SpriteAnimationSet, FindsTheFirstClipOfANameThroughTheChain) {
    test::TestBattle battle;
    const auto set = setOf(
        {test::makeClip("idle", 1), nullptr, test::makeClip("idle", 2), test::makeClip("", 1)});
    set->nestedSet = setOf({test::makeClip("die", 1), test::makeClip("idle", 3)});

    EXPECT_FALSE(set->HasClip(""));
    EXPECT_EQ(set->TryGetClip("idle"), set->clips[0]);
    EXPECT_TRUE(set->HasClip("die"));
    EXPECT_FALSE(set->HasClip("Die"));
    // The null entry is left out, but duplicates and the unnamed clip stay: three clips of the set
    // itself and two of the nested one. The names below come without duplicates and without the
    // empty one.
    EXPECT_EQ(set->GetAllClips().size(), 5U);
    EXPECT_EQ(set->GetAllClipNames(), (Texts{"idle", "die"}));
    const Texts warnings = battle.engine.messages(LogLevel::Warning);
    // The duplicate inside the set is reported; the nested "idle" is hidden by the outer one
    // without a warning.
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_TRUE(warnings[0].ends_with("Duplicate clip name in SpriteAnimationSet: idle"));

    // The index is built at the first lookup, so a clip added later stays unknown until
    // ClearIndex() makes the next lookup build it again.
    set->clips.push_back(test::makeClip("late", 1));
    EXPECT_FALSE(set->HasClip("late"));
    set->ClearIndex();
    EXPECT_TRUE(set->HasClip("late"));
}

TEST(SpriteAnimationSet, LoadsWithAnActorsTemplateAndRefusesACircle) {
    test::TestEngine engine;
    const auto frame = Sprite::create(textureOf(8, 8));
    test::addAsset("Assets/frame.png", frame);
    test::addAsset("Assets/base.animset",
                   R"({"clips": [null, {"name": "walk", "scale": 2, "frames": ["./frame.png"]}]})");
    test::addAsset("Assets/slime.animset", R"({"nestedSet": "./base.animset"})");
    // The atlas is made before the actor, whose renderer looks for it as soon as it is enabled.
    const Ref<SceneObject> atlas = test::instantiate(R"({"components": [
        {"type": "Texture2DArrayAtlasInitializer", "enemySampleSprite": "Assets/frame.png"}]})");
    const Ref<SceneObject> actor = test::instantiate(R"({"scale": [3, 3, 1], "components": [
        {"type": "ActorSpriteAnimationController", "animationSet": "Assets/slime.animset",
         "defaultClipName": "walk", "playDefaultOnAwake": true},
        {"type": "InstancedSpriteRenderer"}]})");

    // The controller played before the renderer was enabled.
    EXPECT_EQ(shown(*actor->getComponent<InstancedSpriteRenderer>(), "_Pivot").x, 0.08F);
    // The scale of the clip multiplies that of the actor: (3, 3, 1) * 2.
    EXPECT_EQ(actor->transform().localScale(), Vector3(6, 6, 2));
    EXPECT_EQ(Atlas::TextureArray()->layerCount(), 6);
    atlas->destroyImmediate();
    EXPECT_FALSE(Atlas::IsInitialized());

    test::addAsset("Assets/a.animset", R"({"nestedSet": "./b.animset"})");
    test::addAsset("Assets/b.animset", R"({"nestedSet": "./a.animset"})");
    // Loading follows the nested sets, so two that name each other would go on without end; the
    // load fails instead.
    EXPECT_THROW(std::ignore =
                     test::MemoryResources::current().load<SpriteAnimationSet>("Assets/a.animset"),
                 FormatError);
}

// Gives each test an actor that plays from a set of two clips, six frames and half a second each.
// "walk" loops at scale 1, "attack" plays once at scale 2. The actor is made from the set before
// the constructor body runs and still sees the changes made there, because both hold the same
// clips.
class ActorAnimation : public testing::Test {
protected:
    ActorAnimation() {
        set->clips[1]->loop = false;
        set->clips[1]->scale = 2.0F;
    }

    void step(float seconds) { battle.engine.step(seconds); }

    /// The index, within its clip, of the frame on screen.
    [[nodiscard]] int frame() const {
        // The frames lie side by side, 16 pixels wide, so the left edge tells the index: x = 48 is
        // frame 3.
        return truncateToInt(actor->renderer()->CurrentSprite()->rect().x / 16.0F);
    }

    test::TestBattle battle;
    std::shared_ptr<SpriteAnimationSet> set =
        setOf({test::makeClip("walk", 6), test::makeClip("attack", 6)});
    Ref<ActorSpriteAnimationController> actor = test::ActorFactory().add(set);
};

TEST_F(ActorAnimation, FollowsTheBattleClockUnlessToldOtherwise) {
    actor->Play("walk");
    actor->SetTimeScale(2.0F);
    // On the battle clock the step counts as 0.75 in spite of the time scale of 2. The local time
    // runs on past the clip's length of 0.5, and the frame is wrapped instead: 9 % 6 = 3.
    step(0.75F);
    EXPECT_EQ(actor->CurrentLocalTime(), 0.75F);
    EXPECT_EQ(frame(), 3);

    battle.setPaused(true);
    step(0.25F);
    EXPECT_EQ(actor->CurrentLocalTime(), 0.75F);
    // On engine time the battle's pause does not matter, and the time scale applies: 0.75 + 0.25 *
    // 2 = 1.25.
    actor->useEngineTimeScale = true;
    step(0.25F);
    EXPECT_EQ(actor->CurrentLocalTime(), 1.25F);
    // A negative scale makes the clip stand still and not run backwards.
    actor->SetTimeScale(-1.0F);
    step(0.25F);
    EXPECT_EQ(actor->CurrentLocalTime(), 1.25F);
}

TEST_F(ActorAnimation, StartsFromAGivenTime) {
    // A start beyond the end wraps round in a looping clip: 0.75 - 0.5 = 0.25.
    actor->Play("walk", 0.75F);
    EXPECT_EQ(actor->CurrentLocalTime(), 0.25F);
    EXPECT_EQ(frame(), 3);

    // A clip that plays once starts in the middle of its last frame instead, at 5.5 / 12 =
    // 0.458333. It is not over yet: 0.04 more leads to 0.498, and another 0.002 passes 0.5.
    actor->Play("attack", 10.0F);
    EXPECT_NEAR(actor->CurrentLocalTime(), 0.458333F, 1e-6F);
    EXPECT_EQ(frame(), 5);
    step(0.04F);
    EXPECT_TRUE(actor->isPlaying());
    step(0.002F);
    EXPECT_FALSE(actor->isPlaying());
}

TEST_F(ActorAnimation, HandsOverToTheQueueAndThenToTheDefaultClip) {
    actor->defaultClipName = "walk";
    actor->fallbackToDefaultOnComplete = true;
    // The unknown name is skipped without a warning, and the negative delay of the next entry
    // counts as none. Play() leaves the queue as it is.
    actor->Enqueue("missing", 0.0F);
    actor->Enqueue("attack", -1.0F);
    actor->Play("walk", false);
    // "walk" is over after 0.5. The remaining 0.25 is not carried into the next clip, which starts
    // at 0.
    step(0.75F);
    EXPECT_EQ(actor->CurrentClipName(), "attack");
    EXPECT_EQ(actor->CurrentLocalTime(), 0.0F);
    EXPECT_EQ(actor->transform().localScale(), Vector3(2.0F));

    // "attack" ends with the queue empty, so the default clip takes over, and it loops.
    step(0.5F);
    step(2.0F);
    EXPECT_EQ(actor->CurrentClipName(), "walk");
    EXPECT_TRUE(actor->isPlaying());

    // The default clip does not hand over to itself: when it has been played once, the actor stops
    // on its last frame.
    actor->Play("walk", false);
    step(0.5F);
    EXPECT_FALSE(actor->isPlaying());
    EXPECT_EQ(frame(), 5);
    EXPECT_TRUE(battle.engine.messages(LogLevel::Warning).empty());
}

TEST_F(ActorAnimation, HoldsADelayedClipOnItsFirstFrameAtTheOldScale) {
    actor->Enqueue("attack", 0.2F);
    // With nothing playing, the queue does not move by itself, however long the step; Resume()
    // sets it going.
    step(1.0F);
    EXPECT_EQ(actor->currentClip(), nullptr);
    actor->Resume();
    // While the delay of 0.2 runs, the first frame is already on screen. The second step uses up
    // the remaining 0.075 but counts in full, so the local time is 0.125 and not 0.05.
    step(0.125F);
    EXPECT_EQ(frame(), 0);
    step(0.125F);
    EXPECT_EQ(actor->CurrentLocalTime(), 0.125F);
    EXPECT_EQ(actor->transform().localScale(), Vector3(1.0F));

    actor->Enqueue("walk", 0.0F);
    // Stop() empties the queue as well, so Resume() finds nothing to start, and the picture stays
    // as it was.
    actor->Stop();
    actor->Resume();
    EXPECT_FALSE(actor->isPlaying());
    EXPECT_EQ(frame(), 1);
}

TEST_F(ActorAnimation, AMissingClipStopsItButAMissingSetDoesNot) {
    actor->Play("attack");
    // Without a set, Play() warns and leaves the running clip alone.
    actor->animationSet = nullptr;
    actor->Play("walk");
    EXPECT_EQ(actor->CurrentClipName(), "attack");
    actor->animationSet = set;
    // A name that the set lacks ends the running clip, and the actor's scale goes back from 2 to
    // 1.
    actor->Play("fly");
    EXPECT_FALSE(actor->isPlaying());
    EXPECT_EQ(actor->transform().localScale(), Vector3(1.0F));
    EXPECT_EQ(battle.engine.messages(LogLevel::Warning),
              (Texts{"ActorSpriteAnimationController.Play failed: animationSet is null.",
                     "ActorSpriteAnimationController.Play failed: clip 'fly' not found."}));
}

TEST_F(ActorAnimation, TakesTheScaleOfAClipWhoseFirstFrameFailsToShow) {
    // One layer is just wide enough for the six frames of one clip, 6 * 16 = 96 pixels, so
    // "attack" makes the array grow.
    Atlas::InitializeIfNeeded(96, 16, 1, false, TextureFormat::RGBA32);
    // Off and on again, so that the renderer takes up the atlas made just now.
    actor->sceneObject().setActive(false);
    actor->sceneObject().setActive(true);
    actor->Play("walk");
    // The growth calls this listener, and its exception leaves through Play(). By then the clip
    // and its scale are set, so the two still agree.
    Atlas::TextureArrayChanged().add([](const auto&, int) { throw InvalidOperationError("full"); });
    EXPECT_THROW(actor->Play("attack"), InvalidOperationError);
    EXPECT_EQ(actor->CurrentClipName(), "attack");
    EXPECT_EQ(actor->transform().localScale(), Vector3(2.0F));
}

TEST_F(ActorAnimation, ThePlainAnimatorStepsSeveralFramesAtOnceOnEngineTime) {
    const auto animator = actor->sceneObject().addComponent<InstancedSpritAnimator>();
    // The battle stands still, so whatever moves below runs on engine time.
    battle.setPaused(true);
    animator->Play(set->clips[0]->frames, 8.0F, true);
    // At 8 frames a second, 0.375 holds 3 steps. The 0.5 after it holds 4 more, and (3 + 4) % 6 =
    // 1.
    step(0.375F);
    EXPECT_EQ(frame(), 3);
    step(0.5F);
    EXPECT_EQ(frame(), 1);

    // Without the loop, the 16 steps of two seconds end at the last frame. SetFrame keeps to the
    // range too and raises -4 to 0.
    animator->loop = false;
    step(2.0F);
    EXPECT_EQ(animator->CurrentFrame(), 5);
    EXPECT_FALSE(animator->IsPlaying());
    animator->SetFrame(-4, true);
    EXPECT_EQ(frame(), 0);
}

TEST_F(ActorAnimation, ThePlainAnimatorStepsAllTheFramesThatADeltaHolds) {
    const auto animator = actor->sceneObject().addComponent<InstancedSpritAnimator>();
    battle.setPaused(true);
    const std::vector<std::shared_ptr<Sprite>>& six = set->clips[0]->frames;
    // A twelfth of a second taken twice from a quarter leaves a hair less than a twelfth.
    animator->Play({six.begin(), six.begin() + 4}, 12.0F, true);
    step(0.25F);
    EXPECT_EQ(frame(), 3);
    // The third step would lead past the last of three frames; the animator holds frame 2 and
    // stops.
    animator->Play({six.begin(), six.begin() + 3}, 12.0F, false);
    step(0.25F);
    EXPECT_EQ(frame(), 2);
    EXPECT_FALSE(animator->IsPlaying());

    // Each ninth of a second holds a step and a third, and the thirds carry over.
    const std::vector many(200, six[0]);
    animator->Play(many, 12.0F, false);
    for (int engineFrame = 0; engineFrame < 90; ++engineFrame) {
        step(1.0F / 9.0F);
    }
    // Ninety steps of a ninth are 10 seconds, which is 120 frames at 12 a second. With 200 frames
    // the end is out of reach and can't hide an error; the tolerance of 1 allows for rounding.
    EXPECT_NEAR(animator->CurrentFrame(), 120, 1);

    // As a float, a 25th of a second holds a hair less than a step at 25 frames a second.
    animator->Play(many, 25.0F, false);
    for (int engineFrame = 0; engineFrame < 100; ++engineFrame) {
        step(0.04F);
    }
    // Four seconds at 25 a second are exactly 100 frames, so the tiny shortfall of the steps must
    // not add up to a lost one.
    EXPECT_EQ(animator->CurrentFrame(), 100);
}

TEST_F(ActorAnimation, AClipStartedDuringAFrameShowsItsStartAndMovesInTheNext) {
    // The hook's update comes before those of the actors made after it.
    const auto hook = SceneObject::create()->addComponent<test::FrameHook>();
    const Ref<ActorSpriteAnimationController> later = test::ActorFactory().add(set);
    const auto animator =
        test::ActorFactory().add(set)->sceneObject().addComponent<InstancedSpritAnimator>();
    hook->inUpdate([&] {
        later->Play("walk");
        animator->Play(set->clips[0]->frames, 8.0F, true);
    });
    // Both actors are updated after the hook in this same step, but its 0.25 passed before their
    // clips began and must not count.
    step(0.25F);
    EXPECT_EQ(later->CurrentLocalTime(), 0.0F);
    EXPECT_EQ(animator->CurrentFrame(), 0);
    // The hook acts once; another Play() here would put both back to the start. The animator takes
    // 0.25 * 8 = 2 steps.
    step(0.25F);
    EXPECT_EQ(later->CurrentLocalTime(), 0.25F);
    EXPECT_EQ(animator->CurrentFrame(), 2);
}

TEST(AtlasAllocator, TakesTheFirstFitFromTheSmallestSizeClass) {
    AtlasAllocator allocator(2048, 2048);
    EXPECT_EQ(allocator.TryAllocate(100, 60), (PixelRect{0, 0, 100, 60}));
    EXPECT_EQ(allocator.TryAllocate(100, 60), (PixelRect{100, 0, 100, 60}));
    EXPECT_EQ(allocator.TryAllocate(2000, 100), (PixelRect{0, 60, 2000, 100}));
    // This goes into the 48 pixels left beside the wide piece and not into the larger gap that
    // begins at x = 200.
    EXPECT_EQ(allocator.TryAllocate(40, 40), (PixelRect{2000, 60, 40, 40}));
    // The pieces reach up to 60 + 100 = 160, which leaves 2048 - 160 = 1888, one row too few.
    EXPECT_FALSE(allocator.TryAllocate(2048, 1889));
    allocator.Reset();
    EXPECT_TRUE(allocator.TryAllocate(2048, 2048));
    EXPECT_FALSE(allocator.TryAllocate(1, 1));
}

TEST(Atlas, GrowsUpToItsHardLimitAndKeepsWhatItHolds) {
    test::TestEngine engine;
    Atlas::InitializeIfNeeded(8, 8, 1, false, TextureFormat::RGBA32);
    Atlas::SetLayerHardLimit(4);
    // Records the layer count of each change that is announced, for comparison with the warnings
    // further down.
    std::vector<int> layerCounts;
    Atlas::TextureArrayChanged().add([&](const auto&, int count) { layerCounts.push_back(count); });

    const Pixel red{255, 0, 0, 255};
    const auto first = textureOf(8, 8, red);
    const auto placement = Atlas::EnsurePlaced(first);
    // The first texture fills layer 0, so this one needs the array to grow. It takes the left half
    // of layer 1, and the next one starts beside it at 4 / 8 = 0.5.
    EXPECT_EQ(Atlas::EnsurePlaced(textureOf(4, 8))->Layer, 1);
    EXPECT_EQ(Atlas::EnsurePlaced(textureOf(4, 2))->UvRect01, (Rect{0.5F, 0.0F, 0.5F, 0.25F}));
    // Nine pixels do not fit into a width of 8. As the warnings show, the first try still adds the
    // fourth layer, and the second meets the limit.
    EXPECT_FALSE(Atlas::EnsurePlaced(textureOf(9, 1)));
    EXPECT_FALSE(Atlas::EnsurePlaced(textureOf(9, 1)));
    // Growing replaces the array, so the pixels have to be copied over and the old placements have
    // to stay valid.
    EXPECT_EQ(Atlas::EnsurePlaced(first), placement);
    EXPECT_EQ(Atlas::TextureArray()->pixelAt(0, 7, 7), red);

    // A limit below the present four layers takes none away; four stays the limit. After the
    // reset, placing begins at layer 0 again.
    Atlas::SetLayerHardLimit(3);
    Atlas::ResetPlacements();
    EXPECT_EQ(Atlas::EnsurePlaced(textureOf(8, 8))->Layer, 0);
    // The last 4 comes without growth: listeners also hear of changes that leave the layer count
    // as it was.
    EXPECT_EQ(layerCounts, (std::vector{3, 4, 4}));
    EXPECT_EQ(Atlas::AtlasVersion(), 4);
    const std::string who = "Texture2DArrayAtlasManager: ";
    EXPECT_EQ(engine.messages(LogLevel::Warning),
              (Texts{who + "动态扩容 Texture2DArray 层数 1 → 3（硬上限：4）。",
                     who + "动态扩容 Texture2DArray 层数 3 → 4（硬上限：4）。",
                     who + "已达层数硬上限（4），无法再扩容。",
                     who + "新的层数硬上限(3)小于当前层数(4)，将保留当前层数作为硬上限。"}));

    // A reset starts an empty array of the size reached; a warm-up fills it ahead of use.
    const std::shared_ptr<Texture2DArray> grown = Atlas::TextureArray();
    Atlas::ResetAtlas();
    EXPECT_NE(Atlas::TextureArray(), grown);
    EXPECT_EQ(Atlas::TextureArray()->layerCount(), 4);
    EXPECT_EQ(Atlas::TextureArray()->pixelAt(0, 7, 7), Pixel());
    Atlas::WarmupTextures(std::array{std::shared_ptr<Texture2D>(), first});
    EXPECT_EQ(Atlas::TextureArray()->pixelAt(0, 7, 7), red);
    // The warm-up passed over the null entry and placed this texture first in the empty array,
    // hence the same place as before.
    EXPECT_EQ(Atlas::EnsurePlaced(first), placement);
}

TEST(Atlas, StaysAbsentWhereDeviceOrFormatRuleItOut) {
    test::TestEngine engine;
    Graphics::capabilities().supportsTextureArrays = false;
    Atlas::InitializeIfNeeded();
    // Put back, so that the second refusal is down to the format alone.
    Graphics::capabilities().supportsTextureArrays = true;
    Atlas::InitializeIfNeeded(2048, 2048, 1, false, TextureFormat::ASTC_6x6);
    EXPECT_FALSE(Atlas::IsSupported() || Atlas::IsInitialized());
    EXPECT_FALSE(Atlas::EnsurePlaced(textureOf(1, 1)));
    EXPECT_EQ(engine.messages(LogLevel::Warning).size(), 2U);

    // A height and a layer count of 0 are raised to 1. The call after it finds an atlas in place
    // and changes nothing, neither size nor format.
    Atlas::InitializeIfNeeded(8, 0, 0, false, TextureFormat::ASTC_8x8);
    Atlas::InitializeIfNeeded(64, 64, 2, false, TextureFormat::DXT5);
    EXPECT_EQ(Atlas::TextureArray()->height(), 1);
    EXPECT_EQ(Atlas::TextureArray()->layerCount(), 1);
}

class InstancedSprites : public testing::Test {
protected:
    // The tests add their renderers after this body has run, so these find the atlas when they are
    // enabled.
    InstancedSprites() { Atlas::InitializeIfNeeded(256, 256, 1, false, TextureFormat::RGBA32); }

    test::TestEngine engine;
    test::ActorFactory actors;
    Ref<InstancedSpriteRenderer> addRenderer() { return actors.add()->renderer(); }
};

TEST_F(InstancedSprites, DescribeATrimmedFrameWithinItsPlacement) {
    const auto renderer = addRenderer();
    // Takes the corner of the layer, so that the next texture lands at x = 64 and its offset shows
    // in the result.
    Atlas::EnsurePlaced(textureOf(64, 64));
    const Sprite::Layout layout{.rect = {32, 16, 64, 32},
                                .pivot = {0.5F, 0.0F},
                                .pixelsPerUnit = 2.0F,
                                .trim = Sprite::Trim{{80, 40}, {12, 4}}};
    renderer->SetSprite(std::make_shared<Sprite>(textureOf(128, 64), layout));
    renderer->SetSprite(nullptr);
    // Size of the frame, then its corner in the atlas: 64 + 32 = 96 and 0 + 16 = 16, all divided
    // by the atlas size. Setting a null sprite has not wiped the values.
    EXPECT_EQ(shown(*renderer, "_NewUV"), Vector4(64, 32, 96, 16) / 256.0F);
    // At 2 pixels per unit, 64 by 32 pixels are 32 by 16 units. The pivot lies at (40, 0) in the
    // untrimmed 80 by 40 frame and the middle of the trimmed part at (12 + 32, 4 + 16) = (44, 20);
    // the difference of (4, 20) pixels is (2, 10) units.
    EXPECT_EQ(shown(*renderer, "_Pivot"), Vector4(32, 16, 2, 10));

    // A sprite that fits nowhere becomes current, but the picture stays.
    const auto huge = Sprite::create(textureOf(300, 1));
    renderer->SetSprite(huge);
    EXPECT_EQ(renderer->CurrentSprite(), huge);
    EXPECT_EQ(shown(*renderer, "_Pivot"), Vector4(32, 16, 2, 10));
}

TEST_F(InstancedSprites, AreOneDrawThatFollowsTheGrowingAtlas) {
    const auto backend = test::RecordingBackend::attach();
    SceneObject::create()->addComponent<Camera>();
    std::vector<Ref<InstancedSpriteRenderer>> renderers;
    for (int layer = 0; layer < 4; ++layer) {
        renderers.push_back(addRenderer());
        renderers.back()->SetSprite(Sprite::create(textureOf(256, 256)));
        // Comes and goes between the others, so the shared draw has to cope with renderers that
        // leave.
        addRenderer()->sceneObject().destroyImmediate();
    }
    renderers[0]->sceneObject().destroyImmediate();
    renderers[2]->SetHitBlend(1.7F);
    // These make the array grow after the sprites were placed. The material must then point to the
    // new array, while the layer indices of the sprites still hold.
    Atlas::EnsurePlaced(textureOf(256, 256));
    Atlas::EnsurePlaced(textureOf(256, 256));
    engine.step();

    EXPECT_EQ(actors.material->getTexture(PropertyId("_Textures")), Atlas::TextureArray());
    EXPECT_EQ(shown(*renderers[3], "_TextureIndex").x, 3.0F);
    EXPECT_EQ(shown(*renderers[2], "_HitEffectBlend").x, 1.0F);
    // Three renderers are left. They share a material and keep their differences in property
    // blocks, so one call draws them.
    ASSERT_EQ(backend->drawCount(), 1);
    EXPECT_EQ(backend->passes()[0].calls()[0].instanceCount, 3U);
}

TEST_F(InstancedSprites, ComeBackFromThePoolWithEveryValue) {
    const auto renderer = addRenderer();
    renderer->sceneObject().getComponent<SpriteRenderer>()->color = {0, 1, 0, 1};
    // Fills layer 0, so that the sprite lands on layer 1 and a lost index would show.
    Atlas::EnsurePlaced(textureOf(256, 256));
    renderer->SetSprite(Sprite::create(textureOf(100, 50)));
    renderer->SetColor({1, 0, 0, 1});
    // The difference is too small to count, so the colour shown stays as it was.
    renderer->SetColor({1, 0.0000005F, 0, 1});
    EXPECT_EQ(shown(*renderer, "_InstanceColor"), Vector4(1, 0, 0, 1));

    // Switching the object off empties the property block, so switching it on has to write the
    // values again, the sprite's among them. The colour comes back as that of the SpriteRenderer
    // and not as the red set above, and the one child is not doubled.
    renderer->sceneObject().setActive(false);
    EXPECT_TRUE(renderer->meshRenderer()->propertyBlock().isEmpty());
    renderer->sceneObject().setActive(true);
    EXPECT_EQ(shown(*renderer, "_TextureIndex").x, 1.0F);
    EXPECT_EQ(shown(*renderer, "_Pivot"), Vector4(1, 0.5F, 0, 0));
    EXPECT_EQ(shown(*renderer, "_InstanceColor"), Vector4(0, 1, 0, 1));
    EXPECT_EQ(shown(*renderer, "_HitEffectGlow").x, 5.0F);
    EXPECT_EQ(renderer->transform().childCount(), 1);
}

TEST_F(InstancedSprites, TakeTheirColourAndFlashThroughTheController) {
    const auto actor = actors.add();
    const auto renderer = actor->renderer();
    renderer->sceneObject().getComponent<SpriteRenderer>()->color = {0, 1, 0, 1};
    renderer->SetSprite(Sprite::create(textureOf(4, 4)));
    actor->SetColor({0, 0, 1, 0.5F});
    actor->SetHitEffect({1, 1, 0, 1}, 3.0F);
    EXPECT_EQ(actor->GetColor(), (Color{0, 0, 1, 0.5F}));
    EXPECT_EQ(shown(*renderer, "_InstanceColor"), Vector4(0, 0, 1, 0.5F));
    EXPECT_EQ(shown(*renderer, "_HitEffectColor"), Vector4(1, 1, 0, 1));
    EXPECT_EQ(shown(*renderer, "_HitEffectGlow").x, 3.0F);

    // Goes back to the colour of the SpriteRenderer. The controller reports it at once, so it
    // keeps no stale copy of the blue.
    renderer->ResetColor();
    EXPECT_EQ(actor->GetColor(), (Color{0, 1, 0, 1}));
    EXPECT_EQ(shown(*renderer, "_InstanceColor"), Vector4(0, 1, 0, 1));

    // Without a renderer the setters have no effect, and the colour reads as white.
    const auto bare = SceneObject::create()->addComponent<ActorSpriteAnimationController>();
    bare->SetColor(Color::black());
    bare->SetHitEffect(Color::black(), 1.0F);
    EXPECT_EQ(bare->GetColor(), Color::white());
}

TEST_F(InstancedSprites, WarmUpTheFramesOfAnAnimatorWithoutShowingThem) {
    const auto renderer = addRenderer();
    const auto animator = renderer->sceneObject().addComponent<InstancedSpritAnimator>();
    const Pixel red{255, 0, 0, 255};
    // The warm-up has to step over the null frame to reach the red one, whose texture it places
    // without making it the current sprite.
    animator->frames = {nullptr, Sprite::create(textureOf(8, 8, red))};
    animator->Warmup();
    EXPECT_EQ(Atlas::TextureArray()->pixelAt(0, 7, 7), red);
    EXPECT_FALSE(renderer->CurrentSprite());

    // Without an atlas when it was enabled, the renderer leaves the atlas alone.
    Atlas::DisposeAtlas();
    renderer->enabled(false);
    renderer->enabled(true);
    Atlas::InitializeIfNeeded(256, 256, 1, false, TextureFormat::RGBA32);
    animator->frames = {Sprite::create(textureOf(8, 8, red))};
    animator->Warmup();
    EXPECT_EQ(Atlas::TextureArray()->pixelAt(0, 7, 7), Pixel());
}

TEST_F(InstancedSprites, FallBackToThePlainRendererWithoutAnAtlas) {
    const auto renderer = addRenderer();
    const auto plain = renderer->sceneObject().getComponent<SpriteRenderer>();
    const auto sprite = Sprite::create(textureOf(4, 4));
    renderer->SetSprite(sprite);
    // The plain renderer is off while the atlas serves the sprite, or the actor would be drawn
    // twice.
    EXPECT_FALSE(plain->enabled());

    Atlas::DisposeAtlas();
    // The renderer notices the missing atlas when it is enabled. From then on sprite and colour go
    // to the plain renderer, the hit blend is accepted without a visible counterpart in these
    // checks, and the child of the instanced drawing is gone.
    renderer->enabled(false);
    renderer->enabled(true);
    renderer->SetColor(Color::black());
    renderer->SetHitBlend(0.5F);
    engine.step();
    EXPECT_TRUE(plain->enabled());
    EXPECT_EQ(plain->sprite, sprite);
    EXPECT_EQ(plain->color, Color::black());
    EXPECT_EQ(renderer->transform().childCount(), 0);
}

} // namespace
} // namespace zel
