/*
 * Draws interface scenes into a bitmap and measures them by colour, mostly by the pixel count and
 * bounds of the patch a colour covers. Rectangles and bitmaps share one pixel grid with y growing
 * upwards, so expected bounds can be read straight off the layout. The first group of tests builds
 * small scenes on a bare canvas. The second starts the launcher once for each language, halts its
 * procedures and checks that every text can be read.
 */
#include "zel/base/format.h"
#include "zel/desktop/system_fonts.h"
#include "zel/launch/entry/game_main_entry.h"
#include "zel/launch/launcher.h"
#include "zel/launch/screen/start_scene.h"
#include "zel/launch/screen/version_layer.h"
#include "zel/launch/screen/version_tip_cfg.h"
#include "zel/launch/screen/version_tip_dlg.h"
#include "zel/platform/framework/procedures/procedure_component.h"
#include "zel/platform/graphics/particles/particle_system.h"
#include "zel/platform/graphics/particles/particle_system_renderer.h"
#include "zel/platform/graphics/textures/sprite.h"
#include "zel/platform/graphics/textures/texture_2d.h"
#include "zel/platform/scene/find_component.h"
#include "zel/platform/storage/settings_store.h"
#include "zel/platform/ui/canvas.h"
#include "zel/platform/ui/graphics/image.h"
#include "zel/platform/ui/graphics/text.h"
#include "zel/platform/ui/mask.h"
#include "zel/platform/ui/rect_transform.h"
#include "zel/presentation/overlays/fps_monitor.h"
#include "zel/presentation/ui_particles/ui_particle_single.h"
#include "zel/services/resources/ui_util.h"

#include "desktop/picture.h"
#include "support/test_interface.h"
#include "support/test_product.h"

namespace zel::test {
namespace {

using namespace testing;

// The canvas is a member, so it is created after the PictureTest base and before the constructor
// body chooses the fonts. Texts are added later, in the tests.
class InterfacePictures : public PictureTest {
protected:
    InterfacePictures() : PictureTest(320, 320) { desktop::useSystemFonts(); }

