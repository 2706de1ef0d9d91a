/*
 * Works out how many screen pixels one canvas unit takes, from the ratios of the screen to a
 * reference size.
 */
#include "zel/platform/ui/canvas_scaler.h"

#include "zel/base/numbers.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/templates/saved_fields.h"
#include "zel/platform/ui/canvas.h"

#include <algorithm>

namespace zel {

double CanvasScaler::scaleFor(Vector2 screenSize) const {
    // At least 1, so that an empty reference cannot divide by zero.
    const double byWidth = toDouble(screenSize.x) / toDouble(std::max(referenceResolution.x, 1.0F));
    const double byHeight =
        toDouble(screenSize.y) / toDouble(std::max(referenceResolution.y, 1.0F));
    if (screenMatchMode == ScreenMatchMode::Expand) {
        return std::min(byWidth, byHeight);
    }
    if (screenMatchMode == ScreenMatchMode::Shrink) {
        return std::max(byWidth, byHeight);
    }
    // Returned as it is, so the height matches without rounding from the power. At 0.5, ratios of
    // 2 and 0.5 give 2 * 0.25^0.5 = 1.
    if (matchWidthOrHeight >= 1.0F) {
        return byHeight;
    }
    // A geometric mean, so that twice the width and half the height cancel out.
    return byWidth *
           toDouble(math::pow(toFloat(byHeight / byWidth), math::clamp01(matchWidthOrHeight)));
}

void CanvasScaler::savedFields(SavedFields& fields) {
    fields("referenceResolution", referenceResolution);
    fields("screenMatchMode", screenMatchMode);
    fields("matchWidthOrHeight", matchWidthOrHeight);
    fields("referencePixelsPerUnit", referencePixelsPerUnit);
    fields.expect(referencePixelsPerUnit > 0.0F, "referencePixelsPerUnit must be positive");
}

void CanvasScaler::onEnable() {
    // Refits at once rather than at the next frame's pass.
    if (const Ref<Canvas> canvas = sceneObject().getComponent<Canvas>()) {
        canvas->fitToScreen();
    }
}

} // namespace zel
