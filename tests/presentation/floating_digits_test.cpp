/*
 * Takes floating digits from the character to the draw call: characters become glyph indices, the
 * steps of a sequence become the timeline of a preset, and a spawned text becomes a row of glyph
 * instances drawn with one material. The fixture keeps its component on an inactive object, so a
 * test can change the camera or the limits first and then call wake(). Scripted random values make
 * the results exact. The last tests send the digits through a second camera into a texture.
 */
#include "zel/platform/engine/random.h"
#include "zel/platform/graphics/cameras/camera.h"
#include "zel/platform/graphics/materials/material.h"
#include "zel/platform/graphics/renderers/mesh_renderer.h"
#include "zel/platform/graphics/textures/render_texture.h"
#include "zel/platform/graphics/textures/texture_2d.h"
#include "zel/platform/text/font.h"
#include "zel/presentation/digits/digit_atlas.h"
#include "zel/presentation/digits/digit_fx_preset_bank.h"
#include "zel/presentation/digits/digit_glyph_map.h"
#include "zel/presentation/digits/digit_tween_sequence.h"
#include "zel/presentation/digits/floating_digits_rt_bridge.h"
#include "zel/presentation/digits/glyph_instance.h"
#include "zel/presentation/digits/gpu_floating_digits_anim.h"

#include "support/recording_backend.h"
#include "support/test_interface.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zel {
namespace {

using Texts = std::vector<std::string>;
using enum GpuFloatingDigitsAnim::FloatingTextType;

void expectNear(Vector4 actual, Vector4 expected) {
    for (int index = 0; index < 4; ++index) {
        EXPECT_NEAR(actual[index], expected[index], 1e-4F) << "component " << index;
    }
}

TEST(DigitGlyphMap, OrdersItsGlyphsAndFallsBackToTheOtherCaseOrZero) {
    const test::TestEngine engine;
    EXPECT_TRUE(
        DigitGlyphMap::OrderedGlyphs() ==
        u"0123456789+-.KMBisImuntyelock!闪避免疫格挡閃擋회피면역가드回ガードEqvaNé ráhễdịụĐỡđò");
    // A character without a glyph tries its other case and then falls back to glyph 0, the digit
    // zero: 'b' takes the 15 of 'B' and 'S' the 17 of 's', while 'x' has neither case here.
    for (const auto& [character, glyph] : {std::pair{u'ò', 65},
                                           {u'b', 15},
                                           {u'S', 17},
                                           {u'k', 28},
                                           {u'x', 0},
                                           {u'€', 0},
                                           {u'\x01', 0}}) {
        EXPECT_EQ(DigitGlyphMap::MapCharacterToGlyph(character), glyph);
    }
    // The base order ends at 65, so 'x' becomes 66 and '€' 67; the second 'x' and the known 'K'
    // add nothing, which makes the count 2.
    EXPECT_EQ(DigitGlyphMap::AddExtraString("xx€K"), 2);
    EXPECT_EQ(DigitGlyphMap::MapCharacterToGlyph(u'X'), 66);
    // Adding a character again returns the glyph it has. Borrowing from the other case does not
    // count here, so 'b' gets a glyph of its own.
    EXPECT_EQ(DigitGlyphMap::AddExtraChar(u'€'), 67);
    EXPECT_EQ(DigitGlyphMap::AddExtraChar(u'b'), 68);
}

TEST(DigitTweenSequence, PlacesJoinedAndAppendedSteps) {
    // A sequence without steps still lasts a millisecond, and the 1.0F given to Build does not
    // lengthen it.
    EXPECT_EQ(DigitTweenSequence::Create().Build(1.0F).Lifetime, 0.001F);

    const DigitFxClip clip = DigitTweenSequence::Create()
                                 .ScaleIn(0.5F)
                                 .ScaleFromTo2(-1.0F, 2.0F, 0.25F)
                                 .Shake(4.0F, 6.0F, 10.0F, false)
                                 .MoveBy({}, -1.0F)
                                 .Flash(Color::white(), 0.25F, 2, false)
                                 .ScaleFromTo2(2.0F, 3.0F, 1.0F, true)
                                 .FadeOut(-1.0F, 1.0F, DigitEase::Linear, false)
                                 .Build(0.5F);
    const DigitFxProfile& fx = clip.Profile;
    // ScaleIn takes the first half second, so the next scale starts at 0.5. The shake and the
    // second scale start where that one ends, at 0.5 + 0.25 = 0.75.
    expectNear({fx.ScaleFrom, fx.ScaleTo, fx.ScaleStartSec, fx.ScaleDurSec}, {0, 2, 0.5F, 0.25F});
    expectNear({fx.ShakeStartSec, fx.ShakeAmplitude, fx.Scale2StartSec, fx.FadeDelay},
               {0.75F, 3, 0.75F, 1.25F});
    EXPECT_EQ(fx.EaseScale, DigitEase::OutBack);
    // The step that ends last sets the lifetime: the shake starts at 0.75 and runs for 4 seconds.
    EXPECT_EQ(clip.Lifetime, 4.75F);
}

class FloatingDigits : public testing::Test {
protected:
    // The members are built before this body, in the order of their declaration, so the engine
    // exists before the camera and the digits. Material and atlas go in while the object is still
    // inactive and are there when wake() starts the component.
    FloatingDigits() {
        camera->isMain = true;
        digits->InstancedMaterial = Material::create(Shader::kDigits);
        digits->DigitAtlas = Texture2D::whiteTexture();
    }

