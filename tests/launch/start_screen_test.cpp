/*
 * Drives the launcher's start screen through a simulated engine and checks what a player would
 * see: quality settings, the hidden tap code, the texts, the progress bar and the popup dialog.
 * The tests start the launcher anew through the fixture, then feed it taps, progress or dialog
 * calls, advance the engine's clock and look at the scene or the log. Settings and files have to
 * be written before the screen is shown, because they are read as it starts. Time moves only when
 * a test steps the engine, so animations can be examined halfway.
 */
#include "zel/base/json.h"
#include "zel/base/text.h"
#include "zel/launch/entry/game_main_entry.h"
#include "zel/launch/entry/popup_dialog_params.h"
#include "zel/launch/outside/log_viewer.h"
#include "zel/launch/outside/outside_services.h"
#include "zel/platform/device/quality_settings.h"
#include "zel/platform/framework/procedures/procedure_component.h"
#include "zel/platform/storage/files.h"
#include "zel/platform/storage/settings_store.h"
#include "zel/platform/text/font.h"
#include "zel/platform/ui/canvas_group.h"
#include "zel/platform/ui/controls/button.h"

#include "launch/launch_fixture.h"

namespace zel::test {
namespace {

using namespace testing;

struct CountingViewer final : ILogViewer {
    void show() override { ++shownCount; }

    int shownCount = 0;
};

class StartScreenTest : public LauncherFixture {
protected:
    /// Starts afresh with the screen alone: the procedures are stopped before the first one runs.
    void showScreen() {
        // The product settings and the log viewer have to be in place before the launcher starts.
        // Clearing the log here lets a test that shows the screen repeatedly count the errors of
        // its last start alone.
        engine.restart();
        engine.clearLog();
        installProductSettings();
        OutsideServices::current().logViewer = viewer;
        Launcher::start();
        engine.step();
        GameMainEntry::Procedure()->destroyImmediate();
        engine.step();
    }

    void replaceTexts(std::string_view json) {
        engine.folder().write("persistent/Config/common_tbpretext.json", json);
        showScreen();
    }

    void tapCode(std::string_view digits) {
        // A 0 is a tap at the bottom left, any other digit one at the bottom right. Both points
        // lie just inside their corners: x 216 and y 192 are already outside.
        for (const char digit : digits) {
            Finger(engine).tap({digit == '0' ? 215.0F : 865.0F, 191.0F});
        }
    }

    // Calls the button directly, without a finger, so a test chooses itself how far to step the
    // engine before and after.
    static void clickCancel() { dialog().btnCancel->getComponent<Button>()->click(); }

