/*
 * Draws small scenes of flat coloured squares, lines and texts, and checks the pixels that come
 * back. Positions and sizes are chosen so that the expected rectangles and blended colours can be
 * worked out by hand. A test adds objects through the fixture's helpers, lets time pass with
 * `draw` or `engine.step`, and measures the bitmap. The digit tests go through `drawAfter` where
 * the shader's clock has to settle first, and measure ink against a black picture. Time adds up
 * over the calls within a test, so their order and durations matter.
 */
#include "zel/battle/core/clock/battle_time.h"
#include "zel/desktop/debug_line_view.h"
#include "zel/desktop/system_fonts.h"
#include "zel/platform/graphics/materials/material.h"
#include "zel/platform/graphics/particles/particle_system.h"
#include "zel/platform/graphics/particles/particle_system_renderer.h"
#include "zel/platform/graphics/renderers/mesh_renderer.h"
#include "zel/platform/graphics/renderers/sprite_mask.h"
#include "zel/platform/graphics/renderers/sprite_renderer.h"
#include "zel/platform/graphics/renderers/trail_renderer.h"
#include "zel/platform/graphics/textures/sprite.h"
#include "zel/platform/graphics/textures/texture_2d.h"
#include "zel/platform/graphics/textures/texture_2d_array.h"
#include "zel/platform/skeleton/skeleton_animation.h"
#include "zel/platform/text/font.h"
#include "zel/platform/text/world_label.h"
#include "zel/presentation/atlas/texture_2d_array_atlas_manager.h"
#include "zel/presentation/digits/digit_atlas.h"
#include "zel/presentation/digits/digit_fx_preset_bank.h"
#include "zel/presentation/digits/digit_tween_sequence.h"
#include "zel/presentation/digits/floating_digits_rt_bridge.h"
#include "zel/presentation/digits/gpu_floating_digits_anim.h"
#include "zel/presentation/overlays/test_animation_orchestrator.h"
#include "zel/presentation/sprites/instanced_sprite_renderer.h"

#include "desktop/picture.h"
#include "support/test_actors.h"

namespace zel::test {
namespace {

using namespace testing;
using Atlas = Texture2DArrayAtlasManager;

constexpr int kFrameSide = 8;

/// A square of a strip, magnified to 32 pixels so that a neighbour that bleeds in is seen.
std::shared_ptr<Sprite> frameOf(std::shared_ptr<Texture2D> strip, int index,
                                Vector2 pivot = {0.5F, 0.5F}) {
    // Eight texels at 0.25 texels per unit make 32 units, and a unit is a pixel here. Square
    // `index` starts at texel 8 * `index`, so its neighbours in the strip touch it directly.
    const Rect area{toFloat(index * kFrameSide), 0, kFrameSide, kFrameSide};
    return std::make_shared<Sprite>(
        std::move(strip), Sprite::Layout{.rect = area, .pivot = pivot, .pixelsPerUnit = 0.25F});
}

std::shared_ptr<Sprite> squareOf(Pixel color, Vector2 pivot = {0.5F, 0.5F}) {
    return frameOf(stripOf({color}, kFrameSide), 0, pivot);
}

/// The pixels of that colour are exactly that rectangle.
void expectFilled(const Bitmap& picture, Pixel color, const Rect& area) {
    const Patch patch = patchOf(picture, color);
    // Both checks are needed: a hole or a wrong colour inside leaves the bounds as they are but
    // lowers the count. An empty `area` demands that the colour is absent.
    EXPECT_THAT(patch.bounds, FieldsAre(area.x, area.y, area.width, area.height)) << color;
    EXPECT_EQ(patch.count, area.width * area.height) << color;
}

class WorldPictures : public PictureTest {
protected:
    WorldPictures() : PictureTest(320, 320) {
        Atlas::InitializeIfNeeded(32, 16, 1, false, TextureFormat::RGBA32);
    }

    static SpriteRenderer& addSprite(Vector2 position, std::shared_ptr<Sprite> sprite) {
        SpriteRenderer& renderer = *addObject(position).addComponent<SpriteRenderer>();
        renderer.sprite = std::move(sprite);
        return renderer;
    }

