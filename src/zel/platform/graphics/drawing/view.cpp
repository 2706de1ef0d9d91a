/*
 * Builds the overlay's pixel-to-clip matrix and maps world points to fractions of the picture.
 */
#include "zel/platform/graphics/drawing/view.h"

#include "zel/base/numbers.h"

#include <algorithm>

namespace zel {

View View::ofScreen(int pixelWidth, int pixelHeight) {
    View view{.pixelWidth = std::max(pixelWidth, 1), .pixelHeight = std::max(pixelHeight, 1)};
    // At a width of 800, x = 400 gives 400 · 2/800 − 1 = 0, the middle of clip space.
    view.worldToClip[0].x = 2.0F / toFloat(view.pixelWidth);
    view.worldToClip[1].y = 2.0F / toFloat(view.pixelHeight);
    view.worldToClip[2].z = 0.0F;
    view.worldToClip[3] = {-1.0F, -1.0F, 0.0F, 1.0F};
    return view;
}

Vector2 View::worldToViewport(Vector3 point) const {
    const Vector4 clip = worldToClip * Vector4(point, 1.0F);
    // A w of zero cannot be divided by; such a point reads as (0, 0).
    return clip.w == 0.0F ? Vector2(0.0F) : Vector2(clip) / clip.w * 0.5F + 0.5F;
}

} // namespace zel
