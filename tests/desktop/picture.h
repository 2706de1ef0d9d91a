#pragma once

#include "zel/base/numbers.h"
#include "zel/base/rect.h"
#include "zel/desktop/window.h"
#include "zel/platform/graphics/cameras/camera.h"
#include "zel/platform/graphics/fwd.h"
#include "zel/platform/scene/scene_object.h"

#include "support/test_engine.h"

#include <gmock/gmock.h>

/// What the tests of rendered pixels share. Places are pixels from the bottom left corner.

namespace zel {

std::ostream& operator<<(std::ostream& out, Pixel pixel);

namespace test {

inline constexpr Pixel kClear{};
inline constexpr Pixel kBlack{0, 0, 0, 255};
inline constexpr Pixel kWhite{255, 255, 255, 255};
inline constexpr Pixel kRed{255, 0, 0, 255};
inline constexpr Pixel kGreen{0, 255, 0, 255};
inline constexpr Pixel kBlue{0, 0, 255, 255};
inline constexpr Pixel kYellow{255, 255, 0, 255};

/// The largest gap in red, green or blue.
[[nodiscard]] int gapBetween(Pixel a, Pixel b);

/// Allows for a driver's rounding.
MATCHER_P3(IsColor, r, g, b, "") {
    const auto byte = [](int value) { return static_cast<std::uint8_t>(value); };
    return gapBetween(arg, {byte(r), byte(g), byte(b)}) <= 2;
}

/// Some pixels of a picture.
struct Patch {
    int count = 0;
    Rect bounds;
};

[[nodiscard]] Patch patchOf(const Bitmap& picture, Pixel color, int tolerance = 2);
/// Where two pictures of one size lie further apart than `tolerance`.
[[nodiscard]] Patch changeBetween(const Bitmap& a, const Bitmap& b, int tolerance = 2);

/// A row of squares, one of each colour.
[[nodiscard]] std::shared_ptr<Texture2D> stripOf(std::initializer_list<Pixel> colors, int side);

/// An engine that draws offscreen, with a main camera whose world x and y are the pixels.
/// Set ZEL_TEST_FRAMES to a folder to get every frame that a test looks at as a PNG file.
class PictureTest : public testing::Test {
protected:
    PictureTest(int width, int height);
    ~PictureTest() override;

    /// Runs a frame, and reads it back.
    Bitmap draw(float deltaSeconds = 0.0F);

    static SceneObject& addObject(Vector2 position);

    TestEngine engine;
    desktop::Window window;
    Ref<Camera> camera;

private:
    int m_drawnCount = 0;
};

} // namespace test
} // namespace zel