    // One viewer serves all the starts within a test, so its count adds up over them.
    std::shared_ptr<CountingViewer> viewer = std::make_shared<CountingViewer>();
};

TEST_F(StartScreenTest, ThePerformanceSettingChoosesQualityAndFrameRate) {
    // Settings 1 and 2 share level 5 and 60 frames a second, and differ only in whether expensive
    // changes are applied.
    const std::vector<std::tuple<int, int, bool, int>> cases{
        {1, 5, true, 60}, {0, 0, false, 30}, {2, 5, false, 60}};
    for (const auto& [performance, level, isExpensive, frameRate] : cases) {
        SettingsStore::setInt("Performance", performance);
        showScreen();
        EXPECT_EQ(engine.host().qualityLevel, level);
        EXPECT_EQ(QualitySettings::appliesExpensiveChanges(), isExpensive);
        EXPECT_EQ(engine.host().targetFrameRate, frameRate);
        EXPECT_TRUE(engine.host().keepsScreenAwake);
    }
}

TEST_F(StartScreenTest, TheTapCodeSwitchesTheLogViewerOnForGood) {
    showScreen();
    // The code is 010011000111. Here an extra 1 in front spoils it, and the second attempt is
    // dropped by a pause of 2.1 seconds in its middle.
    tapCode("1010011000111");
    engine.stepSeconds(2.1F);
    tapCode("010011");
    engine.stepSeconds(2.1F);
    tapCode("000111");
    EXPECT_EQ(viewer->shownCount, 0) << "after a wrong digit, and with a pause";

    engine.stepSeconds(2.1F);
    tapCode("010011");
    // Taps outside the two lower corners are no digits, not even one at the top left, so they
    // leave the half-entered code alone. A pause of 1.5 seconds does too.
    Finger(engine).tap({540, 100}).tap({100, 1900}).tap({216, 100}).tap({1000, 192});
    engine.stepSeconds(1.5F);
    tapCode("000111");
    EXPECT_EQ(viewer->shownCount, 1);

    // The switch has been saved: the new start shows the viewer without a tap, which makes two.
    showScreen();
    EXPECT_EQ(viewer->shownCount, 2);
}

TEST_F(StartScreenTest, EachCornerIsReportedByName) {
    showScreen();
    Finger(engine).tap({100, 1900}).tap({1000, 1900}).tap({100, 100}).tap({1000, 100});
    // None of these counts: two lie in the middle of an edge, and the others just miss a corner,
    // at x 216 and at y 1727.
    Finger(engine).tap({540, 1900}).tap({100, 960}).tap({216, 1900}).tap({1000, 1727});
    std::vector<std::string> corners = engine.messages(LogLevel::Info);
    std::erase_if(corners, [](std::string_view line) { return !line.starts_with("click"); });
    EXPECT_THAT(corners, ElementsAre("clickLeftTop", "clickRightTop", "clickLeftBottom",
                                     "clickRightBottom"));
}

TEST_F(StartScreenTest, TheShippedTextsAreCompleteAndCanBeDrawn) {
    useNotoFonts();
    const Json rows =
        Json::parse(files::readText(sourcePath("assets/launcher/Config/common_tbpretext.json")));
    EXPECT_EQ(rows.asArray().size(), 24);
    for (const Json& row : rows.asArray()) {
        for (const char* const column : {"Zh", "En", "PtBr", "Tc", "Vn", "Jp", "Ko", "Th"}) {
            const std::string& text = row.at(column).asString();
            EXPECT_THAT(toUtf32(text),
                        AllOf(Not(IsEmpty()), Each(Truly([](char32_t character) {
                                  return Font::defaultFont()->hasCharacter(character);
                              }))))
                << text;
            // Checks both directions: the placeholder must be in every language of this one row,
            // and in no other row.
            EXPECT_EQ(contains(text, "$[PackageSize]"), row.at("Key") == "/pre/content/non_wifi");
        }
    }
}

TEST_F(StartScreenTest, TextsComeInThePlayersLanguageOrInEnglish) {
    // The index is the saved language number. 0 and 9 stand for no language of their own and end
    // in English.
    const std::array expected{"en", "zh", "en", "pt", "tc", "vn", "jp", "ko", "th", "en"};
    for (int language = 0; language < std::ssize(expected); ++language) {
        SettingsStore::setInt("LanguagePrefs", language);
        // The first two rows have no key and must not spoil those after them. The row with English
        // alone serves every language, and the one with a key alone has nothing to fall back on.
        replaceTexts(R"([null, {"En": "no key"}, {"Key": "english", "En": "only"}, {"Key": "blank"},
            {"Key": "all", "Zh": "zh", "En": "en", "PtBr": "pt", "Tc": "tc", "Vn": "vn", "Jp": "jp",
             "Ko": "ko", "Th": "th"}])");
        EXPECT_EQ(textOf("all"), expected[language]);
        EXPECT_EQ(textOf("english"), "only");
    }
    // An empty key gives an empty text silently, while the other two keys log an error each.
    for (const char* const key : {"", "absent", "blank"}) {
        EXPECT_EQ(textOf(key), "");
    }
    // With the scene gone its table is gone as well, so even a known key now yields an empty text
    // and a third error.
    StartScene::Instance()->sceneObject().destroyImmediate();
    EXPECT_EQ(textOf("all"), "");
    EXPECT_THAT(engine.errors(), ElementsAre("没有找到指定键的多语言文本:[absent]",
                                             "没有找到指定键的多语言文本(各语言都为空):[blank]",
                                             "语言表初始化未完成"));
}

TEST_F(StartScreenTest, ABadTextFileLeavesTheTableEmpty) {
    // A repeated key rejects the whole file, so not even the first row's "1" is found.
    for (const char* const file : {"null", "[", R"([{"Key": "a", "En": "1"}, {"Key": "a"}])"}) {
        replaceTexts(file);
        EXPECT_EQ(textOf("a"), "");
        // The first error comes from loading the file, the second from asking for a text without a
        // table.
        EXPECT_THAT(engine.errors(), ElementsAre(_, "语言表初始化未完成")) << file;
    }
}

TEST_F(StartScreenTest, TheMarkerAndThePercentageFollowTheProgress) {
    showScreen();
    const Transform& marker =
        SceneObject::find("Canvas/UpgradeLayer/loadingBar/Filled/Skeleton")->transform();
    // The marker's x is -440 + 880 * progress, so 0.999 gives 439.12 and 1.5 runs on to 880. The
    // percentage is cut off, not rounded, and is blank at 0 and beyond 1.
    const std::vector<std::tuple<float, float, const char*>> cases{
        {0.0F, -440.0F, ""}, {0.999F, 439.12F, "99%"}, {1.0F, 440.0F, "100%"}, {1.5F, 880.0F, ""}};
    for (const auto& [progress, x, percentage] : cases) {
        GameMainEntry::Instance()->UpdateProgress(progress);
        engine.step();
        EXPECT_NEAR(marker.localPosition().x, x, 0.001F);
        EXPECT_EQ(marker.localPosition().y, 23.0F);
        EXPECT_EQ(label("loadingBar/lblProgress"), percentage);
    }
}

TEST_F(StartScreenTest, APopupShowsCancelInOneModeOnlyAndReadsItsActionsWhenPressed) {
    showScreen();
    for (const int mode : {0, 1, 2, 3}) {
        const auto popup = std::make_shared<PopupDialogParams>();
        popup->Mode = static_cast<PopupDialogMode>(mode);
        GameMainEntry::Instance()->OpenPopupDialog(popup);
        EXPECT_EQ(dialog().btnCancel->activeSelf(), mode == 2);
        EXPECT_EQ(dialog().txtSure->text(), "OK");
        EXPECT_FALSE(dialog().btnClose->activeSelf());

        bool wasHiddenFirst = false;
        // Set after the dialog has opened, so it is called only if the dialog looks the action up
        // at the press. It also records that the dialog was hidden by then.
        popup->OnClickConfirm = [&](const std::any&) { wasHiddenFirst = !isDialogShown(); };
        press(dialog().btnSure);
        EXPECT_TRUE(wasHiddenFirst);
    }
}

TEST_F(StartScreenTest, CancelPlaysTheDialogOutUnlessItIsStillOpening) {
    showScreen();
    int cancelCount = 0;
    dialog().showTip({.cancelCallBack = [&] { ++cancelCount; }});
    // Two frames leave the opening animation unfinished. A cancel now still calls back, but does
    // not close the dialog.
    engine.stepFrames(2);
    clickCancel();
    engine.stepSeconds(1.0F);
    EXPECT_TRUE(isDialogShown());

    clickCancel();
    EXPECT_TRUE(isDialogShown());
    engine.stepSeconds(0.25F);
    EXPECT_FALSE(isDialogShown());
    // Both clicks called back, the early one included.
    EXPECT_EQ(cancelCount, 2);
}

TEST_F(StartScreenTest, ATipShownWhileTheDialogClosesStays) {
    showScreen();
    const auto showAnother = [] { dialog().showTip({.content = "another"}); };
    // The second tip comes either from inside the cancel callback or three frames into the closing
    // animation. In both cases the old closing must not hide the new tip or leave it half faded.
    for (const bool isFromCallback : {true, false}) {
        dialog().showTip({.cancelCallBack = isFromCallback ? Action<>(showAnother) : nullptr});
        press(dialog().btnCancel);
        if (!isFromCallback) {
            engine.stepFrames(3);
            showAnother();
        }
        engine.stepSeconds(1.0F);
        EXPECT_TRUE(isDialogShown());
        EXPECT_EQ(dialog().lblMsg->text(), "another");
        EXPECT_EQ(dialog().sceneObject().getComponent<CanvasGroup>()->alpha, 1.0F);
    }
}

} // namespace
} // namespace zel::test
