/*
 * Walks the objects below a canvas and turns their graphics into entries of a draw list. paint()
 * visits an object before its children, handing each child its own copy of the alpha, clip and
 * mask gathered so far. For a visible object the order is rebuild, add, then confine, because both
 * later steps read the mesh that the rebuild brings up to date.
 */
#include "zel/platform/ui/canvas_painter.h"

#include "zel/platform/graphics/drawing/draw_list.h"
#include "zel/platform/graphics/textures/texture.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/ui/canvas.h"
#include "zel/platform/ui/canvas_group.h"
#include "zel/platform/ui/canvas_node.h"
#include "zel/platform/ui/graphics/graphic.h"
#include "zel/platform/ui/mask.h"
#include "zel/platform/ui/rect_transform.h"

#include <glm/common.hpp>

namespace zel {
namespace {

/// A mask's graphic covers every pixel at which it shows at all.
constexpr float kMaskAlphaCutoff = 0.004F;

/// What the objects above impose.
struct Inherited {
    float alpha = 1.0F;
    std::optional<Rect> clip;
    Masking masking;
};

Rect viewportBoundsOf(const RectTransform& rectangle, const View& view) {
    return rectangle.boundsOf([&](Vector3 corner) {
        return view.worldToViewport(rectangle.transform().transformPoint(corner));
    });
}

Rect intersectionOf(const Rect& a, const Rect& b) {
    return Rect::fromCorners(glm::max(a.min(), b.min()), glm::min(a.max(), b.max()));
}

class Painter {
public:
    Painter(const Canvas& canvas, DrawList& list) : m_canvas(canvas), m_list(list) {}

    void paint(SceneObject& object, Inherited inherited) {
        const CanvasNode node(object);
        if (node.group != nullptr) {
            // Groups multiply: 0.5 inside 0.5 draws at 0.25.
            inherited.alpha *= math::clamp01(node.group->alpha);
        }
        // Nothing below can show, so its graphics are not rebuilt either.
        if (node.isHidden || inherited.alpha <= 0.0F) {
            return;
        }
        if (node.graphic != nullptr) {
            node.graphic->rebuild(m_canvas);
            // A mask that hides its graphic still had it rebuilt, since confine() takes the shape
            // from the same mesh.
            if (node.mask == nullptr || node.mask->showMaskGraphic) {
                addGraphic(*node.graphic, inherited);
            }
        }
        // Comes after the node's own graphic is added, so a mask confines its children and not
        // itself.
        if (node.mask != nullptr && !confine(node, inherited)) {
            return;
        }
        for (int index = 0; index < object.transform().childCount(); ++index) {
            paint(object.transform().child(index).sceneObject(), inherited);
        }
    }

private:
    void addGraphic(Graphic& graphic, const Inherited& inherited) {
        const CanvasRenderer& renderer = graphic.canvasRenderer();
        m_list.add({.mesh = &renderer.mesh,
                    .material = renderer.material.get(),
                    .texture = renderer.texture.get(),
                    .clip = inherited.clip,
                    .masking = inherited.masking},
                   localToWorldMatrix(graphic.transform()),
                   Color::white().withAlpha(inherited.alpha));
    }

    /// False when the mask leaves nothing to be seen.
    bool confine(const CanvasNode& node, Inherited& inherited) {
        const Rect bounds = viewportBoundsOf(*node.rectangle, m_list.view());
        // In viewport units, where 0 to 1 spans the view. Bounds of 0.2 to 0.8 under a clip of 0.5
        // to 1 leave 0.5 to 0.8.
        const Rect clip = intersectionOf(bounds, inherited.clip.value_or(Rect{0, 0, 1, 1}));
        inherited.clip = clip;
        if (node.graphic != nullptr) {
            const CanvasRenderer& renderer = node.graphic->canvasRenderer();
            const std::size_t shape = m_list.addMaskShape(
                {&renderer.mesh, renderer.texture.get(),
                 localToWorldMatrix(node.graphic->transform()), kMaskAlphaCutoff});
            // The innermost shape replaces that of a mask further out, whose bounds still count
            // through the clip.
            inherited.masking = {MaskInteraction::VisibleInsideMask, shape, 1};
        }
        return clip.width > 0.0F && clip.height > 0.0F;
    }

    const Canvas& m_canvas;
    DrawList& m_list;
};

} // namespace

void paintCanvas(const Canvas& canvas, DrawList& list) {
    Painter(canvas, list).paint(canvas.sceneObject(), {});
}

} // namespace zel
