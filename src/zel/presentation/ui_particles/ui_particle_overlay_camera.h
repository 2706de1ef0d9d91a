#pragma once

#include "zel/platform/graphics/fwd.h"
#include "zel/platform/scene/component.h"
#include "zel/platform/ui/fwd.h"

namespace zel {

/// Holds the camera that particles are baked for on an overlay canvas, which has none of its own.
/// The camera never draws. There is one of these, across scenes; a second destroys its object.
class UIParticleOverlayCamera final : public Component {
public:
    /// Found or made at first use.
    [[nodiscard]] static UIParticleOverlayCamera& instance();

    /// The camera, placed in front of that canvas's root.
    [[nodiscard]] static Camera& GetCameraForOvrelay(Canvas& canvas);

    /// The camera on its object, which is added when there is none.
    [[nodiscard]] Camera& cameraForOvrelay();

private:
    void awake() override;

    Ref<Camera> m_camera;
};

} // namespace zel
