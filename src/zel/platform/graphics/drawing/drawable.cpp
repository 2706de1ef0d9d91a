/*
 * Keeps the pipeline's set of drawables in step with what is enabled, and by default shows a
 * drawable to cameras but not in the overlay pass.
 */
#include "zel/platform/graphics/drawing/drawable.h"

#include "zel/platform/graphics/cameras/camera.h"
#include "zel/platform/graphics/drawing/render_pipeline.h"
#include "zel/platform/scene/scene_object.h"

namespace zel {

bool Drawable::isSeenBy(const Camera* camera) const {
    return camera != nullptr && camera->seesLayer(sceneObject().layer());
}

void Drawable::onEnable() {
    Sorted::onEnable();
    RenderPipeline::current().drawables.insert(this);
}

void Drawable::onDisable() {
    RenderPipeline::current().drawables.erase(this);
}

} // namespace zel
