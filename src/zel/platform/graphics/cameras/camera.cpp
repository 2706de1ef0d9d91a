/*
 * Converts between world, viewport and screen points, and builds the view that a picture is drawn
 * from. Both rest on `halfExtentAt`, which gives the size of the visible area at a distance, so
 * points and drawing agree. An enabled camera is listed in the current render pipeline, where
 * `main` looks for it.
 */
#include "zel/platform/graphics/cameras/camera.h"

#include "zel/base/numbers.h"
#include "zel/platform/engine/host.h"
#include "zel/platform/graphics/drawing/render_pipeline.h"
#include "zel/platform/graphics/textures/render_texture.h"
#include "zel/platform/scene/transform.h"
#include "zel/platform/templates/saved_fields.h"

#include <algorithm>

namespace zel {

Camera* Camera::main() {
    for (Camera* const camera : RenderPipeline::current().cameras) {
        if (camera->isMain) {
            return camera;
        }
    }
    return nullptr;
}

void Camera::savedFields(SavedFields& fields) {
    fields("isMain", isMain);
    fields("orthographic", orthographic);
    fields("orthographicSize", orthographicSize);
    fields("fieldOfView", fieldOfView);
    fields("nearClipPlane", nearClipPlane);
    fields("farClipPlane", farClipPlane);
    fields("cullingMask", cullingMask);
    fields("depth", depth);
    fields("clearFlags", clearFlags);
    fields("backgroundColor", backgroundColor);
    // Equal planes are refused too, since `projection` divides by the distance between them.
    fields.expect(nearClipPlane < farClipPlane, "the near plane must lie before the far one");
}

int Camera::pixelWidth() const {
    // At least 1, so that `aspect` does not divide by zero while the screen has no size.
    return targetTexture ? targetTexture->width() : std::max(Host::current().screenWidth, 1);
}

int Camera::pixelHeight() const {
    return targetTexture ? targetTexture->height() : std::max(Host::current().screenHeight, 1);
}

float Camera::aspect() const {
    return toFloat(pixelWidth()) / toFloat(pixelHeight());
}

// Turns the point into camera space and divides by the visible half extent there. With a field of
// view of 60 degrees and a distance of 10, the half height is about 5.77, so a point 5.77 above
// the axis gets y = 1. Behind a perspective camera the extent is negative and x and y come out
// mirrored, so check the sign of z before using them.
Vector3 Camera::worldToViewportPoint(Vector3 point) const {
    const Vector3 seen = transform().rotation().inverse() * (point - transform().position());
    const Vector2 halfExtent = halfExtentAt(seen.z);
    // A perspective camera sees no area at distance 0, and the division below would fail.
    if (halfExtent.y == 0.0F) {
        return {0.0F, 0.0F, seen.z};
    }
    return {Vector2(seen) / halfExtent * 0.5F + 0.5F, seen.z};
}

Vector3 Camera::worldToScreenPoint(Vector3 point) const {
    return worldToViewportPoint(point) * Vector3(pixelSize(), 1.0F);
}

// The inverse of `worldToScreenPoint`. In an 800 by 600 picture with an orthographic size of 5,
// pixel (800, 300) lies 6.67 to the right of the axis and 0 above it. In perspective a z of 0
// gives the camera's position for every pixel.
Vector3 Camera::screenToWorldPoint(Vector3 point) const {
    const Vector2 aside = (Vector2(point) / pixelSize() * 2.0F - 1.0F) * halfExtentAt(point.z);
    return transform().position() + transform().rotation() * Vector3(aside, point.z);
}

Vector2 Camera::halfExtentAt(float distance) const {
    // An orthographic view is equally large at every distance, so the distance counts only in
    // perspective.
    const float halfHeight = orthographic
                                 ? orthographicSize
                                 : distance * math::tan(fieldOfView * 0.5F * math::kDegToRad);
    return {halfHeight * aspect(), halfHeight};
}

View Camera::view() const {
    const Rotation rotation = transform().rotation();
    const Vector3 position = transform().position();
    Matrix4 worldToCamera(rotation.inverse().matrix());
    // The fourth column moves the camera's own position to the origin, after the rotation in the
    // first three.
    worldToCamera[3] = Vector4(rotation.inverse() * -position, 1.0F);
    const bool clears = clearFlags == CameraClearFlags::SolidColor;
    // The target is a bare pointer with no share in the texture, so the view must not outlast the
    // camera's hold on it.
    return {.worldToClip = projection() * worldToCamera,
            .position = position,
            .right = rotation.matrix()[0],
            .up = rotation.matrix()[1],
            .forward = rotation.matrix()[2],
            .target = targetTexture.get(),
            .pixelWidth = pixelWidth(),
            .pixelHeight = pixelHeight(),
            .clearColor = clears ? std::optional(backgroundColor) : std::nullopt};
}

void Camera::onEnable() {
    RenderPipeline::current().cameras.insert(this);
}

// The pipeline holds bare pointers, so a camera must leave the list before it goes.
void Camera::onDisable() {
    RenderPipeline::current().cameras.erase(this);
}

Vector2 Camera::pixelSize() const {
    return {toFloat(pixelWidth()), toFloat(pixelHeight())};
}

Matrix4 Camera::projection() const {
    // At distance 1 the half extent is the slope of the view's edges, which suits perspective
    // because w divides by the distance later.
    const Vector2 halfExtent = halfExtentAt(1.0F);
    const float range = farClipPlane - nearClipPlane;
    Matrix4 matrix(0.0F);
    matrix[0].x = 1.0F / halfExtent.x;
    matrix[1].y = 1.0F / halfExtent.y;
    // Both forms map the near plane to -1 and the far one to 1. With planes at 1 and 3, the
    // orthographic depth is z - 2. The perspective one is (2z - 3) / z, as the 1 in the third
    // column makes w equal to z.
    if (orthographic) {
        matrix[2].z = 2.0F / range;
        matrix[3] = {0.0F, 0.0F, -(farClipPlane + nearClipPlane) / range, 1.0F};
    } else {
        matrix[2] = {0.0F, 0.0F, (farClipPlane + nearClipPlane) / range, 1.0F};
        matrix[3].z = -2.0F * farClipPlane * nearClipPlane / range;
    }
    return matrix;
}

} // namespace zel
