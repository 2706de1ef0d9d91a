/*
 * Measures the screen and the root canvas at each initialiser call and keeps the results in one
 * engine-local record, which the getters and setters share. Both initialisers end in
 * measureScreen, which fills the record and logs it last, because the log text asks for the notch
 * height and that depends on the rates and, on Android, on the canvas height. A setter overwrites
 * its one value and recomputes none of the other stored ones.
 */
#include "zel/services/device/screen_mgr.h"

#include "zel/base/numbers.h"
#include "zel/platform/engine/engine_local.h"
#include "zel/platform/engine/host.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/ui/canvas.h"
#include "zel/platform/ui/rect_transform.h"
#include "zel/services/log/log_util.h"

namespace zel {
namespace {

constexpr float kDesignShortSide = 1080.0F;
constexpr float kDesignLongSide = 1920.0F;
// The screen's rate must exceed the design's by at least this much before a notch counts. With
// 1920 / 1080, about 1.778, that means from about 1.788 upwards.
constexpr float kLeastExtraRateForNotch = 0.01F;
constexpr float kIosNotchOverlap = 15.0F;
constexpr float kDefaultNotchHeight = 50.0F;

struct Measures {
    Rect designSize;
    float designScreenRate = 0.0F;
    Rect screenSize;
    float screenRate = 0.0F;
    ScreenDirection screenDirection = ScreenDirection::Horizontal;
    Rect canvasSize;
    float canvasScale = 0.0F;
    float pixelScale = 0.0F;
    float notchHeight = 0.0F; ///< 0 until it is known.
    float bgScale = 1.0F;
};

EngineLocal<Measures> measures;

// Each phone system has its own rule. The Windows editor takes the safe area's offset as it is,
// and any other host gets the fixed default.
float measureNotch() {
    const Host& host = Host::current();
    if (host.runsOn(OperatingSystem::Ios)) {
        return ScreenMgr::GetIOSNotchHeight();
    }
    if (host.runsOn(OperatingSystem::Android)) {
        return ScreenMgr::GetAndroidNotchHeight();
    }
    const bool isWindowsEditor = host.isEditor && host.operatingSystem == OperatingSystem::Windows;
    return isWindowsEditor ? host.safeArea().y : kDefaultNotchHeight;
}

std::string describe(const Rect& rect) {
    return formatText("(x:{0:F2}, y:{1:F2}, width:{2:F2}, height:{3:F2})", rect.x, rect.y,
                      rect.width, rect.height);
}

void measureScreen(ScreenDirection direction) {
    const bool isPortrait = direction == ScreenDirection::Vertical;
    // The direction decides which side counts as long, not the numbers: a screen of 1080 × 1920
    // measured as Horizontal gets a rate of 0.5625.
    const auto longSide = [&](Rect size) { return isPortrait ? size.height : size.width; };
    const auto shortSide = [&](Rect size) { return isPortrait ? size.width : size.height; };

    Host& host = Host::current();
    if (host.runsOn(OperatingSystem::Android) || host.runsOn(OperatingSystem::Ios)) {
        host.orientation = isPortrait ? ScreenOrientation::Portrait : ScreenOrientation::Landscape;
    }
    const Ref<Canvas> canvas = SceneObject::find("Canvas")->getComponent<Canvas>();
    // A canvas that was made in this frame has not taken the screen's size yet.
    canvas->fitToScreen();
    const Rect area = canvas->rectTransform().rect();

    Measures& now = *measures;
    now.designSize = isPortrait ? Rect{0.0F, 0.0F, kDesignShortSide, kDesignLongSide}
                                : Rect{0.0F, 0.0F, kDesignLongSide, kDesignShortSide};
    now.designScreenRate = kDesignLongSide / kDesignShortSide;
    now.screenSize = {0.0F, 0.0F, toFloat(host.screenWidth), toFloat(host.screenHeight)};
    now.screenRate = longSide(now.screenSize) / shortSide(now.screenSize);
    now.screenDirection = direction;
    now.canvasSize = {0.0F, 0.0F, area.width, area.height};
    // The x scale stands for both axes. A scale of 0.5 gives a canvasScale of 2, so the two stay
    // reciprocal until a setter changes one of them.
    now.pixelScale = canvas->transform().localScale().x;
    now.canvasScale = 1.0F / now.pixelScale;
    // Scales by the side on which the canvas outgrows the design. Horizontally, a canvas of 2340 ×
    // 1080 has a longer shape than the design and gives 2340 / 1920, about 1.22; one of 1920 ×
    // 1440 is squarer and gives 1440 / 1080, about 1.33.
    now.bgScale = now.screenRate > now.designScreenRate ? longSide(area) / kDesignLongSide
                                                        : shortSide(area) / kDesignShortSide;
    // Making the text also fixes the notch height, whether or not it is written.
    LogUtil::Log(ScreenMgr::GetScreenInfo());
}

} // namespace

void ScreenMgr::InitVertical() {
    measureScreen(ScreenDirection::Vertical);
}

void ScreenMgr::InitHorizontal() {
    measureScreen(ScreenDirection::Horizontal);
}

Rect ScreenMgr::designSize() {
    return measures->designSize;
}

void ScreenMgr::designSize(Rect size) {
    measures->designSize = size;
}

float ScreenMgr::designScreenRate() {
    return measures->designScreenRate;
}

void ScreenMgr::designScreenRate(float rate) {
    measures->designScreenRate = rate;
}

Rect ScreenMgr::screenSize() {
    return measures->screenSize;
}

void ScreenMgr::screenSize(Rect size) {
    measures->screenSize = size;
}

float ScreenMgr::screenRate() {
    return measures->screenRate;
}

void ScreenMgr::screenRate(float rate) {
    measures->screenRate = rate;
}

ScreenDirection ScreenMgr::screenDirection() {
    return measures->screenDirection;
}

void ScreenMgr::screenDirection(ScreenDirection direction) {
    measures->screenDirection = direction;
}

Rect ScreenMgr::canvasSize() {
    return measures->canvasSize;
}

void ScreenMgr::canvasSize(Rect size) {
    measures->canvasSize = size;
}

float ScreenMgr::canvasScale() {
    return measures->canvasScale;
}

void ScreenMgr::canvasScale(float scale) {
    measures->canvasScale = scale;
}

float ScreenMgr::pixelScale() {
    return measures->pixelScale;
}

void ScreenMgr::pixelScale(float scale) {
    measures->pixelScale = scale;
}

float ScreenMgr::bgScale() {
    return measures->bgScale;
}

float ScreenMgr::notchHeight() {
    // The difference is negative on a longer screen: a rate of 2.167 gives about -0.389 and goes
    // on to the measurement, while 1.78 gives about -0.002 and ends here. The test runs before the
    // stored height is looked at, so changing a rate can still turn the answer to 0.
    if (designScreenRate() - screenRate() > -kLeastExtraRateForNotch) {
        return 0.0F;
    }
    // Zero doubles as the mark for "not measured", so a measurement that yields 0 is repeated at
    // the next call.
    if (measures->notchHeight == 0.0F) {
        measures->notchHeight = measureNotch();
    }
    return measures->notchHeight;
}

float ScreenMgr::GetIOSNotchHeight() {
    return Host::current().safeArea().y - kIosNotchOverlap;
}

// Turns the height outside the safe area from device pixels into canvas units: with a screen
// height of 2400, a safe height of 2300 and a canvas height of 1920, it gives 100 / 2400 * 1920 =
// 80. The canvas size must have been set before.
float ScreenMgr::GetAndroidNotchHeight() {
    const Host& host = Host::current();
    const int safeHeight = truncateToInt(host.safeArea().height);
    if (safeHeight >= host.screenHeight) {
        return 0.0F;
    }
    const float height = toFloat(host.screenHeight);
    return (height - toFloat(safeHeight)) / height * canvasSize().height;
}

// Both coordinates get the same factor. For a design of 1920 × 1080 and a screen of 2400 × 1080 it
// is 1.778 / 2.222 = 0.8, so (100, 50) becomes (80, 40). These ratios are width over height in
// either direction, and the sizes must be set first, as they are divisors.
Vector2 ScreenMgr::ConvertAnchoredPosition(Vector2 position) {
    const float designAspect = designSize().width / designSize().height;
    const float screenAspect = screenSize().width / screenSize().height;
    return position * (designAspect / screenAspect);
}

std::string ScreenMgr::GetScreenInfo() {
    std::string info;
    appendFormatted(info, "设计分辨率: {0}, 设计屏幕比例: {1}, ", describe(designSize()),
                    designScreenRate());
    appendFormatted(info, "屏幕尺寸: {0}, 屏幕比例: {1}, ", describe(screenSize()), screenRate());
    appendFormatted(info, "画布尺寸: {0}, 画布缩放比例: {1}, 像素缩放比例: {2}, ",
                    describe(canvasSize()), canvasScale(), pixelScale());
    appendFormatted(info, "背景适配缩放比例: {0}, 刘海高度: {1}", bgScale(), notchHeight());
    return info;
}

std::string ScreenMgr::GetDeviceScreenInfo() {
    return formatText("screen size: {0}, canvas size: {1}, canvas ratio: {2}",
                      describe(screenSize()), describe(canvasSize()), canvasScale());
}

} // namespace zel
