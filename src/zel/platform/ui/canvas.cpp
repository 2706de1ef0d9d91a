/*
 * Keeps enabled canvases matched to their screen or camera, and answers which canvas, camera or
 * local point belongs to an object or a screen position. A shared list of the enabled ones is
 * fitted twice a frame, in the Input phase and again in the Canvases phase, where the willRender
 * handlers run right after. fitToScreen() works out size and scale, and setPose() places the
 * result. Nested canvases are neither fitted nor drawn on their own; the walk that starts at their
 * root paints them.
 */
#include "zel/platform/ui/canvas.h"

#include "zel/base/numbers.h"
#include "zel/platform/engine/engine.h"
#include "zel/platform/graphics/cameras/camera.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/templates/saved_fields.h"
#include "zel/platform/ui/canvas_painter.h"
#include "zel/platform/ui/canvas_scaler.h"
#include "zel/platform/ui/events/event_system.h"
#include "zel/platform/ui/rect_transform.h"

namespace zel {
namespace {

struct Canvases {
    Canvases() {
        // Fitting first thing lets this frame's input and updates see a resized screen.
        Engine::current().on(FramePhase::Input).add({this, &Canvases::fitAll});
        Engine::current().on(FramePhase::Canvases).add({this, &Canvases::prepareDrawing});
    }

    void fitAll() {
        for (std::size_t index = 0; index < enabled.size(); ++index) {
            enabled[index]->fitToScreen();
        }
    }

    void prepareDrawing() {
        // Fitted again, because the updates since the input phase may have moved the camera or
        // changed a canvas.
        fitAll();
        willRender.dispatch([](const Action<>& handler) { runGuarded(handler); });
    }

