#pragma once

#include "zel/base/color.h"
#include "zel/base/event.h"
#include "zel/base/vector.h"

namespace zel {

struct DebugLine {
    Vector3 from{};
    Vector3 to{};
    Color color;
    float seconds = 0.0F; ///< How long to show it; 0 for one frame.
};

/// Lines for developers, in world space. The engine keeps and draws none of them: they go to
/// whoever listens, such as a host's editor view.
class DebugLines {
public:
    DebugLines() = delete;

    [[nodiscard]] static Event<const DebugLine&>& drawn();

    static void drawLine(Vector3 from, Vector3 to, Color color, float seconds = 0.0F);
    /// The ray is as long as its direction.
    static void drawRay(Vector3 from, Vector3 direction, Color color, float seconds = 0.0F);
};

} // namespace zel