    static Ref<SceneObject> inactiveObject() {
        const Ref<SceneObject> object = SceneObject::create("Digits");
        object->layer(5);
        object->setActive(false);
        return object;
    }

    void wake() { digits->sceneObject().setActive(true); }

    // Reads the texts back from their glyph instances, so a character that fell back to glyph 0
    // shows up as '0' and not as what was spawned.
    [[nodiscard]] std::vector<std::u16string> texts() const {
        std::vector<std::u16string> all(digits->textCount());
        for (int index = 0; index < digits->textCount(); ++index) {
            for (const GlyphInstance& glyph : digits->glyphsOfText(index)) {
                all[index] += DigitGlyphMap::OrderedGlyphs().at(glyph.glyphIndex());
            }
        }
        return all;
    }

    [[nodiscard]] Vector4 presetRow(std::string_view array, std::size_t preset) const {
        return checkedAt(digits->InstancedMaterial->getVectorArray(PropertyId(array)), preset);
    }

    test::TestEngine engine;
    Ref<Camera> camera = SceneObject::create("Camera")->addComponent<Camera>();
    Ref<GpuFloatingDigitsAnim> digits = inactiveObject()->addComponent<GpuFloatingDigitsAnim>();
};

TEST_F(FloatingDigits, AreUnusableWithoutACamera) {
    // The camera loses its mark before wake(), so the start-up finds neither a main camera nor a
    // target camera. A later Spawn throws instead of dropping the text.
    camera->isMain = false;
    wake();
    engine.step();
    ASSERT_EQ(engine.errors().size(), 1U);
    EXPECT_TRUE(engine.errors()[0].ends_with("未找到 Camera.main，且 TargetCamera 未指定。"));
    EXPECT_THROW(digits->Spawn(Gold, {}, 1), InvalidOperationError);
}

TEST_F(FloatingDigits, SendTheBuiltInTimelinesToTheMaterial) {
    wake();
    const std::array lifetimes{0.9F, 1.1F, 2.1F, 1.2F,  1.2F,  0.9F,  1.3F,
                               1.9F, 0.9F, 1.3F, 1.02F, 1.02F, 1.02F, 1.12F};
    EXPECT_EQ(digits->InstancedMaterial->getInt(PropertyId("_PresetCount")), 14);
    for (std::size_t preset = 0; preset < lifetimes.size(); ++preset) {
        EXPECT_FLOAT_EQ(presetRow("_P_ElasticPulseLife", preset).w, lifetimes[preset]) << preset;
    }
    expectNear(presetRow("_P_InMoveFade", 3), {0, 1, 0.8F, 0.4F});
    expectNear(presetRow("_P_EaseBE", 5), {2, 1, 1, 1.2F});
    expectNear(presetRow("_P_ElasticPulseLife", 2), {1, -0.3F, 3, 2.1F});
    expectNear(presetRow("_P_ShakeTime", 4), {0.05F, 10, 0, 0.15F});
    expectNear(presetRow("_P_PulseTime_ScaleFromTo", 7), {0.4F, 0.2F, 0.75F, 1.2F});
    expectNear(presetRow("_P_ScaleTime_Flash", 13), {0, 0.12F, 0.1F, 2});
    expectNear(presetRow("_P_FlashColor", 7), {1, 0.84F, 0, 0});
    expectNear(presetRow("_P_ScaleFromTo2", 9), {0.8F, 0.5F, 1.1F, 0.5F});
    expectNear(presetRow("_P_ScaleFromTo2", 10), {0, 0, 0, 0});
}

TEST_F(FloatingDigits, SendNoNegativeFontScaleAndPutRingPointsAtTheRadius) {
    wake();
    for (const auto& [scale, sent] : {std::pair{1.5F, 1.5F}, {-2.0F, 0.0F}}) {
        digits->SetGlobalFontScale(scale);
        EXPECT_EQ(digits->GlobalFontScale, sent);
        EXPECT_EQ(digits->InstancedMaterial->getFloat(PropertyId("_GlobalFontScale")), sent);
    }
    // Half of a full turn lands opposite to the positive x axis, which puts radius 3 at (-3, 0).
    Random::script({0.5F});
    expectNear({GpuFloatingDigitsAnim::RandomPointInAnnulus(3.0F), 0, 0}, {-3, 0, 0, 0});
}

TEST_F(FloatingDigits, TakeFurtherPresetsUntilTheBankIsFull) {
    wake();
    // The built-in presets are 0 to 13, so 14 does not exist yet and the text is dropped.
    digits->Spawn({}, 1, Color::white(), 14, {}, {});
    EXPECT_EQ(digits->textCount(), 0);
    EXPECT_EQ(digits->RegisterPresetFromSequence(DigitTweenSequence::Create().AppendInterval(1)),
              14);
    EXPECT_EQ(digits->Presets()->RegisterFromClip({.Lifetime = 1.0F}), 15);
    // The bank is full with 16 presets. One more registration returns 15, just as the last
    // successful one did, so the warning is what tells the two apart.
    EXPECT_EQ(digits->Presets()->RegisterFromClip({}), 15);
    EXPECT_EQ(engine.messages(LogLevel::Warning), Texts{"DigitFxPresetBank：预设数量已达上限。"});

    // Each text shows the number of its preset. That of preset 14 lasts for the one second of its
    // interval; that of preset 15 goes between 4.5 and 5.
    digits->Spawn({}, 14, Color::white(), 14, {}, {});
    digits->Spawn({}, 15, Color::white(), 15, {}, {});
    engine.step(4.5F);
    EXPECT_TRUE(texts() == std::vector<std::u16string>{u"15"});
    engine.step(0.5F);
    EXPECT_EQ(digits->textCount(), 0);
}

TEST_F(FloatingDigits, WriteOneInstanceForEachGlyph) {
    wake();
    engine.step(2.0F);
    Random::script({0.0F, 1.0F, 0.25F});
    digits->Spawn(CriticalHeal, {1, 2, 3}, "1.2K", 2.0F);

    const float size = 2.0F * 80.0F * 0.01F;
    const GlyphInstance last = digits->glyphsOfText(0).back();
    // The fourth component is the glyph's offset from the middle of the text. Four glyphs, each
    // 0.52 of the size wide, lie at -1.5, -0.5, 0.5 and 1.5 widths, so the last is at 1.5 * 0.52 *
    // 1.6 = 1.248 and the first at the opposite value.
    expectNear(last.position, {1, 2, 3, 1.5F * 0.52F * size});
    expectNear(last.colorGlyph, {0.2F, 1, 0.2F, 13});
    expectNear(last.timeMode, {2, size, 6, 0.25F});
    expectNear(last.moveControl, {0.25F, 1, -0.3F, 0.5F});
    EXPECT_EQ(digits->glyphsOfText(0).front().position.w, -last.position.w);

    // The first value is a quarter turn, so the end offset points straight up. A style that is not
    // known gets preset 0.
    Random::script({0.25F, 0.5F});
    const auto unknown = GpuFloatingDigitsAnim::ResolveStyleParams(
        static_cast<GpuFloatingDigitsAnim::FloatingTextType>(20));
    EXPECT_EQ(unknown.presetIndex, 0);
    expectNear({unknown.endOffsetPx, unknown.controlOffsetPx}, {0, math::sqrt(3700.0F), 0, 0});
}

TEST_F(FloatingDigits, KeepTheLeadingCharactersOfAnyText) {
    wake();
    // A text keeps ten characters at most, counted after decoding and not in bytes. The smallest
    // int has eleven with its sign and loses its last digit; "Miễn dịch" keeps its nine although
    // they take more than ten bytes.
    for (const int value : {0, -45, std::numeric_limits<int>::min()}) {
        digits->Spawn(Gold, {}, value);
    }
    // The empty text makes no group, so nine calls leave eight texts. The emoji takes two UTF-16
    // units, and each becomes a '0'; the invalid byte becomes one.
    for (const char* text : {"", "123456789012", "Miễn dịch", "闪避", "1😀2", "1\xFF!"}) {
        digits->Spawn(Dodge, {}, text);
    }
    EXPECT_TRUE(texts() == (std::vector<std::u16string>{u"0", u"-45", u"-214748364", u"1234567890",
                                                        u"Miễn dịch", u"闪避", u"1002", u"10!"}));
}

TEST_F(FloatingDigits, EvictTheOldestAndExpireInAnyOrder) {
    digits->MaxTextGroups = 3;
    wake();
    digits->Spawn(NormalDamage, {}, 1);
    digits->Spawn(SuperCriticalDamage, {}, 2);
    digits->Spawn(NormalDamage, {}, 3);
    // This is one text more than the limit allows and pushes out text 1, the oldest.
    digits->Spawn(SuperCriticalDamage, {}, 4);
    engine.step(0.89F);
    EXPECT_TRUE(texts() == (std::vector<std::u16string>{u"2", u"3", u"4"}));

    // At 0.91 seconds text 3 is past its lifetime of 0.9 and leaves from between 2 and 4, which
    // live longer. Text 5 takes the free place without pushing any out; text 6 then costs text 2.
    engine.step(0.02F);
    digits->Spawn(NormalDamage, {}, 5);
    EXPECT_TRUE(texts() == (std::vector<std::u16string>{u"2", u"4", u"5"}));
    digits->Spawn(NormalDamage, {}, 6);
    EXPECT_TRUE(texts() == (std::vector<std::u16string>{u"4", u"5", u"6"}));
}

TEST_F(FloatingDigits, AreDrawnInFullBatchesForTheirCameraAlone) {
    const auto backend = test::RecordingBackend::attach();
    SceneObject::create("Other")->addComponent<Camera>()->depth = 1;
    camera->transform().eulerAngles({90, 0, 0});
    wake();
    // 250 texts of ten glyphs make 2500 instances: two full batches of 1023 and a rest of 454. The
    // second camera adds no draw of its own.
    for (int index = 0; index < 250; ++index) {
        digits->Spawn(Gold, {toFloat(index), 0, 0}, "0123456789");
    }
    engine.step(0.5F);

    ASSERT_EQ(backend->drawCount(), 3);
    const DrawList& pass = backend->passes()[0];
    EXPECT_EQ(pass.calls()[1].instanceCount, 1023U);
    EXPECT_EQ(pass.calls()[2].instanceCount, 454U);
    // The second batch begins with instance 1023, which is glyph 3 of text 102. A text stands at x
    // = index and a digit is its own glyph index, so these two values show that no instance is
    // lost or doubled at the seam.
    const auto instance = pass.instance(pass.calls()[1], 0).subspan(DrawCall::kFirstPropertySlot);
    EXPECT_EQ(instance[0].x, 102.0F);
    EXPECT_EQ(instance[1].w, 3.0F);
    EXPECT_EQ(Shader::globals().getFloat(PropertyId("_SmoothTime")), 0.25F);
    expectNear(digits->InstancedMaterial->getVector(PropertyId("_CamUp")), {0, 0, 1, 0});
}

TEST_F(FloatingDigits, GetEveryGlyphAndItsSpacingFromAFont) {
    test::useNotoFonts();
    useGeneratedAtlas(*digits, Font::defaultFont());
    digits->SetFontSize(100.0F, GpuFloatingDigitsAnim::FontUnit::Pixels);
    digits->TrackingPixels = 10.0F;
    wake();

    const Bitmap& atlas = static_cast<const Texture2D&>(*digits->DigitAtlas).bitmap();
    const int side = atlas.width() / digits->AtlasColumns;
    for (int glyph = 0; glyph < DigitGlyphMap::GlyphCount(); ++glyph) {
        // Glyphs fill the atlas from the top row down, while the rows of the bitmap count from the
        // bottom.
        const int left = glyph % digits->AtlasColumns * side;
        const int bottom = atlas.height() - (glyph / digits->AtlasColumns + 1) * side;
        bool hasInk = false;
        bool touchesEdge = false;
        for (int y = 0; y < side; ++y) {
            const std::span<const Pixel> row = atlas.row(bottom + y).subspan(left, side);
            hasInk |= std::ranges::count(row, Pixel{255, 255, 255, 255}) > 0;
            // The border of a cell must stay empty, or a glyph would run into its neighbour. y %
            // (side - 1) is 0 on the first and the last row, which have to be blank throughout;
            // the other rows are tested at their two ends.
            touchesEdge |= row.front().a != 0 || row.back().a != 0 ||
                           (y % (side - 1) == 0 && std::ranges::count(row, Pixel()) < side);
        }
        EXPECT_EQ(hasInk, glyph != DigitGlyphMap::MapCharacterToGlyph(u' ')) << glyph;
        EXPECT_FALSE(touchesEdge) << glyph;
    }

    // A glyph that is added after the start-up has metrics too.
    const int added = DigitGlyphMap::AddExtraChar(u'W');
    digits->Spawn(Dodge, {}, "iW");
    const auto narrow = digits->GetGlyphLayoutEm(16);
    const auto wide = digits->GetGlyphLayoutEm(added);
    EXPECT_GT(wide.Advance, 3.0F * narrow.Advance);
    // The row is narrow + 0.1 + wide across and centred, so it starts at minus half of that, and
    // the second glyph begins at (narrow + 0.1 - wide) / 2. The 0.1 is the tracking, 10 of 100
    // pixels. Bearing and half the width lead on to the middle of the glyph.
    EXPECT_NEAR(digits->glyphsOfText(0)[1].position.w,
                (narrow.Advance + 0.1F - wide.Advance) / 2 + wide.BearingX + wide.Width / 2, 1e-5F);
}

TEST_F(FloatingDigits, TheBridgeRedirectsThemAndFollowsScreenAndCamera) {
    const auto backend = test::RecordingBackend::attach();
    wake();
    const auto bridge = digits->sceneObject().addComponent<FloatingDigitsRtBridge>();
    // The bridge puts a camera of its own into TargetCamera, so this has to be read after the
    // bridge is added.
    const Ref<Camera> second = digits->TargetCamera;
    const auto quad =
        SceneObject::find("Camera/DigitsRT_CompositeQuad")->getComponent<MeshRenderer>();
    // The quad fills the view: a height of 11.547 times the aspect 9/16 gives the width 6.49519.
    expectNear({quad->transform().localScale(), 0}, {6.49519F, 11.547F, 1, 0});

    bridge->Resolution = 0.5F;
    camera->orthographic = true;
    digits->Spawn(Gold, {}, 123);
    engine.step();
    const std::shared_ptr<RenderTexture> texture = second->targetTexture;
    EXPECT_EQ(texture->width(), 540);
    EXPECT_EQ(quad->sharedMaterial()->mainTexture(), texture);
    EXPECT_TRUE(second->orthographic);
    expectNear({quad->transform().localScale(), 0}, {5.625F, 10, 1, 0});
    // The digits go into the texture in the first pass; the quad that shows the texture is the
    // second draw.
    EXPECT_EQ(backend->drawCount(), 2);
    EXPECT_EQ(backend->passes()[0].calls()[0].instanceCount, 3U);

    // The change is too small to alter the size in pixels, so the texture is kept and not made
    // again.
    bridge->Resolution = 0.5000001F;
    engine.step();
    EXPECT_EQ(second->targetTexture, texture);
    // Values out of range are raised to a minimum, 8 pixels and a distance of 0.01. Without its
    // parent the quad does not inherit the camera's movement, so x = 7 shows that the bridge moves
    // it.
    bridge->Resolution = -1.0F;
    bridge->ParentQuadToMainCamera = false;
    bridge->QuadDistance = 0.0F;
    camera->transform().position({7, 0, 0});
    engine.step();
    EXPECT_EQ(second->targetTexture->height(), 8);
    expectNear({quad->transform().position(), second->transform().position().x}, {7, 0, 0.01F, 7});
    camera->orthographic = false;
    engine.step();
    // In perspective the quad is 1.1547 high for each unit of distance. The factor 100 lifts the
    // tiny values well above the tolerance of expectNear.
    expectNear({quad->transform().localScale() * 100.0F, 0}, {0.649519F, 1.1547F, 100, 0});

    bridge->SetSortingLayerID(3);
    EXPECT_EQ(quad->sortingLayerID, 3);

    // The second camera and the quad belong to the bridge and go with it.
    bridge->destroyImmediate();
    engine.step();
    EXPECT_FALSE(second || quad);
    EXPECT_TRUE(engine.errors().empty());
}

TEST_F(FloatingDigits, TheBridgeDisablesItselfWithoutItsParts) {
    EXPECT_FALSE(SceneObject::create()->addComponent<FloatingDigitsRtBridge>()->enabled());
    // The digits wake while there is still a main camera; in the other order they would log an
    // error of their own.
    wake();
    camera->isMain = false;
    EXPECT_FALSE(SceneObject::create()->addComponent<FloatingDigitsRtBridge>()->enabled());
    EXPECT_EQ(engine.errors(), (Texts{"FloatingDigitsRtBridge: 未找到 GpuFloatingDigitsAnim。",
                                      "FloatingDigitsRtBridge: 未找到主相机。"}));
}

} // namespace
} // namespace zel
