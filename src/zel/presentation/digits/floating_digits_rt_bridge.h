#pragma once

#include "zel/platform/graphics/fwd.h"
#include "zel/platform/scene/component.h"

#include <memory>

namespace zel {

class GpuFloatingDigitsAnim;
class SavedFields;

/// Draws the floating digits off screen, perhaps at a lower resolution, and lays the result over
/// the main camera's picture on a quad with a material and a sorting of its own.
///
/// A second camera sees only the layer of the bridge's object. So the digits belong on that layer,
/// and it must not be layer 0, where the quad is. Without digits or a main camera the bridge logs
/// an error and disables itself.
class FloatingDigitsRtBridge final : public Component {
public:
    void savedFields(SavedFields& fields);

    [[nodiscard]] int GetSortingLayerID() const { return m_sortingLayerID; }
    void SetSortingLayerID(int id);

    Ref<GpuFloatingDigitsAnim> Digits; ///< The first in the scene, if it is left unset.
    Ref<Camera> MainCamera;            ///< The scene's, if it is left unset.
    float Resolution = 1.0F;           ///< The texture's size as a fraction of the screen's.
    int DepthBufferBits = 24;
    std::shared_ptr<Material> CompositeMaterial; ///< Null for a plain transparent one.
    int SortingOrder = 0;
    float QuadDistance = 10.0F; ///< In front of the main camera.
    bool ParentQuadToMainCamera = true;

protected:
    void awake() override;
    void onDestroy() override;

private:
    /// What the texture was made for.
    struct TextureParams {
        int screenWidth = 0;
        int screenHeight = 0;
        float resolution = 0.0F;
        int depthBits = 0;
    };

    /// What the quad was placed for.
    struct CameraParams {
        bool isOrthographic = false;
        float extent = 0.0F; ///< The orthographic size or the field of view.
        float aspect = 0.0F;
        float quadDistance = 0.0F;
    };

    void lateUpdate() override;

    [[nodiscard]] bool findParts();
    [[nodiscard]] bool textureParamsChanged() const;
    void rebuildTexture();
    void CreateRtCamera();
    void SyncRtCameraFromMain();
    void CreateOrUpdateFullscreenQuad();
    void UpdateQuadFromCamera();
    [[nodiscard]] CameraParams paramsOf(const Camera& camera) const;
    [[nodiscard]] bool CameraParamsChanged(const Camera& camera) const;

    int m_sortingLayerID = 0;
    std::shared_ptr<RenderTexture> m_rt; ///< Null unless the bridge is set up.
    Ref<Camera> m_rtCamera;
    Ref<MeshRenderer> m_quadRenderer;
    TextureParams m_lastTexture;
    CameraParams m_lastCamera;
};

} // namespace zel