    InstancedSpriteRenderer& addActor(Vector2 position, const std::shared_ptr<Sprite>& sprite) {
        InstancedSpriteRenderer& renderer = *actors.add()->renderer();
        renderer.transform().position({position, 0});
        renderer.SetSprite(sprite);
        return renderer;
    }

    /// Its clip "wait" turns from blue to yellow and back, once a second.
    ActorSpriteAnimationController& addBlinkingActor(Vector2 position) {
        const auto strip = stripOf({kBlue, kYellow}, kFrameSide);
        const auto set = std::make_shared<SpriteAnimationSet>();
        // Two samples a second give each frame half a second: blue up to 0.5, then yellow up to 1.
        set->clips = {std::make_shared<SpriteAnimationClip>(
            SpriteAnimationClip{.samples = 2, .frames = {frameOf(strip, 0), frameOf(strip, 1)}})};
        ActorSpriteAnimationController& controller = *actors.add(set);
        controller.transform().position({position, 0});
        return controller;
    }

    /// A green arm, 32 pixels square, that its clip "wait" swings from the right to the top.
    static SkeletonAnimation& addSkeleton(Vector2 position) {
        SceneObject& object = addObject(position);
        object.addComponent<MeshRenderer>();
        SkeletonAnimation& skeleton = *object.addComponent<SkeletonAnimation>();
        // The part's centre lies 50 units out from the bone. With the bone at (100, 100), the
        // square starts centred on (150, 100), and after half a second and 90 degrees on (100,
        // 150). The clip has no later key, so the arm stays there.
        const SkeletonClip::BoneTrack swing{.bone = "arm", .rotation = {{0, 0}, {0.5F, 90}}};
        skeleton.skeletonData(std::make_shared<SkeletonData>(SkeletonData::Definition{
            .bones = {{.name = "arm"}},
            .parts = {{.bone = "arm", .sprite = squareOf(kGreen), .placement = {{50, 0}}}},
            .animations = {{.name = "wait", .duration = 1, .bones = {swing}}}}));
        return skeleton;
    }

