/*
 * Lists the saved fields of both shapes: an offset, and the box's size or the circle's radius.
 */
#include "zel/platform/graphics/shapes/collider_2d.h"

#include "zel/platform/templates/saved_fields.h"

namespace zel {

void BoxCollider2D::savedFields(SavedFields& fields) {
    fields("offset", offset);
    fields("size", size);
}

void CircleCollider2D::savedFields(SavedFields& fields) {
    fields("offset", offset);
    fields("radius", radius);
}

} // namespace zel
