/*
 * Ties the three flash settings to the names under which their saved values are kept.
 */
#include "zel/battle/units/enemies/models/hit_flash.h"

#include "zel/platform/templates/saved_fields.h"

namespace zel {

void HitFlash::savedFields(SavedFields& fields) {
    fields("hitDuration", duration);
    fields("hitBlendMax", blendMax);
    fields("hitBlendMin", blendMin);
}

} // namespace zel
