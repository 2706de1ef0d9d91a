/*
 * Matches a perspective camera to the main canvas by comparing sizes on each update and setting
 * the field of view only on a difference. `Init` must have found the camera and canvases before
 * the first update.
 */
#include "zel/presentation/cameras/canvas_camera_fov.h"

#include "zel/platform/graphics/cameras/camera.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/templates/saved_fields.h"
#include "zel/platform/ui/rect_transform.h"
#include "zel/presentation/cameras/canvas_lookup.h"

namespace zel {
namespace {

constexpr float kPlaneDistance = 1500.0F;
/// A slightly narrower view keeps the game canvas's edges off the screen.
constexpr float kGameCanvasZoom = 0.99F;

float fieldOfViewFor(float height) {
    // Half the height and the plane distance form a right triangle. For 1920 this is twice
    // atan(960 / 1500), about 65.2 degrees.
    return 2.0F * math::atan(height * 0.5F / kPlaneDistance) * math::kRadToDeg;
}

bool isUnscaled(const RectTransform& canvas) {
    return math::abs(canvas.transform().localScale().x - 1.0F) <= 0.01F;
}

} // namespace

void CanvasCameraFOV::savedFields(SavedFields& fields) {
    fields("isGameCanvas", isGameCanvas);
}

void CanvasCameraFOV::Init() {
    if (m_isInit) {
        return;
    }
    m_camera = sceneObject().getComponent<Camera>();
    m_canvasRect = *findCanvasRect(kMainCanvasName);
    if (isGameCanvas) {
        m_gameCanvasRect = *findCanvasRect("GameCanvas");
    }
    // Set last, so if a missing canvas throws above, the next call searches again.
    m_isInit = true;
}

void CanvasCameraFOV::update() {
    const Rect wanted = Rect::fromCorners({}, m_canvasRect->rect().size());
    if (isGameCanvas) {
        fitGameCanvas(wanted);
    } else {
        fitMainCanvas(wanted);
    }
}

void CanvasCameraFOV::fitMainCanvas(const Rect& wanted) {
    if (canvasSize != wanted || !isUnscaled(*m_canvasRect)) {
        canvasSize = wanted;
        m_camera->fieldOfView = fieldOfViewFor(wanted.height);
    }
}

void CanvasCameraFOV::fitGameCanvas(const Rect& wanted) {
    // Compares the live rectangle, not the stored size, so a resize from elsewhere is also undone.
    if (m_gameCanvasRect->rect().size() != wanted.size() || !isUnscaled(*m_gameCanvasRect)) {
        m_gameCanvasRect->sizeDelta(wanted.size());
        gameCanvasSize = wanted;
        m_camera->fieldOfView = fieldOfViewFor(wanted.height) * kGameCanvasZoom;
    }
}

} // namespace zel
