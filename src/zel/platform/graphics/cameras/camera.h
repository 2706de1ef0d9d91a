#pragma once

#include "zel/base/color.h"
#include "zel/base/enum.h"
#include "zel/platform/graphics/drawing/view.h"
#include "zel/platform/scene/component.h"

#include <memory>

namespace zel {

class SavedFields;

ZEL_ENUM(CameraClearFlags, SolidColor, Nothing);

/// Looks along its transform's z axis, with y up, and fills the screen or its target texture.
///
/// The z of a viewport or screen point is its distance in front of the camera, in world units.
class Camera final : public Component {
public:
    /// The first enabled camera with `isMain` set, or null.
    [[nodiscard]] static Camera* main();

    void savedFields(SavedFields& fields);

    [[nodiscard]] int pixelWidth() const;
    [[nodiscard]] int pixelHeight() const;
    /// Width over height.
    [[nodiscard]] float aspect() const;
    [[nodiscard]] bool seesLayer(int layer) const { return (cullingMask >> (layer & 31) & 1) != 0; }

    /// From (0, 0) at the picture's bottom left corner to (1, 1).
    [[nodiscard]] Vector3 worldToViewportPoint(Vector3 point) const;
    /// In pixels from the picture's bottom left corner.
    [[nodiscard]] Vector3 worldToScreenPoint(Vector3 point) const;
    [[nodiscard]] Vector3 screenToWorldPoint(Vector3 point) const;

    /// Half the width and half the height of what it sees at that distance, in world units.
    [[nodiscard]] Vector2 halfExtentAt(float distance) const;
    [[nodiscard]] View view() const;

    bool isMain = false;
    bool orthographic = false;
    float orthographicSize = 5.0F; ///< Half the height of the view.
    float fieldOfView = 60.0F;     ///< Vertical, in degrees.
    float nearClipPlane = 0.3F;
    float farClipPlane = 1000.0F;
    int cullingMask = -1; ///< Bit n shows the layers n and n + 32.
    int depth = 0;        ///< A camera draws over those of lower depth.
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor = Color::black();
    std::shared_ptr<RenderTexture> targetTexture;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    [[nodiscard]] Vector2 pixelSize() const;
    [[nodiscard]] Matrix4 projection() const;
};

} // namespace zel
