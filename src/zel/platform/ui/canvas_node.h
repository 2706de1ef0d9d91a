#pragma once

#include "zel/platform/scene/fwd.h"
#include "zel/platform/ui/fwd.h"

namespace zel {

class Mask;

/// What a walk over a canvas needs of one object, found in one pass over its components.
/// Disabled components are left out.
struct CanvasNode {
    explicit CanvasNode(SceneObject& object);

    /// The object is inactive or has a disabled canvas: the walk passes over all below it.
    bool isHidden = false;
    RectTransform* rectangle = nullptr;
    Graphic* graphic = nullptr;
    CanvasGroup* group = nullptr;
    Mask* mask = nullptr;
};

} // namespace zel
