/*
 * Serves display and authoring: handler counts, shapes read from scene colliders, the shape colour
 * and debug outlines. It tests no collisions, though `InitCollideConfigs` adds to the shapes that
 * the tests use. The colour has two copies: `color` is open to any writer, and `update` carries a
 * large enough change over to the one that `getColor` returns.
 */
#include "zel/base/format.h"
#include "zel/battle/collision/controllers/collide_controller.h"
#include "zel/battle/collision/debug/gizmo_utils.h"
#include "zel/battle/collision/debug/mesh_drawer.h"
#include "zel/platform/graphics/shapes/collider_2d.h"
#include "zel/platform/scene/scene_object.h"

namespace zel {
namespace {

// Compared with the squared distance between two colours over r, g, b and a, which saves a square
// root.
constexpr float kLeastSqrColorChange = 9.9999994e-11F;

std::optional<std::string> countText(int count) {
    // Zero gives no text rather than "0", so a display can leave the entry out.
    return count > 0 ? std::optional(toText(count)) : std::nullopt;
}

void drawGizmo(const Transform& frame, const CollideConfig& shape) {
    const Vector3 offset{shape.offset, 0.0F};
    switch (shape.type) {
    case CollideType::Point:
        return GizmoUtils::DrawPoint(frame, offset);
    case CollideType::Circle:
        return GizmoUtils::DrawCircle(frame, offset, shape.radius);
    case CollideType::Rectangle:
        return GizmoUtils::DrawRectangle(frame, offset, shape.size);
    case CollideType::RectRay:
        return GizmoUtils::DrawRectRay(frame, offset, shape.size);
    case CollideType::Sector:
        return GizmoUtils::DrawSector(frame, offset, shape.angle, shape.sectorAngle, shape.radius);
    case CollideType::Ring:
        return GizmoUtils::DrawRing(frame, offset, shape.radius);
    case CollideType::Line:
        return GizmoUtils::DrawLine(frame, offset, shape.length, 0.0F);
    }
}

} // namespace

std::optional<std::string> CollideController::CollideEnterCount() const {
    return countText(OnCollideEnter.size());
}

std::optional<std::string> CollideController::CollideStayCount() const {
    return countText(OnCollideStay.size());
}

std::optional<std::string> CollideController::CollideExitCount() const {
    return countText(OnCollideExit.size());
}

// Both colliders may be present, and each then adds a shape. Nothing is cleared first, so a second
// call adds them again.
void CollideController::InitCollideConfigs() {
    if (const auto box = sceneObject().getComponent<BoxCollider2D>()) {
        collideConfigs.push_back(
            {.type = CollideType::Rectangle, .offset = box->offset, .size = box->size});
    }
    if (const auto circle = sceneObject().getComponent<CircleCollider2D>()) {
        collideConfigs.push_back(
            {.type = CollideType::Circle, .offset = circle->offset, .radius = circle->radius});
    }
}

void CollideController::setColor(Color newColor, bool /*drawMesh*/) {
    color = newColor;
    // Both copies are set, so `getColor` is right at once and the next `update` finds no gap.
    m_color = newColor;
}

void CollideController::update() {
    const Color gap = color - m_color;
    // A step of 0.01 in one channel gives 0.0001, which is far over the limit.
    if (gap.r * gap.r + gap.g * gap.g + gap.b * gap.b + gap.a * gap.a >= kLeastSqrColorChange) {
        m_color = color;
    }
}

MeshDrawer& CollideController::meshDrawer() {
    if (!m_meshDrawer) {
        m_meshDrawer = sceneObject().addComponent<MeshDrawer>();
    }
    return *m_meshDrawer;
}

void CollideController::drawGizmos() const {
    for (const CollideConfig& shape : collideConfigs) {
        drawGizmo(transform(), shape);
    }
}

} // namespace zel
