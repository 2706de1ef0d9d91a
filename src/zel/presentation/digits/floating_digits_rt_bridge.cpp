/*
 * Sets up a render texture, a second camera that draws into it and a quad that shows it, then
 * points the digits at that camera. After that, each late update copies the main camera's view to
 * the second one and compares the current settings with those last used. The texture is rebuilt
 * only when its own settings differ, and a parented quad is placed anew only when the projection
 * or distance does. The texture is shared by the camera and the quad's material, so replacing it
 * means updating both.
 */
#include "zel/presentation/digits/floating_digits_rt_bridge.h"

#include "zel/base/numbers.h"
#include "zel/platform/engine/host.h"
#include "zel/platform/graphics/cameras/camera.h"
#include "zel/platform/graphics/materials/material.h"
#include "zel/platform/graphics/meshes/mesh.h"
#include "zel/platform/graphics/renderers/mesh_filter.h"
#include "zel/platform/graphics/renderers/mesh_renderer.h"
#include "zel/platform/graphics/textures/render_texture.h"
#include "zel/platform/scene/find_component.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/templates/saved_fields.h"
#include "zel/presentation/digits/gpu_floating_digits_anim.h"

#include <algorithm>

namespace zel {
namespace {

const PropertyId kBaseMapId("_BaseMap");

constexpr float kLeastTexturePixels = 8.0F;
constexpr float kLeastQuadDistance = 0.01F;

// A resolution of 0.5 on 1920 pixels gives 960. A negative one counts as 0, and the floor of 8
// pixels then keeps the texture from having an empty side.
int textureSide(float resolution, int screenPixels) {
    return floorToInt(
        std::max(std::max(resolution, 0.0F) * toFloat(screenPixels), kLeastTexturePixels));
}

std::shared_ptr<Material> createFallbackMaterial() {
    auto material = Material::create(Shader::kUnlitTransparent);
    material->name("DigitsRT_BlitMat (Fallback)");
    return material;
}

void SetRtToMaterial(Material& material, const std::shared_ptr<RenderTexture>& texture) {
    for (const PropertyId id : {PropertyId::mainTex(), kBaseMapId}) {
        // Shaders differ in which of the two names they use for their main texture, so each is set
        // only where the material has it. A material with neither is left as it is.
        if (material.hasProperty(id)) {
            material.setTexture(id, texture);
        }
    }
}

} // namespace

void FloatingDigitsRtBridge::savedFields(SavedFields& fields) {
    fields("Digits", Digits);
    fields("MainCamera", MainCamera);
    fields("Resolution", Resolution);
    fields("DepthBufferBits", DepthBufferBits);
    fields("CompositeMaterial", CompositeMaterial);
    fields("sortingLayerID", m_sortingLayerID);
    fields("SortingOrder", SortingOrder);
    fields("QuadDistance", QuadDistance);
    fields("ParentQuadToMainCamera", ParentQuadToMainCamera);
}

void FloatingDigitsRtBridge::SetSortingLayerID(int id) {
    // Stored even while there is no quad, since the quad takes its layer from here when it is
    // created.
    m_sortingLayerID = id;
    if (m_quadRenderer) {
        m_quadRenderer->sortingLayerID = id;
    }
}

void FloatingDigitsRtBridge::awake() {
    // Leaves the texture, camera and quad unset, which is why the later methods test for each of
    // them.
    if (!findParts()) {
        enabled(false);
        return;
    }
    // The order matters: the camera and the quad's material both take m_rt as they are created,
    // and the digits get the camera only once it has its target.
    rebuildTexture();
    CreateRtCamera();
    CreateOrUpdateFullscreenQuad();
    Digits->TargetCamera = m_rtCamera;
}

void FloatingDigitsRtBridge::lateUpdate() {
    // A null texture means that setup never finished, so there is nothing to rebuild.
    if (m_rt && textureParamsChanged()) {
        rebuildTexture();
        CreateOrUpdateFullscreenQuad();
    }
    SyncRtCameraFromMain();
    // A parented quad follows the camera's movement by itself and needs work only when its size or
    // distance would change. A free one has to be moved every frame.
    if (MainCamera && (!ParentQuadToMainCamera || CameraParamsChanged(*MainCamera))) {
        UpdateQuadFromCamera();
    }
}

void FloatingDigitsRtBridge::onDestroy() {
    if (m_rtCamera) {
        // The camera drops the texture before it is released below.
        m_rtCamera->targetTexture = nullptr;
        m_rtCamera->sceneObject().destroyImmediate();
    }
    if (m_rt) {
        m_rt->release();
    }
    if (m_quadRenderer) {
        // Switched off before its object is destroyed, because the texture it shows has already
        // been released.
        m_quadRenderer->enabled(false);
        m_quadRenderer->sceneObject().destroy();
    }
}

// References that are already set are kept, and only empty ones are looked up. If both are
// missing, just the missing digits are logged.
bool FloatingDigitsRtBridge::findParts() {
    if (!Digits) {
        Digits = findFirstComponent<GpuFloatingDigitsAnim>();
    }
    if (!MainCamera) {
        MainCamera = Camera::main();
    }
    if (!Digits) {
        EngineLog::error("FloatingDigitsRtBridge: 未找到 GpuFloatingDigitsAnim。");
    } else if (!MainCamera) {
        EngineLog::error("FloatingDigitsRtBridge: 未找到主相机。");
    }
    return Digits && MainCamera;
}

bool FloatingDigitsRtBridge::textureParamsChanged() const {
    const Host& host = Host::current();
    return host.screenWidth != m_lastTexture.screenWidth ||
           host.screenHeight != m_lastTexture.screenHeight ||
           !math::approximately(Resolution, m_lastTexture.resolution) ||
           DepthBufferBits != m_lastTexture.depthBits;
}

void FloatingDigitsRtBridge::rebuildTexture() {
    const Host& host = Host::current();
    // Recorded on every rebuild. Otherwise textureParamsChanged would stay true and a new texture
    // would be made each frame.
    m_lastTexture = {host.screenWidth, host.screenHeight, Resolution, DepthBufferBits};
    if (m_rt) {
        m_rt->release();
    }
    m_rt = std::make_shared<RenderTexture>(textureSide(Resolution, host.screenWidth),
                                           textureSide(Resolution, host.screenHeight),
                                           DepthBufferBits);
    m_rt->name("DigitsRT");
    // On the first call neither the camera nor the quad exists yet, and each picks up the texture
    // when it is created. On later calls both still hold the released one and must be switched
    // over here.
    if (m_rtCamera) {
        m_rtCamera->targetTexture = m_rt;
    }
    if (m_quadRenderer && m_quadRenderer->sharedMaterial()) {
        SetRtToMaterial(*m_quadRenderer->sharedMaterial(), m_rt);
    }
}

void FloatingDigitsRtBridge::CreateRtCamera() {
    m_rtCamera = SceneObject::create("DigitsRT_Camera")->addComponent<Camera>();
    // Clears to transparent, so that the main picture shows through the quad wherever no digit is
    // drawn.
    m_rtCamera->backgroundColor = Color::clear();
    // One bit for the bridge's layer: layer 5 gives a mask of 32. The remainder keeps the shift
    // within the 32 bits.
    m_rtCamera->cullingMask = 1 << (sceneObject().layer() % 32);
    m_rtCamera->targetTexture = m_rt;
    SyncRtCameraFromMain();
}

void FloatingDigitsRtBridge::SyncRtCameraFromMain() {
    if (!m_rtCamera || !MainCamera) {
        return;
    }
    const Camera& main = *MainCamera;
    Camera& second = *m_rtCamera;
    second.transform().position(main.transform().position());
    second.transform().rotation(main.transform().rotation());
    second.orthographic = main.orthographic;
    // Only the size that the current projection uses is copied. The other keeps its old value
    // until the main camera switches projection.
    if (main.orthographic) {
        second.orthographicSize = main.orthographicSize;
    } else {
        second.fieldOfView = main.fieldOfView;
    }
    second.nearClipPlane = main.nearClipPlane;
    second.farClipPlane = main.farClipPlane;
    // The texture must be drawn before it is shown, or the digits lag a frame behind.
    second.depth = wrappingSubtract(main.depth, 1);
}

void FloatingDigitsRtBridge::CreateOrUpdateFullscreenQuad() {
    // The quad is built once, and later calls only place it. The composite material and the
    // sorting order are therefore read just this one time.
    if (!m_quadRenderer) {
        const Ref<SceneObject> quad = SceneObject::create("DigitsRT_CompositeQuad");
        if (ParentQuadToMainCamera && MainCamera) {
            quad->transform().setParent(MainCamera->transform(), false);
        }
        quad->addComponent<MeshFilter>()->sharedMesh = Mesh::createUnitQuad("DigitsRT_UnitQuad");
        m_quadRenderer = quad->addComponent<MeshRenderer>();
        m_quadRenderer->sharedMaterial(CompositeMaterial ? CompositeMaterial
                                                         : createFallbackMaterial());
        m_quadRenderer->sortingLayerID = m_sortingLayerID;
        m_quadRenderer->sortingOrder = SortingOrder;
        SetRtToMaterial(*m_quadRenderer->sharedMaterial(), m_rt);
    }
    UpdateQuadFromCamera();
}

// The mesh is a unit quad, so its scale is its size: half extents of 8 by 4.5 at the quad's
// distance give a quad of 16 by 9, which fills the view.
void FloatingDigitsRtBridge::UpdateQuadFromCamera() {
    if (!m_quadRenderer || !MainCamera) {
        return;
    }
    Transform& quad = m_quadRenderer->transform();
    const Transform& eye = MainCamera->transform();
    // A distance of -5 becomes 0.01, which keeps the quad in front of the camera.
    const float distance = std::max(QuadDistance, kLeastQuadDistance);
    const Vector3 ahead{0.0F, 0.0F, distance};
    // Under the camera, a local offset along z is enough. Without a parent, the offset is turned
    // by the camera's rotation and added to its position.
    if (ParentQuadToMainCamera) {
        quad.localPosition(ahead);
        quad.localRotation({});
    } else {
        quad.position(eye.position() + eye.rotation() * ahead);
        quad.rotation(eye.rotation());
    }
    // Sized where it stands, or a distance of 0 or less would shrink or turn over the picture.
    quad.localScale({2.0F * MainCamera->halfExtentAt(distance), 1.0F});
    // Remembers what this placement was based on. Without it, a parented quad would be placed
    // again every frame.
    m_lastCamera = paramsOf(*MainCamera);
}

FloatingDigitsRtBridge::CameraParams FloatingDigitsRtBridge::paramsOf(const Camera& camera) const {
    return {camera.orthographic, camera.orthographic ? camera.orthographicSize : camera.fieldOfView,
            camera.aspect(), QuadDistance};
}

bool FloatingDigitsRtBridge::CameraParamsChanged(const Camera& camera) const {
    const CameraParams now = paramsOf(camera);
    // The projection kind is compared on its own because extent holds either a size or an angle:
    // an orthographic size of 60 and a field of view of 60 would otherwise look unchanged.
    return now.isOrthographic != m_lastCamera.isOrthographic ||
           !math::approximately(now.extent, m_lastCamera.extent) ||
           !math::approximately(now.aspect, m_lastCamera.aspect) ||
           !math::approximately(now.quadDistance, m_lastCamera.quadDistance);
}

} // namespace zel
