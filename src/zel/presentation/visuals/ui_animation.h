#pragma once

#include "zel/presentation/visuals/texture_scroller.h"

namespace zel {

class Image;

/// Scrolls the material of its object's `Image`, and so every image that shares that material.
class UIAnimation final : public TextureScroller {
private:
    void onDestroy() override;
    [[nodiscard]] bool findSurface() override;
    [[nodiscard]] std::shared_ptr<Material> surfaceMaterial() override;

    Ref<Image> m_image;
};

} // namespace zel
