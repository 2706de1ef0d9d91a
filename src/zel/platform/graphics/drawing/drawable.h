#pragma once

#include "zel/platform/graphics/drawing/sorted.h"
#include "zel/platform/graphics/fwd.h"

namespace zel {

/// A component that is drawn while it is enabled: a renderer, a world label, a whole canvas.
/// A subclass that overrides `onEnable` or `onDisable` calls this class's too.
class Drawable : public Sorted {
public:
    /// Whether that camera's pass shows it; null stands for the overlay, which follows all cameras.
    /// By default, the cameras that see its object's layer do.
    [[nodiscard]] virtual bool isSeenBy(const Camera* camera) const;

    /// Adds its meshes, back to front. It is called only when there is a back end, so this is the
    /// place to build them. It must not change the scene.
    virtual void draw(DrawList& list) = 0;

protected:
    void onEnable() override;
    void onDisable() override;
};

} // namespace zel
