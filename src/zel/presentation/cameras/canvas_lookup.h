#pragma once

#include "zel/base/ref.h"

#include <string_view>

namespace zel {

class RectTransform;

/// The name of the scene object that holds the main canvas.
inline constexpr std::string_view kMainCanvasName = "Canvas";

/// The rectangle of the canvas on the active object of that name; false when there is none.
[[nodiscard]] Ref<RectTransform> findCanvasRect(std::string_view objectName);

} // namespace zel
