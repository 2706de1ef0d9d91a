#include "zel/presentation/visuals/uv_animation.h"

#include "zel/platform/graphics/renderers/renderer.h"
#include "zel/platform/scene/scene_object.h"

namespace zel {

void UVAnimation::onDestroy() {
    if (m_renderer && m_renderer->sharedMaterial() == scrolledMaterial()) {
        m_renderer->sharedMaterial(nullptr);
    }
}

bool UVAnimation::findSurface() {
    m_renderer = sceneObject().getComponent<Renderer>();
    return static_cast<bool>(m_renderer);
}

std::shared_ptr<Material> UVAnimation::surfaceMaterial() {
    return m_renderer ? m_renderer->material() : nullptr;
}

} // namespace zel
