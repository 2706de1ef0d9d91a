#pragma once

#include "zel/base/rect.h"
#include "zel/platform/graphics/fwd.h"
#include "zel/platform/scene/component.h"

namespace zel {

class RectTransform;
class SavedFields;

/// Gives the perspective camera of its object the field of view under which a plane 1500 units
/// ahead shows the height of the main canvas. With `isGameCanvas` it also sizes "GameCanvas" like
/// the main one. While the sizes match at a scale of 1, the camera is left as it is.
class CanvasCameraFOV final : public Component {
public:
    void savedFields(SavedFields& fields);

    /// Finds the camera and the canvases, once. Throws `NullReferenceError` for a missing canvas.
    void Init();

    bool isGameCanvas = false;
    // The sizes that were last fitted.
    Rect canvasSize{0.0F, 0.0F, 1080.0F, 1920.0F};
    Rect gameCanvasSize{0.0F, 0.0F, 1080.0F, 1920.0F};

protected:
    void awake() override { Init(); }
    void onEnable() override { Init(); }
    void start() override { Init(); }

private:
    void update() override;
    void fitMainCanvas(const Rect& wanted);
    void fitGameCanvas(const Rect& wanted);

    bool m_isInit = false;
    Ref<Camera> m_camera;
    Ref<RectTransform> m_canvasRect;
    Ref<RectTransform> m_gameCanvasRect;
};

} // namespace zel