    ActorFactory actors;
};

TEST_F(WorldPictures, SpritesStandUprightBlendInOrderAndFollowTheirTexture) {
    // Row 0 is the bottom row, so red lies below green. With 32 units to a texel and the pivot in
    // the corner, green fills y from 132 to 164. The veil is centred on (116, 100) and reaches
    // only up to y = 116, so it covers red but leaves green untouched.
    Bitmap halves(1, 2, kRed);
    halves.at(0, 1) = kGreen;
    const auto texture = std::make_shared<Texture2D>(halves);
    texture->filterMode = FilterMode::Point;
    addSprite({100, 100}, Sprite::create(texture, {}, 1.0F / 32));
    SpriteRenderer& veil = addSprite({116, 100}, squareOf(kBlue));
    veil.color.a = 0.5F;
    veil.sortingOrder = 1;
    Bitmap picture = draw();
    expectFilled(picture, kGreen, {100, 132, 32, 32});
    // Half of red plus half of blue, each 127.5 and rounded up.
    EXPECT_THAT(picture.at(110, 110), IsColor(128, 0, 128));

    // Additive blending keeps red at its full 255 and adds half of blue. The texture has been
    // drawn once by now, so the edited row shows up only if the change reaches the GPU again.
    veil.sharedMaterial(Material::create(Shader::kParticleAdditive));
    texture->editRow(1)[0] = kYellow;
    picture = draw();
    expectFilled(picture, kYellow, {100, 132, 32, 32});
    EXPECT_THAT(picture.at(110, 110), IsColor(255, 0, 128));
}

TEST_F(WorldPictures, TheColourOfClearTexelsLeavesNoFringe) {
    // A clear texel is black beneath its zero alpha. If filtering mixed that black into the edge
    // between the two texels, some pixels would turn grey against the white background, and the
    // count would fall short of the whole picture.
    camera->backgroundColor = Color::white();
    addSprite({160, 160}, Sprite::create(stripOf({kWhite, kClear}, 1), {0.5F, 0.5F}, 0.01F));
    EXPECT_EQ(patchOf(draw(), kWhite).count, 320 * 320);
}

TEST_F(WorldPictures, AMaskCutsSpritesByItsAlpha) {
    const auto shape = stripOf({kWhite, kClear}, 1);
    shape->filterMode = FilterMode::Point;
    // The mask is 400 units wide and 200 high, centred on x = 100. Its opaque half ends at x =
    // 100, which is the middle of the sprites: red keeps its left 16 pixels, green its right 16,
    // and blue ignores the mask.
    addObject({100, 0}).addComponent<SpriteMask>()->sprite =
        Sprite::create(shape, {0.5F, 0}, 1.0F / 200);
    addSprite({100, 50}, squareOf(kRed)).maskInteraction = MaskInteraction::VisibleInsideMask;
    addSprite({100, 100}, squareOf(kGreen)).maskInteraction = MaskInteraction::VisibleOutsideMask;
    addSprite({100, 150}, squareOf(kBlue));
    const Bitmap picture = draw();
    expectFilled(picture, kRed, {84, 34, 16, 32});
    expectFilled(picture, kGreen, {100, 84, 16, 32});
    expectFilled(picture, kBlue, {84, 134, 32, 32});
}

TEST_F(WorldPictures, ParticlesTrailsAndLabelsShowWhereTheyAre) {
    SceneObject& emitter = addObject({50, 50});
    ParticleSystem& system = *emitter.addComponent<ParticleSystem>();
    emitter.addComponent<ParticleSystemRenderer>();
    // The system is stopped and given one particle by hand, so that its place is known: 10 to the
    // right of the emitter at (50, 50), with a side of 20, it covers x from 50 to 70 and y from 40
    // to 60.
    system.stop();
    system.setParticles(std::array{Particle{
        .position = {10, 0, 0}, .lifetime = 9, .startSize = 20, .startColor = {1, 0, 0, 1}}});
    TrailRenderer& trail = *addObject({100, 100}).addComponent<TrailRenderer>();
    trail.style = {.width = 10, .colorOverTrail = {{0, {0, 1, 0, 1}}}};
    desktop::useSystemFonts();
    WorldLabel& label = *addObject({160, 240}).addComponent<WorldLabel>();
    label.text("HH");
    label.fontSize(60);
    // This frame gives the trail its starting point at (100, 100). Without it the move below would
    // leave nothing to draw a line from.
    engine.step();
    trail.transform().position({200, 100, 0});

    const Bitmap picture = draw(kFrameSeconds);
    expectFilled(picture, kRed, {50, 40, 20, 20});
    expectFilled(picture, kGreen, {100, 95, 100, 10});
    // The wide tolerance also counts the smoothed edges of the letters. Capitals of 0.714 em at
    // size 60 are 42.8 pixels high.
    const Rect letters = patchOf(picture, kWhite, 100).bounds;
    EXPECT_LT(math::distance(letters.center(), {160, 240}), 6);
    EXPECT_NEAR(letters.height, 43, 2) << "the font's capitals are 0.714 em";
}

TEST_F(WorldPictures, DebugLinesLastForTheirTime) {
    addObject({}).addComponent<desktop::DebugLineView>();
    // The square lies across the red line with a high sorting order, so the line can be whole only
    // if it is drawn on top.
    addSprite({50, 20}, squareOf(kBlue)).sortingOrder = 9;
    DebugLines::drawLine({10, 20, 0}, {110, 20, 0}, {1, 0, 0, 1});
    DebugLines::drawRay({200, 20, 0}, {0, 50, 0}, {0, 1, 0, 1}, 0.5F);
    // The red line has no duration and lasts for one frame. The green ray has 0.5 seconds: it
    // still shows in the second picture, at 0.5, and is gone in the third, at 0.75.
    expectFilled(draw(0.25F), kRed, {10, 19, 100, 2});
    const Bitmap second = draw(0.25F);
    expectFilled(second, kRed, {});
    expectFilled(second, kGreen, {199, 20, 2, 50});
    expectFilled(draw(0.25F), kGreen, {});
}

TEST_F(WorldPictures, ActorsShowTheirFramePivotTintAndFlashAlsoAfterTheAtlasGrows) {
    // Red sits between two yellow squares, so bleeding from either side would spoil its edges.
    const auto strip = stripOf({kYellow, kRed, kYellow}, kFrameSide);
    addActor({50, 50}, frameOf(strip, 1));
    addActor({150, 50}, squareOf(kGreen, {0.5F, 0}));
    addActor({250, 50}, squareOf(kWhite)).SetColor({0, 0, 1, 0.5F});
    InstancedSpriteRenderer& hit = addActor({50, 150}, squareOf(kBlue));
    // The flash colour is multiplied by its strength before it is mixed in: 0.4 * 5 = 2, and a
    // quarter of that is 0.5, or 128 of red. Three quarters of blue remain, which is 191.
    hit.SetHitEffect({0.4F, 0, 0, 1}, 5);
    hit.SetHitBlend(0.25F);
    addActor({150, 150}, squareOf(kClear)).SetHitBlend(1);
    Bitmap halves(kFrameSide, kFrameSide, {0, 255, 255, 255});
    // The first half of the pixels is the lower half of the square.
    std::ranges::fill(halves.pixels().first(kFrameSide * kFrameSide / 2), kClear);
    addActor({250, 150}, frameOf(std::make_shared<Texture2D>(halves), 0));

    const Bitmap before = draw();
    expectFilled(before, kRed, {34, 34, 32, 32});
    expectFilled(before, kGreen, {134, 50, 32, 32});
    expectFilled(before, {0, 0, 128}, {234, 34, 32, 32});
    expectFilled(before, {128, 0, 191}, {34, 134, 32, 32});
    // The opaque half starts at y = 150, but a texel is 4 pixels high and filtering fades it
    // towards its clear neighbour. Full cyan begins at the texel's centre, at 152, which leaves 14
    // rows of the 16.
    expectFilled(before, {0, 255, 255}, {234, 152, 32, 14});
    EXPECT_EQ(before.at(150, 150), kBlack) << "a flash keeps the outline";

    // The two layer counts prove that the atlas really grows between the pictures. After that,
    // only the new actor's 32 * 32 pixels may differ, so the earlier actors must still find their
    // frames in the larger atlas.
    ASSERT_EQ(Atlas::TextureArray()->layerCount(), 1);
    addActor({50, 250}, frameOf(stripOf({kRed, kWhite}, kFrameSide), 1));
    ASSERT_EQ(Atlas::TextureArray()->layerCount(), 3);
    const Bitmap grown = draw();
    expectFilled(grown, kWhite, {34, 234, 32, 32});
    EXPECT_EQ(changeBetween(before, grown).count, 32 * 32);

    addActor({150, 250}, squareOf(kYellow));
    expectFilled(draw(), kYellow, {134, 234, 32, 32});
}

TEST_F(WorldPictures, ASkeletonIsPosedByItsClipAndFlashes) {
    SkeletonAnimation& skeleton = addSkeleton({100, 100});
    skeleton.state().setAnimation("wait", false);
    expectFilled(draw(), kGreen, {134, 84, 32, 32});
    expectFilled(draw(0.5F), kGreen, {84, 134, 32, 32});

    PropertyBlock flash;
    flash.setColor(PropertyId("_HitEffectColor"), {1, 0, 0, 1});
    // A strength of 2 at a blend of 0.25 gives half of red, 128, over three quarters of green,
    // 191. The time does not advance for this picture, so the pose stays the same.
    flash.setFloat(PropertyId("_HitEffectGlow"), 2);
    flash.setFloat(PropertyId("_HitEffectBlend"), 0.25F);
    skeleton.sceneObject().getComponent<MeshRenderer>()->setPropertyBlock(flash);
    expectFilled(draw(), {128, 191, 0}, {84, 134, 32, 32});
}

TEST_F(WorldPictures, TheOrchestratorMovesBothModelsOfAnActor) {
    const Ref<SceneObject> actor = SceneObject::create();
    Transform& model = SceneObject::create("model", actor->transform())->transform();
    ActorSpriteAnimationController& sprites = addBlinkingActor({250, 50});
    // The test never advances `BattleTime`, so this actor has to follow the engine's time.
    sprites.useEngineTimeScale = true;
    for (const auto& [part, name] :
         {std::pair(&sprites.sceneObject(), "SpriteAnim"),
          {&addSkeleton({100, 100}).sceneObject(), "skeletonAnimation"}}) {
        // The orchestrator is given only the actor at the root; the two models hang below "model"
        // under these names. The test starts neither clip itself. "model" stands at the origin, so
        // the expected places are those given to the helpers.
        part->name(name);
        part->transform().setParent(model);
    }
    addObject({}).addComponent<TestAnimationOrchestrator>()->targets = {actor};
    expectFilled(draw(), kBlue, {234, 34, 32, 32});
    const Bitmap later = draw(0.5F);
    expectFilled(later, kYellow, {234, 34, 32, 32});
    expectFilled(later, kGreen, {84, 134, 32, 32});
}

class DigitPictures : public WorldPictures {
protected:
    using Type = GpuFloatingDigitsAnim::FloatingTextType;

