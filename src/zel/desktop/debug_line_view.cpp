/*
 * Collects debug lines while enabled and draws them as thin quads that face the main camera. `add`
 * receives each line, `draw` rebuilds the mesh from the list, and `lateUpdate` ages the lines and
 * drops those whose time is up.
 */
#include "zel/desktop/debug_line_view.h"

#include "zel/base/math.h"
#include "zel/base/numbers.h"
#include "zel/platform/engine/time.h"
#include "zel/platform/graphics/cameras/camera.h"
#include "zel/platform/graphics/drawing/draw_list.h"
#include "zel/platform/graphics/materials/material.h"

#include <limits>

namespace zel::desktop {
namespace {

constexpr float kWidthPixels = 2.0F;

/// Half a line's width at that point, in world units.
float halfWidthAt(const Camera& camera, Vector3 point) {
    // Measured for each end separately, so a line that runs into the distance keeps its width on
    // screen.
    const float distance = camera.worldToViewportPoint(point).z;
    // The view is twice the half extent high, and half a line is half its width, so the two
    // factors cancel. With a half extent of 5 and 1000 pixels, the result is 5 / 1000 * 2 = 0.01
    // units, which is one pixel.
    return camera.halfExtentAt(distance).y / toFloat(camera.pixelHeight()) * kWidthPixels;
}

} // namespace

DebugLineView::DebugLineView() {
    // No layer can be higher, so nothing sorts above the lines by its layer.
    sortingLayerID = std::numeric_limits<int>::max();
}

bool DebugLineView::isSeenBy(const Camera* camera) const {
    return camera != nullptr && camera == Camera::main();
}

void DebugLineView::draw(DrawList& list) {
    const Camera& camera = deref(Camera::main());
    m_mesh.clear();
    for (const auto& [line, isNew] : m_lines) {
        // At right angles to both the line and the view, which turns the quad's flat side to the
        // camera.
        const Vector3 side =
            math::normalized(math::cross(line.to - line.from, list.view().forward));
        const Vector3 atStart = side * halfWidthAt(camera, line.from);
        const Vector3 atEnd = side * halfWidthAt(camera, line.to);
        m_mesh.addQuad(
            {Vertex{line.from - atStart, {}, line.color}, Vertex{line.to - atEnd, {}, line.color},
             Vertex{line.to + atEnd, {}, line.color}, Vertex{line.from + atStart, {}, line.color}});
    }
    list.add({.mesh = &m_mesh, .material = Material::defaultFor(Shader::kSprite).get()},
             Matrix4(1.0F));
}

void DebugLineView::onEnable() {
    Drawable::onEnable();
    DebugLines::drawn().add({this, &DebugLineView::add});
}

void DebugLineView::onDisable() {
    // Must name the same object and method as in `onEnable`. The list is emptied too, so old lines
    // do not come back when the view is enabled again.
    DebugLines::drawn().remove({this, &DebugLineView::add});
    m_lines.clear();
    Drawable::onDisable();
}

void DebugLineView::lateUpdate() {
    // A line with 0 seconds survives its first pass here because it is new, and goes in the
    // second.
    std::erase_if(m_lines,
                  [](const Shown& shown) { return !shown.isNew && !(shown.line.seconds > 0.0F); });
    for (auto& [line, isNew] : m_lines) {
        // Unscaled time, so lines also run out while the game's time is stopped.
        line.seconds -= Time::unscaledDeltaTime();
        isNew = false;
    }
}

} // namespace zel::desktop
