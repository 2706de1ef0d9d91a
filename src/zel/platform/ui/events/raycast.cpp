/*
 * Finds the graphics under a screen point by walking the canvases against their drawing order.
 * `raycastCanvases` sorts the root canvases by `drawingKeyOf`, topmost first, and `collectHits`
 * then descends through each one's objects, appending to the shared result.
 */
#include "zel/platform/ui/events/raycast.h"

#include "zel/platform/engine/engine_local.h"
#include "zel/platform/graphics/cameras/camera.h"
#include "zel/platform/ui/canvas.h"
#include "zel/platform/ui/canvas_group.h"
#include "zel/platform/ui/canvas_node.h"
#include "zel/platform/ui/graphics/graphic.h"
#include "zel/platform/ui/rect_transform.h"

#include <algorithm>
#include <tuple>

namespace zel {
namespace {

EngineLocal<std::vector<const Canvas*>> sortedCanvases;

/// Rises in the order of drawing.
auto drawingKeyOf(const Canvas* canvas) {
    const Camera* const camera = canvas->eventCamera();
    const Vector3 forward = camera != nullptr ? camera->view().forward : Vector3(0.0F, 0.0F, 1.0F);
    // Compared from left to right, so a later entry decides only between equals. Depth along the
    // view is negated: canvases at 5 and 10 give -5 and -10, and the nearer counts as drawn later.
    return std::tuple(canvas->isOverlay(), camera != nullptr ? camera->depth : 0,
                      canvas->sortingLayerID, canvas->sortingOrder,
                      -math::dot(canvas->transform().position(), forward), canvas->enableSerial());
}

void collectHits(const Canvas& canvas, SceneObject& object, Vector2 screenPoint,
                 std::vector<RaycastResult>& hits) {
    const CanvasNode node(object);
    if (node.isHidden || (node.group != nullptr && !node.group->blocksRaycasts)) {
        // Leaves out the whole subtree, not just this object.
        return;
    }
    const auto isUnderPointer = [&] {
        const std::optional<Vector2> point = canvas.screenToLocal(object.transform(), screenPoint);
        return point && node.rectangle->rect().contains(*point);
    };
    // Only a mask confines its children; otherwise a child outside its parent's rectangle can
    // still be hit.
    if (node.mask != nullptr && !isUnderPointer()) {
        return;
    }
    // Children go from last to first and before their parent, the reverse of drawing.
    for (int index = object.transform().childCount() - 1; index >= 0; --index) {
        collectHits(canvas, object.transform().child(index).sceneObject(), screenPoint, hits);
    }
    if (node.graphic != nullptr && node.graphic->raycastTarget() && isUnderPointer()) {
        hits.push_back({object});
    }
}

} // namespace

void raycastCanvases(Vector2 screenPoint, std::vector<RaycastResult>& hits) {
    std::vector<const Canvas*>& roots = *sortedCanvases;
    roots.clear();
    for (const Canvas* const canvas : Canvas::all()) {
        if (canvas->isRootCanvas()) {
            const auto place =
                std::ranges::upper_bound(roots, drawingKeyOf(canvas), std::greater(), drawingKeyOf);
            roots.insert(place, canvas);
        }
    }
    hits.clear();
    for (const Canvas* const canvas : roots) {
        collectHits(*canvas, canvas->sceneObject(), screenPoint, hits);
    }
}

} // namespace zel
