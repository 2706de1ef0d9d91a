#pragma once

#include "zel/platform/graphics/fwd.h"
#include "zel/platform/ui/fwd.h"

namespace zel {

/// Adds the graphics of a root canvas to the list, parents first, rebuilding those that changed.
void paintCanvas(const Canvas& canvas, DrawList& list);

} // namespace zel
