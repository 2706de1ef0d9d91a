/*
 * Refits an orthographic camera after the frame's updates whenever the main canvas has changed
 * size. The canvas is looked up on demand and then remembered.
 */
#include "zel/presentation/cameras/adaptive_orthographic_camera.h"

#include "zel/platform/graphics/cameras/camera.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/templates/saved_fields.h"
#include "zel/platform/ui/rect_transform.h"
#include "zel/presentation/cameras/canvas_lookup.h"

namespace zel {

void AdaptiveOrthographicCamera::savedFields(SavedFields& fields) {
    fields("mapHeight", mapHeight);
    fields("orthographicSizeOffset", m_orthographicSizeOffset);
    fields("positionOffset", positionOffset);
}

float AdaptiveOrthographicCamera::getAdaptiveFixPos() {
    // For a canvas height of 2340 and the default fields this gives (2340 - 2560) / 2 - 20 = -130.
    return (canvasRect()->rect().height - mapHeight) * 0.5F - positionOffset;
}

void AdaptiveOrthographicCamera::lateUpdate() {
    const Ref<Camera> camera = sceneObject().getComponent<Camera>();
    if (!camera || !canvasRect()) {
        return;
    }
    const Vector2 size = m_canvasRect->rect().size();
    if (size == m_setedSize) {
        return;
    }
    // Stored only once both camera and canvas exist, so a missing one is tried again next frame.
    m_setedSize = size;
    camera->orthographicSize = size.y * 0.5F;
    // At height 2340 the default offset of 33 reduces the half height from 1170 to 1137.
    if (m_orthographicSizeOffset > 0.0F) {
        camera->orthographicSize -= m_orthographicSizeOffset;
        const Vector3 position = transform().position();
        transform().position({position.x, position.y, getAdaptiveFixPos()});
    }
}

const Ref<RectTransform>& AdaptiveOrthographicCamera::canvasRect() {
    if (!m_canvasRect) {
        m_canvasRect = findCanvasRect(kMainCanvasName);
    }
    return m_canvasRect;
}

} // namespace zel
