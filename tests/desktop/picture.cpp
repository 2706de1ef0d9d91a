/*
 * Turns rendered frames into numbers that a test can compare. A bitmap from `draw` goes into
 * `patchOf` or `changeBetween`, which differ only in the condition they hand to `patchWhere`; its
 * single scan yields both the count and the bounds. The fixture places its camera so that world
 * units and pixels agree, and checks the engine's errors when a test ends.
 */
#include "desktop/picture.h"

#include "zel/base/format.h"
#include "zel/platform/graphics/textures/texture_2d.h"

#include <algorithm>
#include <cstdlib>

namespace zel {

// The unary plus turns a channel into an int, since a byte would be streamed as a character.
std::ostream& operator<<(std::ostream& out, Pixel pixel) {
    return out << '(' << +pixel.r << ", " << +pixel.g << ", " << +pixel.b << ')';
}

namespace test {
namespace {

template <class Condition>
Patch patchWhere(const Bitmap& picture, Condition holdsAt) {
    const int width = picture.width();
    const int pixelCount = countOf(picture.pixels());
    int count = 0;
    // The two corners start at opposite extremes, so the first match replaces both. The added 1
    // makes the upper edge exclusive: a lone match at (3, 5) gives (3, 5) and (4, 6), a square of
    // side 1.
    Vector2 least(Bitmap::kMaxSide);
    Vector2 most{};
    for (int index = 0; index < pixelCount; ++index) {
        if (holdsAt(index)) {
            const Vector2 corner(index % width, index / width);
            least = {std::min(least.x, corner.x), std::min(least.y, corner.y)};
            most = {std::max(most.x, corner.x + 1), std::max(most.y, corner.y + 1)};
            ++count;
        }
    }
    // Without a match the corners are still crossed, hence the empty rectangle.
    return {count, count > 0 ? Rect::fromCorners(least, most) : Rect()};
}

} // namespace

int gapBetween(Pixel a, Pixel b) {
    return std::max(std::abs(a.r - b.r), std::max(std::abs(a.g - b.g), std::abs(a.b - b.b)));
}

Patch patchOf(const Bitmap& picture, Pixel color, int tolerance) {
    const Pixel* const pixels = picture.pixels().data();
    return patchWhere(picture, [&](int at) { return gapBetween(pixels[at], color) <= tolerance; });
}

Patch changeBetween(const Bitmap& a, const Bitmap& b, int tolerance) {
    const Pixel* const first = a.pixels().data();
    const Pixel* const second = b.pixels().data();
    // The index is derived from `a` alone, so `b` must have the same width and height.
    return patchWhere(a, [&](int at) { return gapBetween(first[at], second[at]) > tolerance; });
}

std::shared_ptr<Texture2D> stripOf(std::initializer_list<Pixel> colors, int side) {
    Bitmap strip(side * countOf(colors), side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < strip.width(); ++x) {
            strip.at(x, y) = colors.begin()[x / side];
        }
    }
    return std::make_shared<Texture2D>(std::move(strip));
}

PictureTest::PictureTest(int width, int height)
    : window({.width = width, .height = height, .isOffscreen = true}),
      camera(SceneObject::create("Camera")->addComponent<Camera>()) {
    window.attach();
    const Vector2 middle = Vector2(width, height) / 2.0F;
    camera->isMain = true;
    camera->orthographic = true;
    // This size is half of the view's height: for 320 pixels the camera sits at y = 160 and sees
    // 160 up and down, which is 0 to 320.
    camera->orthographicSize = middle.y;
    camera->transform().position({middle, -100.0F});
}

PictureTest::~PictureTest() {
    EXPECT_THAT(engine.errors(), testing::IsEmpty());
}

Bitmap PictureTest::draw(float deltaSeconds) {
    engine.step(deltaSeconds);
    if (const char* const folder = std::getenv("ZEL_TEST_FRAMES")) {
        const char* const name = testing::UnitTest::GetInstance()->current_test_info()->name();
        window.saveFrame(formatText("{0}/{1}-{2:D2}.png", folder, name, m_drawnCount++));
    }
    return window.capture();
}

SceneObject& PictureTest::addObject(Vector2 position) {
    SceneObject& object = *SceneObject::create();
    object.transform().position({position, 0.0F});
    return object;
}

} // namespace test
} // namespace zel
