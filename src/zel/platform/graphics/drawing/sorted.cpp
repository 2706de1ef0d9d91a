/*
 * Hands the two sorting numbers to the saved fields and, at each enabling, takes the next serial
 * from the current pipeline's counter, so enabling again moves a component later.
 */
#include "zel/platform/graphics/drawing/sorted.h"

#include "zel/platform/graphics/drawing/render_pipeline.h"
#include "zel/platform/templates/saved_fields.h"

namespace zel {

void Sorted::savedFields(SavedFields& fields) {
    fields("sortingLayerID", sortingLayerID);
    fields("sortingOrder", sortingOrder);
}

void Sorted::onEnable() {
    m_enableSerial = ++RenderPipeline::current().enableCount;
}

} // namespace zel
