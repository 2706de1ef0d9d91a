/*
 * Draws outlines as separate debug lines and keeps no state between calls. Each shape works out
 * its points in the frame's local plane, and `drawSegment` takes both ends of a line to world
 * space. Circles, rings and the rim of a sector go through `drawArc`, rectangles through
 * `drawLoop`. The two rays skip these helpers and turn their direction themselves.
 */
#include "zel/battle/collision/debug/gizmo_utils.h"

#include "zel/base/numbers.h"
#include "zel/battle/collision/debug/outlines.h"
#include "zel/platform/graphics/shapes/debug_lines.h"
#include "zel/platform/scene/transform.h"

namespace zel {
namespace {

using outlines::onCircle;

constexpr Color kGreen{0.0F, 1.0F, 0.0F, 1.0F};
constexpr int kArcSegments = 36;

Vector3 toWorld(const Transform& frame, Vector3 point) {
    return frame.position() + frame.rotation() * point;
}

void drawSegment(const Transform& frame, Vector3 from, Vector3 to) {
    DebugLines::drawLine(toWorld(frame, from), toWorld(frame, to), kGreen);
}

void drawArc(const Transform& frame, Vector3 center, float radius, float startAngle, float sweep) {
    // The number of segments is fixed, so a full circle gets steps of 10 degrees and a sector of
    // 90 gets steps of 2.5.
    const float step = sweep / toFloat(kArcSegments);
    for (int segment = 0; segment < kArcSegments; ++segment) {
        drawSegment(frame, onCircle(center, radius, startAngle + step * toFloat(segment)),
                    onCircle(center, radius, startAngle + step * toFloat(segment + 1)));
    }
}

void drawLoop(const Transform& frame, const outlines::Quad& corners) {
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        // The remainder closes the loop: after corner 3 comes (3 + 1) % 4 = 0.
        drawSegment(frame, corners[corner], corners[(corner + 1) % corners.size()]);
    }
}

} // namespace

void GizmoUtils::DrawPoint(const Transform& frame, Vector3 offset) {
    DrawCircle(frame, offset, outlines::kPointRadius);
}

void GizmoUtils::DrawCircle(const Transform& frame, Vector3 offset, float radius) {
    drawArc(frame, offset, radius, 0.0F, 360.0F);
}

void GizmoUtils::DrawRing(const Transform& frame, Vector3 offset, float radius) {
    DrawCircle(frame, offset, radius);
}

void GizmoUtils::DrawRay(const Transform& frame, Vector3 offset, Vector3 direction) {
    DebugLines::drawRay(toWorld(frame, offset), frame.rotation() * direction, kGreen);
}

void GizmoUtils::DrawRay(const Transform& frame, Vector3 offset, float angle) {
    // The frame's z angle is added to the angle itself. A frame tilted about x or y therefore
    // moves the start point, but the direction stays in the world's x-y plane.
    DebugLines::drawRay(toWorld(frame, offset),
                        onCircle(Vector3{}, 1.0F, angle + frame.eulerAngles().z), kGreen);
}

void GizmoUtils::DrawRectangle(const Transform& frame, Vector3 offset, Vector2 size) {
    const Vector2 half = size / 2.0F;
    drawLoop(frame, outlines::around(offset, {half, {-half.x, half.y}, -half, {half.x, -half.y}}));
}

void GizmoUtils::DrawRectRay(const Transform& frame, Vector3 offset, Vector2 size) {
    drawLoop(frame, outlines::rectRay(offset, size));
}

void GizmoUtils::DrawSector(const Transform& frame, Vector3 offset, float centerAngle,
                            float sectorAngle, float radius) {
    const float half = sectorAngle / 2.0F;
    // Both edges and the middle line: a centre of 90 with a sector of 60 gives 60, 90 and 120. The
    // rim then sweeps 60 degrees from the first.
    for (const float angle : {centerAngle - half, centerAngle, centerAngle + half}) {
        DrawLine(frame, offset, radius, angle);
    }
    drawArc(frame, offset, radius, centerAngle - half, sectorAngle);
}

void GizmoUtils::DrawLine(const Transform& frame, Vector3 offset, float length, float angle) {
    drawSegment(frame, offset, onCircle(offset, length, angle));
}

} // namespace zel