    SceneObject& canvas = addCanvas()->sceneObject();
};

TEST_F(InterfacePictures, SlicedImagesKeepTheirBorderAndFilledOnesTheirShare) {
    Bitmap frame(12, 12, kRed);
    // The texture is a red frame 4 pixels thick around a green 4 by 4 centre, which matches the
    // sprite's border of 4.
    for (int y = 4; y < 8; ++y) {
        std::ranges::fill(frame.row(y).subspan(4, 4), kGreen);
    }
    const auto texture = std::make_shared<Texture2D>(frame);
    // Point filtering keeps red and green from blending when the centre is stretched, which would
    // blur the edges being measured.
    texture->filterMode = FilterMode::Point;
    Image& panel = *addImage(canvas, "panel", {10, 10, 200, 100});
    panel.sprite(std::make_shared<Sprite>(
        texture, Sprite::Layout{.rect = {0, 0, 12, 12}, .border = Vector4(4)}));
    panel.type(ImageType::Sliced);
    Image& bar = *addImage(canvas, "bar", {10, 200, 200, 20});
    bar.type(ImageType::Filled);
    bar.fillAmount(0.25F);

    const Bitmap picture = draw();
    // Only the centre stretches: the panel starts at 10 and is 200 by 100, so green starts at 14
    // and measures 200 - 8 = 192 by 100 - 8 = 92. A quarter of the bar's 200 pixels gives 50.
    EXPECT_THAT(patchOf(picture, kGreen).bounds, FieldsAre(14, 14, 192, 92));
    EXPECT_THAT(patchOf(picture, kWhite).bounds, FieldsAre(10, 200, 50, 20));
}

TEST_F(InterfacePictures, ParticlesAreCutByTheRectangleAndTheGraphicOfTheirMask) {
    SceneObject& porthole = *addElement(canvas, "porthole", {100, 40, 80, 60});
    porthole.addComponent<Mask>()->showMaskGraphic = false;
    SceneObject& emitter = *addElement(porthole, "emitter", {0, 0, 80, 60});
    ParticleSystem& system = *emitter.addComponent<ParticleSystem>();
    emitter.addComponent<ParticleSystemRenderer>();
    emitter.addComponent<UIParticleSingle>();
    // The system is stopped so that the one particle set by hand is all there is to draw. At size
    // 300 it is far larger than the 80 by 60 porthole, so the edges of the red patch come from the
    // mask.
    system.stop();
    system.setParticles(
        std::array{Particle{.lifetime = 9, .startSize = 300, .startColor = {1, 0, 0, 1}}});
    addImage(canvas, "beside", {0, 0, 10, 10});
    EXPECT_THAT(patchOf(draw(), kRed), FieldsAre(80 * 60, FieldsAre(100, 40, 80, 60)));

    const auto shape = stripOf({kClear, kGreen}, 1);
    shape->filterMode = FilterMode::Point;
    // The mask had no graphic until now and cut by its rectangle alone. The new sprite is clear in
    // its left half, so only the right 40 columns, from x = 140, let the particle through.
    porthole.addComponent<Image>()->sprite(Sprite::create(shape));
    const Bitmap shaped = draw();
    EXPECT_THAT(patchOf(shaped, kRed), FieldsAre(40 * 60, FieldsAre(140, 40, 40, 60)));
    // The image outside the porthole must keep all its pixels, so the mask may not affect what is
    // drawn after it.
    EXPECT_EQ(patchOf(shaped, kWhite).count, 10 * 10);
}

TEST_F(InterfacePictures, ASubtreeIsDarkenedGreyedAndRestored) {
    const Ref<SceneObject> group = addElement(canvas, "group", {0, 0, 320, 200});
    addImage(*group, "icon", {0, 0, 40, 40})->sprite(Sprite::create(stripOf({kGreen}, 1)));
    Text& text = *addElement(*group, "text", {50, 0, 200, 150})->addComponent<Text>();
    text.text("H");
    text.fontSize(100);
    text.color({1, 0, 0, 1});
    addImage(canvas, "outside", {0, 250, 40, 40})->color({0, 0, 1, 1});
    const Bitmap normal = draw();
    const int inkCount = patchOf(normal, kRed).count;
    // Without this, a font that drew nothing would let the later ink comparisons pass with a count
    // of zero.
    ASSERT_GT(inkCount, 500);

    // Dark halves each channel, 255 to 128. Grey takes the weighted brightness: 0.587 * 255 is
    // about 150 for the green icon and 0.299 * 255 about 76 for the red text.
    for (const auto& [change, icon, ink] :
         {std::tuple(&UiUtil::setGroupDark, Pixel{0, 128, 0}, Pixel{128, 0, 0}),
          {&UiUtil::setGroupGrey, {150, 150, 150}, {76, 76, 76}}}) {
        change(group);
        const Bitmap changed = draw();
        EXPECT_EQ(patchOf(changed, icon).count, 40 * 40);
        EXPECT_GE(patchOf(changed, ink).count, inkCount);
        EXPECT_EQ(changed.at(20, 270), kBlue);
        // Restoring has to bring back the very same picture, which also gives the next change a
        // clean start.
        UiUtil::setGroupNormal(group);
        EXPECT_EQ(changeBetween(normal, draw()).count, 0);
    }
}

TEST_F(InterfacePictures, TheFrameRateIsDrawnOverTheCanvasesFromTheTopLeft) {
    // A white image fills the whole canvas, so green can only show if the monitor is drawn over
    // it.
    addImage(canvas, "cover", {0, 0, 320, 320});
    addObject({}).addComponent<FPSMonitor>();
    // A frame of 1/64 second means 64 frames per second, hence two digits. The fraction is exact
    // in binary, so rounding cannot turn it into 63.
    const Patch twoDigits = patchOf(draw(1.0F / 64), kGreen);
    EXPECT_GT(twoDigits.count, 4000);
    EXPECT_NEAR(twoDigits.bounds.xMin(), 25, 6);
    EXPECT_GT(twoDigits.bounds.yMin(), 320 - 20 - 200);
    EXPECT_NEAR(twoDigits.bounds.height, 103, 6);
    EXPECT_NE(patchOf(draw(0.5F), kGreen).count, twoDigits.count);
}

// Each test runs once per language, on a portrait screen of 540 by 960.
class StartScreenPictures : public PictureTest, public WithParamInterface<VersionLanguageType> {
protected:
    /// The screen alone: the procedures are stopped before the first one runs.
    StartScreenPictures() : PictureTest(540, 960) {
        camera->sceneObject().destroyImmediate();
        engine.host().builtInDataPath = sourcePath("assets/launcher");
        installProductSettings();
        desktop::useSystemFonts();
        // The language is stored before the launcher starts, so that the screen comes up in it.
        SettingsStore::setInt("LanguagePrefs", static_cast<int>(GetParam()));
        Launcher::start();
        engine.step();
        GameMainEntry::Procedure()->destroyImmediate();
        engine.step();
    }

