/*
 * Records the sprite's size and finds the main canvas on enabling, then measures the canvas ratio
 * again on every update.
 */
#include "zel/presentation/cameras/bg_scaler.h"

#include "zel/platform/graphics/textures/sprite.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/ui/graphics/image.h"
#include "zel/platform/ui/rect_transform.h"
#include "zel/presentation/cameras/canvas_lookup.h"

namespace zel {

void BgScaler::onEnable() {
    const Ref<Image> image = sceneObject().getComponent<Image>();
    m_spriteSize = image && image->sprite() ? image->sprite()->rect().size() : Vector2(0.0F);
    m_canvasRect = findCanvasRect(kMainCanvasName);
    measureCanvas();
}

void BgScaler::measureCanvas() {
    const Rect canvas = m_canvasRect ? m_canvasRect->rect() : Rect();
    // A canvas without width would divide by zero, so the last ratio is kept instead. 1920 over
    // 1080 gives about 1.78.
    if (canvas.width > 0.0F) {
        m_canvasRatio = canvas.height / canvas.width;
    }
}

} // namespace zel
