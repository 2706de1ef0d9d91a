/*
 * Passes each line to the listeners of one event held per engine; rays become lines first.
 */
#include "zel/platform/graphics/shapes/debug_lines.h"

#include "zel/platform/engine/engine_local.h"

namespace zel {
namespace {

EngineLocal<Event<const DebugLine&>> listeners;

} // namespace

Event<const DebugLine&>& DebugLines::drawn() {
    return *listeners;
}

void DebugLines::drawLine(Vector3 from, Vector3 to, Color color, float seconds) {
    // The line is a temporary, so a listener that needs it later must copy it.
    drawn()({from, to, color, seconds});
}

void DebugLines::drawRay(Vector3 from, Vector3 direction, Color color, float seconds) {
    drawLine(from, from + direction, color, seconds);
}

} // namespace zel
