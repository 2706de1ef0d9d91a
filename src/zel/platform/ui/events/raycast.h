#pragma once

#include "zel/platform/ui/events/event_system.h"

namespace zel {

/// Refills `hits` with the graphics that catch a pointer at this point of the screen, in the
/// reverse of the order in which they are drawn.
void raycastCanvases(Vector2 screenPoint, std::vector<RaycastResult>& hits);

} // namespace zel
