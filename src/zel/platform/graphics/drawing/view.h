#pragma once

#include "zel/base/color.h"
#include "zel/platform/graphics/matrix.h"

#include <optional>

namespace zel {

class RenderTexture;

/// How one pass sees the world, and where its picture goes.
struct View {
    /// The overlay's view: world x and y are pixels from the screen's bottom left corner.
    [[nodiscard]] static View ofScreen(int pixelWidth, int pixelHeight);

    /// From (0, 0) at the picture's bottom left corner to (1, 1).
    [[nodiscard]] Vector2 worldToViewport(Vector3 point) const;

    /// Clip space has x to the right, y up and z from −1 (near) to 1 (far).
    Matrix4 worldToClip{1.0F};
    Vector3 position{};
    Vector3 right{1.0F, 0.0F, 0.0F};
    Vector3 up{0.0F, 1.0F, 0.0F};
    Vector3 forward{0.0F, 0.0F, 1.0F};

    const RenderTexture* target = nullptr; ///< Null for the screen.
    int pixelWidth = 1;
    int pixelHeight = 1;
    std::optional<Color> clearColor; ///< None draws over what is there.
};

} // namespace zel
