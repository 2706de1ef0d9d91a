#pragma once

#include "zel/platform/graphics/drawing/sorted.h"

namespace zel {

/// Makes all that is drawn on and below its object take one place in the order of drawing, and
/// keeps sprite masks from reaching in or out. Of nested groups only the outermost counts.
class SortingGroup final : public Sorted {
protected:
    void onEnable() override;
    void onDisable() override;
};

} // namespace zel
