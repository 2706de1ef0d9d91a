/*
 * Lays timed points behind a moving head and turns them into a strip of triangles. Following drops
 * old points and appends new ones at the back, so the vector stays in time order. Drawing only
 * reads the points and takes the head separately, so the strip reaches the head even when no point
 * lies there yet.
 */
#include "zel/platform/graphics/meshes/ribbon.h"

#include "zel/base/numbers.h"
#include "zel/platform/graphics/meshes/mesh.h"
#include "zel/platform/templates/saved_fields.h"

namespace zel {

void RibbonStyle::savedFields(SavedFields& fields) {
    fields("time", time);
    fields("minVertexDistance", minVertexDistance);
    fields("width", width);
    listInTimeOrder(fields, "widthOverTrail", widthOverTrail);
    listInTimeOrder(fields, "colorOverTrail", colorOverTrail);
}

void Ribbon::follow(Vector3 head, double now, const RibbonStyle& style) {
    std::erase_if(m_points,
                  [&](const Point& point) { return now - point.time > toDouble(style.time); });
    // The comparison is strict, so a head at rest lays no second point even with a least distance
    // of 0.
    if (m_points.empty() ||
        math::distance(m_points.back().position, head) > std::max(style.minVertexDistance, 0.0F)) {
        m_points.push_back({head, now});
    }
}

void Ribbon::appendTo(Mesh& mesh, const RibbonStyle& style, const Look& look) const {
    // The newest point is left out while the head still stands on it.
    const bool isHeadOnPoint = !m_points.empty() && m_points.back().position == look.head;
    const int tail = pointCount() - (isHeadOnPoint ? 1 : 0);
    if (tail < 1) {
        return;
    }
    const auto positionAt = [&](int step) {
        // Step 0 is the head, step 1 the newest point used, and step tail the oldest, m_points[0].
        // Steps beyond either end give that end, so the heading there comes from one neighbour.
        return step <= 0 ? look.head : m_points[tail - std::min(step, tail)].position;
    };
    for (int step = 0; step <= tail; ++step) {
        const float along = toFloat(step) / toFloat(tail);
        const float width =
            style.width * look.widthScale * evaluate(style.widthOverTrail, along, 1.0F);
        const Vector3 heading = positionAt(step - 1) - positionAt(step + 1);
        const Vector3 side =
            math::normalized(math::cross(look.viewDirection, heading)) * width / 2.0F;
        const Color color = look.tint * evaluate(style.colorOverTrail, along, Color::white());
        const int first = mesh.addVertex({positionAt(step) - side, {along, 0.0F}, color});
        mesh.addVertex({positionAt(step) + side, {along, 1.0F}, color});
        if (step > 0) {
            // Each step adds a pair of vertices, so first - 2 and first - 1 are the pair of the
            // step before.
            mesh.addTriangle(first - 2, first - 1, first + 1);
            mesh.addTriangle(first - 2, first + 1, first);
        }
    }
}

} // namespace zel
