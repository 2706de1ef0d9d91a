#pragma once

#include "zel/base/vector.h"
#include "zel/platform/scene/component.h"

namespace zel {

class RectTransform;
class SavedFields;

/// Fits the orthographic camera of its object to the main canvas, one canvas unit to a world unit.
/// The lower edge of the view stays put, so a taller canvas shows more of the map toward +z.
class AdaptiveOrthographicCamera final : public Component {
public:
    void savedFields(SavedFields& fields);

    /// The z of the ground under the canvas's centre. Throws `NullReferenceError` without a canvas.
    [[nodiscard]] float getAdaptiveFixPos();

    /// Taken off half the view's height. Unless it is positive, the camera is not moved.
    [[nodiscard]] float orthographicSizeOffset() const { return m_orthographicSizeOffset; }
    void orthographicSizeOffset(float offset) { m_orthographicSizeOffset = offset; }

    float mapHeight = 2560.0F;
    float positionOffset = 20.0F;

private:
    void lateUpdate() override;
    [[nodiscard]] const Ref<RectTransform>& canvasRect();

    Ref<RectTransform> m_canvasRect;
    Vector2 m_setedSize{}; ///< The canvas size that the camera was last fitted to.
    float m_orthographicSizeOffset = 33.0F;
};

} // namespace zel
