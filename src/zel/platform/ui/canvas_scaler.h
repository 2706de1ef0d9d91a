#pragma once

#include "zel/base/enum.h"
#include "zel/base/vector.h"
#include "zel/platform/scene/component.h"

namespace zel {

class SavedFields;

/// With `Expand` the canvas is never smaller than the reference, with `Shrink` never larger.
ZEL_ENUM(ScreenMatchMode, MatchWidthOrHeight, Expand, Shrink);

/// Scales the canvas on its object with the screen. Without one, a unit of the canvas is a pixel.
class CanvasScaler final : public Component {
public:
    /// Pixels to each unit of the canvas, on a screen of that many pixels.
    [[nodiscard]] double scaleFor(Vector2 screenSize) const;

    void savedFields(SavedFields& fields);

    Vector2 referenceResolution{1080.0F, 1920.0F};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0F; ///< 0 keeps the reference's width, 1 its height.
    float referencePixelsPerUnit = 100.0F;

private:
    void onEnable() override;
};

} // namespace zel
