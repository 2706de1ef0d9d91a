/*
 * Copies a shape's live sizes into their `o_` counterparts, and lists the fields of both kinds by
 * name for `SavedFields`.
 */
#include "zel/battle/collision/shapes/collide_config.h"

#include "zel/platform/templates/saved_fields.h"

namespace zel {

// Call it only while the live fields hold authored sizes; after a resize it would replace the base
// that effects scale from.
void CollideConfig::UpdateOriginalValues() {
    o_length = length;
    o_radius = radius;
    o_size = size;
    o_angle = angle;
    o_sectorAngle = sectorAngle;
    o_ringWidth = ringWidth;
}

void CollideConfig::savedFields(SavedFields& fields) {
    fields("type", type);
    fields("offset", offset);
    fields("length", length);
    fields("o_length", o_length);
    fields("radius", radius);
    fields("o_radius", o_radius);
    fields("size", size);
    fields("o_size", o_size);
    fields("angle", angle);
    fields("o_angle", o_angle);
    fields("sectorAngle", sectorAngle);
    fields("o_sectorAngle", o_sectorAngle);
    fields("ringWidth", ringWidth);
    fields("o_ringWidth", o_ringWidth);
}

} // namespace zel
