/*
 * Finds the enabled masks that apply to an object and adds their shapes to a draw list. Masks join
 * the current pipeline's set when enabled and leave it when disabled. `addShapesOver` walks that
 * set on each call and returns the range of shapes it added.
 */
#include "zel/platform/graphics/renderers/sprite_mask.h"

#include "zel/platform/graphics/drawing/render_pipeline.h"
#include "zel/platform/graphics/textures/sprite.h"
#include "zel/platform/graphics/textures/texture_2d.h"
#include "zel/platform/scene/transform.h"
#include "zel/platform/templates/saved_fields.h"

namespace zel {

Masking SpriteMask::addShapesOver(const Transform& object, MaskInteraction interaction,
                                  DrawList& list) {
    const RenderPipeline& pipeline = RenderPipeline::current();
    const SortingGroup* const group = pipeline.groupOf(object);
    Masking masking{.interaction = interaction};
    for (const SpriteMask* const mask : pipeline.spriteMasks) {
        if (mask->sprite && pipeline.groupOf(mask->transform()) == group) {
            const std::size_t index =
                list.addMaskShape({&mask->sprite->mesh(), mask->sprite->texture().get(),
                                   localToWorldMatrix(mask->transform()), mask->alphaCutoff});
            // The newest index less the shapes added before it stays the same: 5 - 0, then 6 - 1.
            // This relies on the shapes lying next to each other in the list.
            masking.firstShape = index - masking.shapeCount;
            ++masking.shapeCount;
        }
    }
    return masking;
}

void SpriteMask::savedFields(SavedFields& fields) {
    fields("sprite", sprite);
    fields("alphaCutoff", alphaCutoff);
}

void SpriteMask::onEnable() {
    RenderPipeline::current().spriteMasks.insert(this);
}

void SpriteMask::onDisable() {
    RenderPipeline::current().spriteMasks.erase(this);
}

} // namespace zel
