/*
 * Sets up an imitated host with a screen size, a system and a notch-free area, and checks what the
 * screen and platform services derive from it. Screen tests first build a canvas, then run one of
 * the Init calls, and only then read the measures. The notch height is remembered between
 * readings, so cases that expect different heights restart the engine in between. Platform tests
 * change the host's fields and read the answers through the shared instance.
 */
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/ui/canvas.h"
#include "zel/platform/ui/rect_transform.h"
#include "zel/services/device/platform_util.h"
#include "zel/services/device/screen_mgr.h"

#include "support/test_engine.h"

#include <gmock/gmock.h>

namespace zel {
namespace {

using namespace testing;

class Screen : public Test {
protected:
    /// The canvas has two pixels to each of its units.
    void use(int width, int height) {
        // Comes first so that the host values set below, and those a test adds afterwards, belong
        // to the fresh engine. It also drops the notch height kept from an earlier case.
        engine.restart();
        engine.host().screenWidth = width;
        engine.host().screenHeight = height;
        const Ref<Canvas> canvas = SceneObject::create("Canvas")->addComponent<Canvas>();
        canvas->renderMode = RenderMode::WorldSpace;
        // Half the pixels at a scale of 2 cover the screen: 2160 by 4320 pixels become 1080 by
        // 2160 units, a canvas scale of 0.5.
        canvas->rectTransform().sizeDelta(Vector2(width, height) / 2.0F);
        canvas->transform().localScale(Vector3(2.0F));
    }