    static constexpr int kLayer = 9;
    static constexpr Vector3 kMiddle{160, 160, 0};

    DigitPictures() {
        desktop::useSystemFonts();
        SceneObject& object = addObject({});
        // The object stays inactive until the atlas, scale and font size are set, so that the
        // component becomes active with its settings complete.
        object.setActive(false);
        object.layer(kLayer);
        digits = object.addComponent<GpuFloatingDigitsAnim>();
        useGeneratedAtlas(*digits, Font::defaultFont());
        digits->ScreenToWorldScale = 1;
        digits->FontSize = 32;
        object.setActive(true);
    }

    /// Lets the time pass, and the shader's smoothed clock catch up with it.
    Bitmap drawAfter(float seconds) {
        // The whole wait goes into one step, and the frames after it take no time, so a text's age
        // is exactly the sum of the seconds passed in.
        engine.step(seconds);
        engine.stepFrames(12, 0.0F);
        return draw();
    }

    // This compares with plain black, so it works only while the camera's background is black.
    // Differences of up to 24 do not count as ink.
    Patch inkOf(const Bitmap& picture) const { return changeBetween(picture, m_empty, 24); }

    Ref<GpuFloatingDigitsAnim> digits;

private:
    Bitmap m_empty{320, 320, kBlack};
};

TEST_F(DigitPictures, EveryStyleShowsInItsColourMovesAndFades) {
    struct Case {
        Type type;
        const char* text;
        Pixel color;
        float fadeStart;
        float fadeSeconds;
        Vector2 travel; ///< The least and the most pixels.
    };
    const Pixel amber{255, 199, 5};
    const Pixel defence{253, 14, 32};
    // The colours leave out alpha, since `gapBetween` compares only red, green and blue.
    const Case cases[] = {
        {Type::NormalDamage, "1.2K", kWhite, 0.4F, 0.5F, {55, 75}},
        {Type::CriticalDamage, "345", {255, 41, 41}, 0.6F, 0.5F, {60, 80}},
        {Type::SuperCriticalDamage, "67M!", {234, 126, 255}, 1.5F, 0.6F, {60, 80}},
        {Type::DefenderNormalDamage, "-89", defence, 0.8F, 0.4F, {50, 50}},
        {Type::DefenderCriticalDamage, "-10B", defence, 0.8F, 0.4F, {60, 64}},
        {Type::NormalHeal, "+20", {41, 255, 41}, 0.4F, 0.5F, {50, 70}},
        {Type::CriticalHeal, "+300", {51, 255, 51}, 0.8F, 0.5F, {100, 104}},
        {Type::OverHeal, "+45", {179, 255, 51}, 1.6F, 0.3F, {110, 113}},
        {Type::DefenderNormalHeal, "+6", {41, 255, 41}, 0.4F, 0.5F, {70, 70}},
        {Type::DefenderCriticalHeal, "+78", {51, 255, 51}, 0.8F, 0.5F, {80, 81}},
        {Type::Dodge, "闪避", amber, 0.72F, 0.3F, {50, 70}},
        {Type::Immune, "Miễn dịch", amber, 0.72F, 0.3F, {50, 70}},
        {Type::Block, "Đỡ đòn", amber, 0.72F, 0.3F, {50, 70}},
        {Type::Gold, "+90", {255, 214, 0}, 0.82F, 0.3F, {60, 64}},
    };
    for (const auto& [type, text, color, fadeStart, fadeSeconds, travel] : cases) {
        SCOPED_TRACE(text);
        digits->Spawn(type, kMiddle, text);
        // The text is measured just as its fade begins, when its colour is still full. The travel
        // has a margin of 6 pixels: a range of 55 to 75 accepts 50 to 80, while 50 to 50 counts as
        // not scattering and must also point upwards.
        const Bitmap held = drawAfter(fadeStart);
        EXPECT_GT(patchOf(held, color).count, 60);
        const Vector2 way = inkOf(held).bounds.center() - Vector2(kMiddle);
        EXPECT_THAT(math::distance(way, {}), AllOf(Gt(travel.x - 6), Lt(travel.y + 6)));
        if (travel.y - travel.x < 10) {
            EXPECT_GT(way.y, travel.x - 6) << "those that do not scatter rise";
        }

        // A quarter into the fade, (3/4)^4 of it is left.
        const auto faded = [](int channel) {
            // For a channel of 255 this gives 80. That is 175 away from the full colour, so the
            // check below with a tolerance of 100 finds none of it.
            return static_cast<std::uint8_t>(channel * 81 / 256);
        };
        const Bitmap fading = drawAfter(fadeSeconds / 4);
        EXPECT_GT(patchOf(fading, {faded(color.r), faded(color.g), faded(color.b)}).count, 40);
        EXPECT_EQ(patchOf(fading, color, 100).count, 0);
        // By now one and a quarter fades have passed. The picture has to be empty before the next
        // case, because `inkOf` measures whatever is on the screen.
        EXPECT_EQ(inkOf(draw(fadeSeconds)).count, 0);
    }
}

TEST_F(DigitPictures, AGlyphComesFromItsOwnCellTheRightWayUp) {
    const auto inkOfText = [&](const char* text) {
        // This style does not scatter, so separate texts end up in the same place and their bounds
        // can be compared. The step of a second below lets each one fade out before the next.
        digits->Spawn(Type::DefenderNormalHeal, kMiddle, text);
        const Rect bounds = inkOf(drawAfter(0.4F)).bounds;
        engine.step(1);
        return bounds;
    };
    const Rect plain = inkOfText("i");
    const Rect dotted = inkOfText("ị");
    // Both letters share their upper dot, and the second has another one below. A glyph drawn
    // upside down would extend upwards instead.
    EXPECT_NEAR(dotted.yMax(), plain.yMax(), 1);
    EXPECT_LT(dotted.yMin(), plain.yMin() - 4);
    const Rect longVowel = inkOfText("ー");
    EXPECT_GT(longVowel.width, 3 * longVowel.height);
}

TEST_F(DigitPictures, EmptyWindowsAndANegativeAgeShowTheTextAsItIs) {
    // The sequence only waits, so no window moves, tints or scales the text. It therefore stands
    // at the end of its path: (160, 100) plus (0, 60) is the middle.
    const int preset =
        digits->RegisterPresetFromSequence(DigitTweenSequence::Create().AppendInterval(9));
    digits->Presets()->ApplyToMaterial();
    engine.step(4);
    digits->Spawn({160, 100, 0}, 88, Color::white(), preset, {0, 60}, {});
    // `draw` is used without the settling frames, so the shader's clock still lags behind the jump
    // of 4 seconds and the text's age is negative. Four seconds later, well within the 9, the
    // picture must be the same.
    const Bitmap unborn = draw();
    EXPECT_LT(math::distance(inkOf(unborn).bounds.center(), Vector2(kMiddle)), 6);
    EXPECT_GT(patchOf(unborn, kWhite).count, 100);
    EXPECT_EQ(changeBetween(unborn, drawAfter(4)).count, 0);
}

TEST_F(DigitPictures, ATextCurvesFlashesPulsesAndShakesWithinItsWindows) {
    const auto spawn = [&](const DigitTweenSequence& sequence, Vector2 end, Vector2 control) {
        const int preset = digits->RegisterPresetFromSequence(sequence);
        digits->Presets()->ApplyToMaterial();
        digits->Spawn(kMiddle, 88, Color::white(), preset, end, control);
    };
    spawn(DigitTweenSequence::Create()
              .MoveBy({}, 1, DigitEase::Linear)
              .Flash({0, 0, 1, 1}, 1, 1)
              .Pulse(1, 1, 1)
              .AppendInterval(1),
          {0, 80}, {80, 40});
    // Halfway along the curve, the offset is half of the control point plus a quarter of the end:
    // (40, 20) + (0, 20) = (40, 40). The end is (0, 80), so the two centres differ by (40, -40).
    // The pulse peaks at the same moment and doubles the width.
    const Rect swollen = patchOf(drawAfter(0.5F), kBlue, 128).bounds;
    const Rect arrived = patchOf(drawAfter(1), kWhite, 128).bounds;
    EXPECT_LT(math::distance(swollen.center() - arrived.center(), {40, -40}), 4);
    EXPECT_NEAR(swollen.width, 2 * arrived.width, 3);
    engine.step(1);

    spawn(DigitTweenSequence::Create().Shake(1, 40, 1).AppendInterval(2), {}, {});
    // The first two samples fall within the shake, at 0 and 0.5 seconds, and must lie apart. The
    // third, at 1.5, falls after it and must be back at the starting point, which is `arrived`
    // without its rise of 80.
    const Vector2 oneWay = inkOf(drawAfter(0)).bounds.center();
    const Vector2 otherWay = inkOf(drawAfter(0.5F)).bounds.center();
    EXPECT_GT(math::distance(oneWay, otherWay), 10);
    EXPECT_LT(
        math::distance(inkOf(drawAfter(1)).bounds.center(), arrived.center() - Vector2(0, 80)), 2);
}

TEST_F(DigitPictures, DigitsRiseWhileAPauseFreezesTheActors) {
    BattleTime::battleStart();
    addBlinkingActor({30, 30}).Play("wait");
    const auto drawBattleAfter = [&](float seconds) {
        // The battle clock is updated after the engine's step and before the drawn frames, so that
        // the actors see the same moment as the digits.
        engine.step(seconds);
        BattleTime::updateTime();
        return drawAfter(0);
    };
    const Pixel ink{253, 14, 32};
    BattleTime::setTimeScale("pause", 0);
    digits->Spawn(Type::DefenderNormalDamage, kMiddle, 88);
    const Rect early = patchOf(drawBattleAfter(0), ink).bounds;
    const Bitmap paused = drawBattleAfter(0.6F);
    // The digits rise by nearly their full 50 pixels during the pause. The actor would have turned
    // yellow after 0.5 seconds, so blue at 0.6 shows that it stood still.
    EXPECT_NEAR(patchOf(paused, ink).bounds.center().y - early.center().y, 49, 2);
    EXPECT_GT(patchOf(paused, ink).bounds.height, early.height);
    EXPECT_EQ(paused.at(30, 30), kBlue);

    BattleTime::setTimeScale("pause", 1);
    engine.step(0.6F);
    BattleTime::updateTime();
    // The clip has now run for 0.6 seconds and shows yellow. Had the pause counted too, it would
    // be at 1.2, which is blue again.
    EXPECT_EQ(draw().at(30, 30), kYellow);
}

TEST_F(DigitPictures, TheBridgesCompositeIsCloseToDirectDrawing) {
    camera->backgroundColor = {0.3F, 0.5F, 0.7F, 1};
    const Bitmap empty = draw();
    digits->Spawn(Type::NormalDamage, {160, 220, 0}, "1234");
    digits->Spawn(Type::Dodge, {160, 100, 0}, "閃避");
    // At 0.47 seconds the damage text has begun to fade and the other has not, so the comparison
    // covers both translucent and full ink.
    const Bitmap direct = drawAfter(0.47F);
    const int inkCount = changeBetween(empty, direct).count;
    ASSERT_GT(inkCount, 2000);

    const auto bridge = digits->sceneObject().addComponent<FloatingDigitsRtBridge>();
    EXPECT_EQ(changeBetween(direct, draw(), 3).count, 0);
    bridge->Resolution = 0.5F;
    // Half the resolution must change something, or the setting would have no effect, but strong
    // differences may touch less than a quarter of the ink.
    EXPECT_THAT(changeBetween(direct, draw(), 64).count, AllOf(Gt(0), Lt(inkCount / 4)));
}

} // namespace
} // namespace zel::test
