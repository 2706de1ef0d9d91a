/*
 * Lists a group in the current pipeline under its transform for as long as it is enabled.
 */
#include "zel/platform/graphics/drawing/sorting_group.h"

#include "zel/platform/graphics/drawing/render_pipeline.h"

namespace zel {

void SortingGroup::onEnable() {
    Sorted::onEnable();
    RenderPipeline::current().sortingGroups.insert(&transform(), this);
}

void SortingGroup::onDisable() {
    auto& groups = RenderPipeline::current().sortingGroups;
    // An entry that another group holds under this transform must stay.
    if (groups.valueOr(&transform()) == this) {
        groups.erase(&transform());
    }
}

} // namespace zel