    test::TestEngine engine;
};

TEST_F(Screen, IsMeasuredAlikeInBothDirections) {
    // Has to run before use, which creates the canvas whose absence is tested here.
    EXPECT_THROW(ScreenMgr::InitVertical(), NullReferenceError);
    struct Case {
        int shortSide;
        int longSide;
        float bgScale;
        float notchHeight;
        bool isWider;
    };
    // The background scale is the screen's ratio against 16:9, taken so that it is at least 1.
    // 4800 / 2160 is 2.22, or 1.25 times 1.78; 3840 / 2700 is 1.42, which is 1.25 times too wide.
    for (const Case& screen :
         {Case{2160, 4800, 1.25F, 50.0F, false}, Case{2160, 3840, 1.0F, 0.0F, false},
          Case{2700, 3840, 1.25F, 0.0F, true}}) {
        // Both passes use the same two sides in swapped roles and expect the same values.
        for (const bool isPortrait : {true, false}) {
            if (isPortrait) {
                use(screen.shortSide, screen.longSide);
                ScreenMgr::InitVertical();
            } else {
                use(screen.longSide, screen.shortSide);
                ScreenMgr::InitHorizontal();
            }
            EXPECT_EQ(ScreenMgr::bgScale(), screen.bgScale);
            EXPECT_EQ(ScreenMgr::notchHeight(), screen.notchHeight);
            EXPECT_EQ(ScreenMgr::isWider(), screen.isWider);
            EXPECT_EQ(ScreenMgr::canvasSize().size(),
                      ScreenMgr::screenSize().size() * ScreenMgr::canvasScale());
        }
    }
}

TEST_F(Screen, DescribesItsMeasures) {
    use(2160, 4320);
    ScreenMgr::InitVertical();
    const std::string screen = "(x:0.00, y:0.00, width:2160.00, height:4320.00)";
    const std::string canvas = "(x:0.00, y:0.00, width:1080.00, height:2160.00)";
    // The ratio 4320 / 2160 is 2, and 2 / 1.7777778 gives the background scale of 1.125. Only the
    // end of the text is compared, so its beginning may change freely.
    EXPECT_THAT(
        ScreenMgr::GetScreenInfo(),
        EndsWith("height:1920.00), 设计屏幕比例: 1.7777778, 屏幕尺寸: " + screen +
                 ", 屏幕比例: 2, 画布尺寸: " + canvas +
                 ", 画布缩放比例: 0.5, 像素缩放比例: 2, 背景适配缩放比例: 1.125, 刘海高度: 50"));
    EXPECT_EQ(ScreenMgr::GetDeviceScreenInfo(),
              "screen size: " + screen + ", canvas size: " + canvas + ", canvas ratio: 0.5");
}

TEST_F(Screen, KeepsTheFirstNotchThatIsNotZero) {
    use(1080, 2400);
    engine.host().operatingSystem = OperatingSystem::Android;
    ScreenMgr::InitVertical();
    EXPECT_EQ(engine.host().orientation, ScreenOrientation::Portrait);
    // Both coordinates are multiplied by the background scale, which is 1.25 for 2400 / 1080.
    EXPECT_EQ(ScreenMgr::ConvertAnchoredPosition({100.0F, 50.0F}), Vector2(125.0F, 62.5F));
    EXPECT_EQ(ScreenMgr::notchHeight(), 0.0F);
    // The area leaves out 149.1 pixels, which would be 74.55 units at a scale of 0.5. The 75
    // expected shows that the value is brought to a whole number on the way.
    engine.host().notchFreeArea = Rect{0.0F, 0.0F, 1080.0F, 2250.9F};
    EXPECT_EQ(ScreenMgr::notchHeight(), 75.0F);
    // The earlier zero was read anew, but 75 is kept, even with the area gone and after another
    // Init.
    engine.host().notchFreeArea.reset();
    ScreenMgr::InitVertical();
    EXPECT_EQ(ScreenMgr::notchHeight(), 75.0F);
}

TEST_F(Screen, ReadsTheNotchFromTheSafeAreasOffsetOnIphoneAndInTheEditor) {
    for (const auto& [system, height] :
         {std::pair{OperatingSystem::Ios, 85.0F}, {OperatingSystem::Windows, 100.0F}}) {
        // Without the restart in here, the 85 kept from the first pass would answer for the second
        // one as well.
        use(1080, 2400);
        engine.host().operatingSystem = system;
        engine.host().isEditor = system == OperatingSystem::Windows;
        engine.host().notchFreeArea = Rect{0.0F, 100.0F, 1080.0F, 2200.0F};
        ScreenMgr::InitVertical();
        EXPECT_EQ(ScreenMgr::notchHeight(), height);
    }
}

TEST(PlatformUtil, AnswersForTheRunningSystem) {
    using enum OperatingSystem;
    // Running in the editor outranks the system: Android in the editor gets 3 and an empty name,
    // like an unknown system. The version code is the second number of "3.10", read as a whole, so
    // 10 and not 1; systems other than a real Android give the largest int.
    for (const auto& [system, isEditor, number, name, code] :
         std::vector<std::tuple<OperatingSystem, bool, int, std::string, int>>{
             {Android, false, 2, "Android", 10},
             {Ios, false, 1, "iOS", INT32_MAX},
             {Android, true, 3, "", INT32_MAX},
             {Other, false, 3, "", INT32_MAX}}) {
        test::TestEngine engine;
        engine.host().operatingSystem = system;
        engine.host().isEditor = isEditor;
        engine.host().applicationVersion = "3.10";
        const PlatformUtil& platform = PlatformUtil::Instance();
        EXPECT_EQ(platform.getPlatform(), number);
        EXPECT_EQ(platform.getMobileOS(), name);
        EXPECT_EQ(platform.isApplication(), number != 3);
        EXPECT_EQ(platform.getVersionCode(), code);
    }
}

// A version without a second part and one whose second part is no number fail with different
// errors.
TEST(PlatformUtil, RefusesAnAndroidVersionWithoutASecondNumber) {
    test::TestEngine engine([](Host& host) { host.operatingSystem = OperatingSystem::Android; });
    engine.host().applicationVersion = "3";
    EXPECT_THROW((void)PlatformUtil::Instance().getVersionCode(), OutOfRangeError);
    engine.host().applicationVersion = "3.beta";
    EXPECT_THROW((void)PlatformUtil::Instance().getVersionCode(), FormatError);
}

TEST(PlatformUtil, UsesTheHostsClipboardOrItsOwn) {
    test::TestEngine engine;
    PlatformUtil::Instance().copy2Clipboard("inside");
    EXPECT_EQ(PlatformUtil::Instance().pasteByClipboard(), "inside");
    std::string system;
    engine.host().writeClipboard = [&](std::string_view text) { system = text; };
    // The added words prove that the text came back through the host and not from the copy that
    // PlatformUtil keeps when the host offers no clipboard.
    engine.host().readClipboard = [&] { return system + " and back"; };
    PlatformUtil::Instance().copyText("out");
    EXPECT_EQ(PlatformUtil::Instance().pasteByClipboard(), "out and back");
}

} // namespace
} // namespace zel
