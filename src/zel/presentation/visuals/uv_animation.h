#pragma once

#include "zel/presentation/visuals/texture_scroller.h"

namespace zel {

/// Scrolls a copy of the material of its object's `Renderer`. The copy goes with the component.
class UVAnimation final : public TextureScroller {
private:
    void onDestroy() override;
    [[nodiscard]] bool findSurface() override;
    [[nodiscard]] std::shared_ptr<Material> surfaceMaterial() override;

    Ref<Renderer> m_renderer;
};

} // namespace zel
