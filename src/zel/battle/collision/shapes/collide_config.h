#pragma once

#include "zel/base/enum.h"
#include "zel/base/vector.h"

namespace zel {

class SavedFields;

ZEL_ENUM(CollideType, Point, Circle, Rectangle, RectRay, Sector, Ring, Line);

/// One shape of a collider, on the ground plane: a pair is (world x, world z), and angles are
/// degrees from +x towards +z.
///
/// Owners resize the live fields in place. The `o_` fields keep the authored sizes that effects
/// scale from, so a template gives both.
struct CollideConfig {
    void UpdateOriginalValues();
    void savedFields(SavedFields& fields);

    CollideType type = CollideType::Point;
    /// From the owner's position. It turns with the owner only for a line; a ring ignores it.
    Vector2 offset{};

    /// Of a line.
    float length = 100.0F;
    float o_length = 100.0F;

    /// Of a circle, a sector or a ring.
    float radius = 100.0F;
    float o_radius = 100.0F;

    /// The full width and depth of a rectangle; the length and full width of a rect-ray.
    Vector2 size{100.0F, 100.0F};
    Vector2 o_size{100.0F, 100.0F};

    /// The direction of a sector, added to the owner's heading.
    float angle = 0.0F;
    float o_angle = 0.0F;

    /// The full opening of a sector.
    float sectorAngle = 60.0F;
    float o_sectorAngle = 60.0F;

    /// For drawing only: a ring collides as an outline.
    float ringWidth = 5.0F;
    float o_ringWidth = 5.0F;
};

} // namespace zel
