#pragma once

#include "zel/base/enum.h"
#include "zel/base/rect.h"

#include <string>

namespace zel {

ZEL_ENUM(ScreenDirection, Horizontal, Vertical);

/// The numbers by which the interface and the battle adapt to the screen. They are zero until the
/// logic module has run one of the initialisers.
class ScreenMgr {
public:
    // Measure the screen and the root object "Canvas", for a design of 1080 × 1920 or of
    // 1920 × 1080. They throw `NullReferenceError` when there is no such canvas.
    static void InitVertical();
    static void InitHorizontal();

    [[nodiscard]] static Rect designSize();
    static void designSize(Rect size);

    /// The design's long side over its short side.
    [[nodiscard]] static float designScreenRate();
    static void designScreenRate(float rate);

    /// In device pixels.
    [[nodiscard]] static Rect screenSize();
    static void screenSize(Rect size);

    /// The screen's sides, divided as the design's are.
    [[nodiscard]] static float screenRate();
    static void screenRate(float rate);

    [[nodiscard]] static ScreenDirection screenDirection();
    static void screenDirection(ScreenDirection direction);

    /// In canvas units.
    [[nodiscard]] static Rect canvasSize();
    static void canvasSize(Rect size);

    /// Canvas units for each device pixel.
    [[nodiscard]] static float canvasScale();
    static void canvasScale(float scale);

    /// Device pixels for each canvas unit.
    [[nodiscard]] static float pixelScale();
    static void pixelScale(float scale);

    /// Makes a background of the design's size fill the screen. It starts as 1.
    [[nodiscard]] static float bgScale();

    /// 0 unless the screen is longer than the design. The first other result is kept for good.
    [[nodiscard]] static float notchHeight();
    [[nodiscard]] static float GetIOSNotchHeight();
    [[nodiscard]] static float GetAndroidNotchHeight();

    [[nodiscard]] static bool isWider() { return designScreenRate() > screenRate(); }

    /// Scales a position by the design's aspect ratio over the screen's.
    [[nodiscard]] static Vector2 ConvertAnchoredPosition(Vector2 position);

    [[nodiscard]] static std::string GetScreenInfo();
    [[nodiscard]] static std::string GetDeviceScreenInfo();
};

} // namespace zel