    std::vector<Canvas*> enabled;
    Event<> willRender;
};

EngineLocal<Canvases> canvases;

Ref<Canvas> outerCanvasOf(const Canvas& canvas) {
    // Starts at the parent, as the search would otherwise find the canvas itself.
    const Ref<Transform> parent = canvas.transform().parent();
    return parent ? parent->sceneObject().getComponentInParent<Canvas>() : nullptr;
}

} // namespace

Ref<Canvas> Canvas::holding(SceneObject& object) {
    for (Ref<Transform> node = object.transform(); node; node = node->parent()) {
        const Ref<Canvas> canvas = node->sceneObject().getComponent<Canvas>();
        if (canvas && canvas->enabled()) {
            return canvas;
        }
    }
    return nullptr;
}

std::span<Canvas* const> Canvas::all() {
    return canvases->enabled;
}

Event<>& Canvas::willRenderCanvases() {
    return canvases->willRender;
}

RectTransform& Canvas::rectTransform() const {
    return RectTransform::of(sceneObject());
}

Canvas& Canvas::rootCanvas() {
    const Ref<Canvas> outer = outerCanvasOf(*this);
    return outer ? outer->rootCanvas() : *this;
}

bool Canvas::isRootCanvas() const {
    return !outerCanvasOf(*this);
}

bool Canvas::isOverlay() const {
    return renderMode == RenderMode::ScreenSpaceOverlay ||
           (renderMode == RenderMode::ScreenSpaceCamera && !worldCamera);
}

Camera* Canvas::eventCamera() const {
    if (isOverlay()) {
        return nullptr;
    }
    return worldCamera ? worldCamera.get() : Camera::main();
}

// Takes two points of the ray under the pointer into the space's own coordinates and finds where
// the line through them crosses z = 0. A zero scale in x or y has no inverse, hence no answer.
std::optional<Vector2> Canvas::screenToLocal(const Transform& space, Vector2 screenPoint) const {
    const Camera* const camera = eventCamera();
    const Vector3 scale = space.lossyScale();
    if ((camera == nullptr && !isOverlay()) || scale.x == 0.0F || scale.y == 0.0F) {
        return std::nullopt;
    }
    const auto onRayAt = [&](float distance) {
        const Vector3 point(screenPoint, distance);
        return space.inverseTransformPoint(camera != nullptr ? camera->screenToWorldPoint(point)
                                                             : point);
    };
    const Vector3 from = onRayAt(0.0F);
    const Vector3 to = onRayAt(camera != nullptr ? camera->farClipPlane : 1.0F);
    // The ray runs along the plane: either all of it lies in the plane or none does.
    if (from.z == to.z) {
        return from.z == 0.0F ? std::optional(Vector2(from)) : std::nullopt;
    }
    // From z = -2 to z = 8 the share is -2 / -10 = 0.2. Unclamped, since an overlay's two points
    // are only 1 apart and the plane may lie beyond them.
    return Vector2(math::lerpUnclamped(from, to, from.z / (from.z - to.z)));
}

void Canvas::fitToScreen() {
    if (renderMode == RenderMode::WorldSpace || !isRootCanvas()) {
        m_scaleFactor = 1.0F;
        return;
    }
    const Camera* const camera = eventCamera();
    const Host& host = Host::current();
    const Vector2 screen = camera != nullptr ? Vector2(camera->pixelWidth(), camera->pixelHeight())
                                             : Vector2(host.screenWidth, host.screenHeight);
    // A screen without area would give a useless scale; the last fit stays instead.
    if (screen.x <= 0.0F || screen.y <= 0.0F) {
        return;
    }
    const Ref<CanvasScaler> scaler = sceneObject().getComponent<CanvasScaler>();
    const bool isScaled = scaler && scaler->enabled();
    // On a screen of 720 x 1600 with the scaler's default reference of 1080 x 1920, the width is
    // matched: the scale is 2/3 and the size 1080 x 2400.
    const double scale = isScaled ? scaler->scaleFor(screen) : 1.0;
    m_scaleFactor = toFloat(scale);
    m_referencePixelsPerUnit = isScaled ? scaler->referencePixelsPerUnit : 100.0F;

    // Dividing in double makes the matched side exactly the reference length.
    const Vector2 size(toDouble(screen.x) / scale, toDouble(screen.y) / scale);
    // The pose below is that of the centre, so the pivot must be there too.
    rectTransform().pivot(Vector2(0.5F));
    rectTransform().sizeDelta(size);
    if (camera == nullptr) {
        setPose({screen * 0.5F, 0.0F}, Rotation(), m_scaleFactor);
        return;
    }
    const Transform& eye = camera->transform();
    // The view's full height at that distance, shared among the canvas's units: a half height of
    // 50 and 2000 units give a scale of 0.05. m_scaleFactor stays in pixels.
    setPose(eye.position() + eye.rotation() * Vector3(0.0F, 0.0F, planeDistance), eye.rotation(),
            2.0F * camera->halfExtentAt(planeDistance).y / size.y);
}

void Canvas::setPose(Vector3 position, const Rotation& rotation, float scale) {
    // Every write makes the whole tree below work its world values out again.
    Transform& own = transform();
    if (own.position() != position) {
        own.position(position);
    }
    if (own.rotation() != rotation) {
        own.rotation(rotation);
    }
    if (own.localScale() != Vector3(scale)) {
        own.localScale(Vector3(scale));
    }
}

void Canvas::savedFields(SavedFields& fields) {
    Drawable::savedFields(fields);
    fields("renderMode", renderMode);
    fields("worldCamera", worldCamera);
    fields("planeDistance", planeDistance);
}

bool Canvas::isSeenBy(const Camera* camera) const {
    if (!isRootCanvas()) {
        return false;
    }
    // An overlay's event camera is null, so it is seen only when no camera is given.
    return renderMode == RenderMode::WorldSpace ? Drawable::isSeenBy(camera)
                                                : camera == eventCamera();
}

void Canvas::draw(DrawList& list) {
    paintCanvas(*this, list);
}

void Canvas::onEnable() {
    Drawable::onEnable();
    canvases->enabled.push_back(this);
    EventSystem::listen();
    RectTransform::of(sceneObject());
    fitToScreen();
}

void Canvas::onDisable() {
    // The list holds plain pointers, so a canvas must leave it before it is destroyed.
    std::erase(canvases->enabled, this);
    Drawable::onDisable();
}

} // namespace zel