    static std::string textOf(std::string_view key) {
        return VersionLanguageMgr::Instance().getText(key);
    }

    /// Each text below the object stands out from what lies behind it, within its own rectangle.
    void expectLegible(SceneObject& object, int textCount) {
        const Bitmap whole = draw();
        std::vector<Ref<Text>> texts = object.getComponentsInChildren<Text>();
        // Empty texts leave no ink to measure, so they are dropped before the count is checked.
        std::erase_if(texts, [](const Ref<Text>& text) { return text->text().empty(); });
        EXPECT_THAT(texts, SizeIs(textCount));
        for (const Ref<Text>& text : texts) {
            SCOPED_TRACE(text->text());
            // Hiding one text and capturing again leaves its ink as the difference from the whole
            // picture. The step takes no time, so that nothing animated moves and adds to it.
            text->enabled(false);
            engine.step(0);
            const Patch ink = changeBetween(whole, window.capture(), 80);
            // The text is shown again before the next one is hidden, because each is compared with
            // the same whole picture.
            text->enabled(true);

            EXPECT_GE(ink.bounds.height, 9);
            // The share of changed pixels within the ink's bounds: for bounds of 100 by 20, more
            // than 140 and fewer than 1500.
            EXPECT_THAT(toFloat(ink.count) / (ink.bounds.width * ink.bounds.height),
                        AllOf(Gt(0.07F), Lt(0.75F)))
                << "neither specks nor solid boxes";
            const Rect box = RectTransform::of(text->sceneObject()).rect();
            for (const Vector2 corner : {ink.bounds.min(), ink.bounds.max()}) {
                // Picture pixels serve directly as world positions here and are taken into the
                // text's own space, where its rectangle is defined. Two opposite corners suffice
                // for an upright box.
                EXPECT_TRUE(box.contains(text->transform().inverseTransformPoint({corner, 0})));
            }
        }
    }
};

TEST_P(StartScreenPictures, TheScreenAndItsDialogAreLegible) {
    VersionLayer& layer = *findFirstComponent<VersionLayer>();
    layer.SetVersion("1.2.0.11");
    layer.SetMsg(textOf("/pre/update/update_manifest"));
    layer.UpdateProgress(0.6F);
    expectLegible(layer.sceneObject(), 4);

    VersionTipDlg& dialog = *StartScene::Instance()->tipDlg();
    dialog.showTip({.content = textOf("/pre/error/network")});
    // Half a second passes first, so the dialog is measured after it has had time to appear.
    engine.stepFrames(2, 0.25F);
    expectLegible(dialog.sceneObject(), 4);
}

using enum VersionLanguageType;
// The generator's result becomes part of the test name, so it must be unique and hold only
// letters, digits and underscores, as pt_br does.
INSTANTIATE_TEST_SUITE_P(Languages, StartScreenPictures, Values(zh, en, pt_br, tc, vn, jp, ko, th),
                         [](const auto& language) { return formatText("{0}", language.param); });

} // namespace
} // namespace zel::test
