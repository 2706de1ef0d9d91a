#include "zel/presentation/visuals/ui_animation.h"

#include "zel/platform/graphics/materials/material.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/ui/graphics/image.h"

namespace zel {

void UIAnimation::onDestroy() {
    if (scrolledMaterial()) {
        scrolledMaterial()->mainTextureOffset({});
    }
}

bool UIAnimation::findSurface() {
    m_image = sceneObject().getComponent<Image>();
    return static_cast<bool>(m_image);
}

std::shared_ptr<Material> UIAnimation::surfaceMaterial() {
    return m_image ? m_image->material() : nullptr;
}

} // namespace zel
