/*
 * Prepares the start screen and watches for a code tapped into its corners. Waking applies the
 * device settings, finds the log viewer and starts the manager of the launch texts, which
 * onDestroy clears again. While the screen runs, update passes a new press to onPress, which sorts
 * it by corner; the bottom corners add digits to m_currentInput. A match shows the log viewer and
 * stores a setting that keepLogViewer reads when the screen next wakes.
 */
#include "zel/launch/screen/start_scene.h"

#include "zel/base/format.h"
#include "zel/launch/outside/log_viewer.h"
#include "zel/launch/screen/version_language_mgr.h"
#include "zel/launch/screen/version_tip_dlg.h"
#include "zel/platform/device/quality_settings.h"
#include "zel/platform/engine/engine_local.h"
#include "zel/platform/engine/host.h"
#include "zel/platform/engine/time.h"
#include "zel/platform/input/input.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/storage/settings_store.h"
#include "zel/platform/ui/graphics/text.h"
#include "zel/product/product_settings.h"
#include "zel/product/version.h"

namespace zel {
namespace {

constexpr std::string_view kShowReporterKey = "ShowReporter";
constexpr float kLongestTapGapSeconds = 2.0F;

EngineLocal<Ref<StartScene>> instance;

// The setting "Performance" counts as 1 when it was never stored. 0 gives quality level 0 at 30
// frames per second; other values give level 5 at 60, and 1 alone also passes true as the second
// argument of setLevel.
void applyDeviceSettings() {
    Host& host = Host::current();
    host.keepsScreenAwake = true;

    const int performance = SettingsStore::getInt("Performance", 1);
    const bool savesPower = performance == 0;
    QualitySettings::setLevel(savesPower ? 0 : 5, performance == 1);
    host.targetFrameRate = savesPower ? 30 : 60;
    EngineLog::info(formatText("vSyncCount:{0} targetFrameRate:{1} qualityLevel:{2}",
                               QualitySettings::verticalSyncCount(), host.targetFrameRate,
                               host.qualityLevel));
}

void keepLogViewer() {
    const Ref<SceneObject> object = SceneObject::find(LogViewer::kObjectName);
    Version::logViewer() = object->getComponent<LogViewer>();
    // Version keeps a reference to the viewer beyond this scene, so its object has to outlast the
    // scene as well.
    object->makePersistent();
    if (SettingsStore::getInt(kShowReporterKey) == 1) {
        Version::logViewer()->show();
    }
}

} // namespace

Ref<StartScene> StartScene::Instance() {
    // A miss is not remembered: while this is null, a call searches the scene again. onDestroy
    // empties it so that a later screen can be found.
    if (!*instance) {
        const Ref<SceneObject> canvas = SceneObject::find("Canvas");
        *instance = canvas ? canvas->getComponent<StartScene>() : nullptr;
    }
    return *instance;
}

Ref<VersionTipDlg> StartScene::tipDlg() {
    if (!m_tipDlg) {
        m_tipDlg = transform().find("TipDlg")->sceneObject().getComponent<VersionTipDlg>();
    }
    return m_tipDlg;
}

void StartScene::awake() {
    applyDeviceSettings();
    keepLogViewer();
    VersionLanguageMgr::Instance().InitMgr();
}

void StartScene::start() {
    transform().find("UpgradeLayer/imgBGIcon")->sceneObject().setActive(true);
    lblVersion = transform().find("UpgradeLayer/lblVersion")->sceneObject().getComponent<Text>();
}

void StartScene::onDestroy() {
    *instance = nullptr;
    VersionLanguageMgr::Instance().ClearMgr();
}

void StartScene::update() {
    if (Input::primaryPointerWentDown()) {
        onPress(Input::primaryPointerPosition());
    }
    // The gap runs from the last digit, not the first, so a long code may take longer than two
    // seconds in all. Presses elsewhere do not extend it.
    if (Time::time() - m_lastInputTime > kLongestTapGapSeconds) {
        m_currentInput.clear();
    }
}

// The vertical axis grows upwards. On a 1920 by 1080 screen a corner press lies left of 384 or
// right of 1536, and above 972 or below 108; presses outside the four corners do nothing.
void StartScene::onPress(Vector2 screenPoint) {
    const auto width = static_cast<float>(Host::current().screenWidth);
    const auto height = static_cast<float>(Host::current().screenHeight);
    const bool isLeft = screenPoint.x < 0.2F * width;
    const bool isRight = screenPoint.x > 0.8F * width;
    const bool isTop = screenPoint.y > 0.9F * height;
    const bool isBottom = screenPoint.y < 0.1F * height;
    if (isLeft && isTop) {
        clickLeftTop();
    } else if (isRight && isTop) {
        clickRightTop();
    } else if (isLeft && isBottom) {
        clickLeftBottom();
    } else if (isRight && isBottom) {
        clickRightBottom();
    }
}

void StartScene::clickLeftTop() {
    EngineLog::info("clickLeftTop");
}

void StartScene::clickRightTop() {
    EngineLog::info("clickRightTop");
}

void StartScene::clickLeftBottom() {
    EngineLog::info("clickLeftBottom");
    enterDigit('0');
}

void StartScene::clickRightBottom() {
    EngineLog::info("clickRightBottom");
    enterDigit('1');
}

void StartScene::enterDigit(char digit) {
    m_currentInput += digit;
    m_lastInputTime = Time::time();
    // The whole input has to match, not just its end. If the code were "01", a stray 1 before it
    // would give "101", and the player would have to pause until update clears the input.
    if (m_currentInput == ProductSettings::current().text(ProductSetting::TapCode)) {
        SettingsStore::setInt(kShowReporterKey, 1);
        Version::logViewer()->show();
    }
}

} // namespace zel
