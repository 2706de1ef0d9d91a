/*
 * Keeps one component per engine in a shared handle and aims its camera at a given canvas on
 * request. `instance` fills the handle by search or creation, `awake` fills it when the component
 * wakes by itself, and each request sets the camera up anew.
 */
#include "zel/presentation/ui_particles/ui_particle_overlay_camera.h"

#include "zel/platform/engine/engine_local.h"
#include "zel/platform/graphics/cameras/camera.h"
#include "zel/platform/scene/find_component.h"
#include "zel/platform/ui/canvas.h"
#include "zel/services/log/log_util.h"
#include "zel/services/scene/extend_scene_object.h"

#include <algorithm>

namespace zel {
namespace {

constexpr float kDistanceFromCanvas = 100.0F;
constexpr float kNearClipPlane = 0.3F;
constexpr float kFarClipPlane = 1000.0F;

EngineLocal<Ref<UIParticleOverlayCamera>> storedInstance;

} // namespace

UIParticleOverlayCamera& UIParticleOverlayCamera::instance() {
    Ref<UIParticleOverlayCamera>& stored = *storedInstance;
    if (!stored) {
        stored = findFirstComponent<UIParticleOverlayCamera>(/*includeInactive=*/true);
        if (!stored) {
            // `awake` stores the new component, so it must have run by the time `addComponent`
            // returns: the handle is used just below.
            SceneObject::create("UIParticleOverlayCamera")->addComponent<UIParticleOverlayCamera>();
        }
        stored->sceneObject().setActive(true);
        stored->enabled(true);
    }
    return *stored;
}

Camera& UIParticleOverlayCamera::GetCameraForOvrelay(Canvas& canvas) {
    UIParticleOverlayCamera& holder = instance();
    const Vector3 centre = canvas.rootCanvas().transform().localPosition();
    Camera& camera = holder.cameraForOvrelay();
    camera.enabled(false);
    camera.orthographic = true;
    // A root at (960, 540, 0) gives a size of 960 and a camera at (960, 540, -100), so the canvas
    // lies at depth 100, between the clip planes of 0.3 and 1000.
    camera.orthographicSize = std::max(centre.x, centre.y);
    camera.nearClipPlane = kNearClipPlane;
    camera.farClipPlane = kFarClipPlane;
    holder.transform().localPosition({centre.x, centre.y, centre.z - kDistanceFromCanvas});
    return camera;
}

Camera& UIParticleOverlayCamera::cameraForOvrelay() {
    if (!m_camera) {
        m_camera = ExtendSceneObject::AddOrGetComponent<Camera>(sceneObject());
    }
    return *m_camera;
}

void UIParticleOverlayCamera::awake() {
    Ref<UIParticleOverlayCamera>& stored = *storedInstance;
    // A component that `instance` has just found is already stored and passes; a different one
    // leaves without touching the handle.
    if (stored && stored.get() != this) {
        LogUtil::LogWarning("Multiple UIParticleOverlayCamera in scene.", name());
        enabled(false);
        sceneObject().destroy();
        return;
    }
    stored = this;
    cameraForOvrelay().enabled(false);
    sceneObject().makePersistent();
}

} // namespace zel
