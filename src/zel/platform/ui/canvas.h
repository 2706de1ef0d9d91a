#pragma once

#include "zel/base/enum.h"
#include "zel/base/event.h"
#include "zel/base/rotation.h"
#include "zel/platform/graphics/drawing/drawable.h"
#include "zel/platform/ui/fwd.h"

#include <optional>
#include <span>

namespace zel {

/// - An overlay covers the screen after all cameras; its world units are pixels.
/// - A camera's canvas fills that camera's view, and is an overlay while it has no camera.
/// - One in world space is sized and placed like any other object.
ZEL_ENUM(RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace);

/// The surface that the graphics on and below its object are drawn on, parents first.
/// A canvas inside another is part of the outer one, whose settings count; disabled, it hides its
/// own part. A canvas in screen space sets its own rectangle and transform in every frame.
class Canvas final : public Drawable {
public:
    /// The nearest enabled canvas on or above the object, or null.
    [[nodiscard]] static Ref<Canvas> holding(SceneObject& object);

    /// The enabled canvases, in no particular order.
    [[nodiscard]] static std::span<Canvas* const> all();

    /// Raised in every frame, after the late updates and before anything is drawn.
    [[nodiscard]] static Event<>& willRenderCanvases();

    [[nodiscard]] RectTransform& rectTransform() const;
    [[nodiscard]] Canvas& rootCanvas();
    [[nodiscard]] bool isRootCanvas() const;
    [[nodiscard]] bool isOverlay() const;

    /// Screen pixels to each unit of the canvas; 1 in world space.
    [[nodiscard]] float scaleFactor() const { return m_scaleFactor; }

    /// A sprite with this many pixels per unit has one pixel to each unit of the canvas.
    [[nodiscard]] float referencePixelsPerUnit() const { return m_referencePixelsPerUnit; }

    /// The camera that the pointer looks through; null for an overlay.
    [[nodiscard]] Camera* eventCamera() const;

    /// The point of the x-y plane of `space` that lies under a point of the screen, if any does.
    [[nodiscard]] std::optional<Vector2> screenToLocal(const Transform& space,
                                                       Vector2 screenPoint) const;

    /// Follows the screen and the camera now, not just at the next frame.
    void fitToScreen();

    void savedFields(SavedFields& fields);
    [[nodiscard]] bool isSeenBy(const Camera* camera) const override;
    void draw(DrawList& list) override;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100.0F; ///< From the camera, in world units.

private:
    void onEnable() override;
    void onDisable() override;

    void setPose(Vector3 position, const Rotation& rotation, float scale);

    float m_scaleFactor = 1.0F;
    float m_referencePixelsPerUnit = 100.0F;
};

} // namespace zel
