#pragma once

#include "zel/battle/collision/shapes/boxes.h"
#include "zel/battle/collision/shapes/collide_config.h"

#include <optional>
#include <span>

namespace zel {

/// One shape of an effect where it stands at this moment, ready to be tested against many units.
/// The bounds for the grid and the exact test come from this one placement, so they cannot differ.
class PlacedShape {
public:
    /// `heading` is in degrees. Only a point uses the old position, to sweep its path.
    PlacedShape(const CollideConfig& shape, Vector3 position, float heading,
                const std::optional<Vector3>& oldPosition = {});

    /// Holds everything that the shape can hit, whatever the rounding.
    [[nodiscard]] AABB bounds() const;

    /// Whether it hits any shape of the unit. They are taken as rectangles, with an error in the
    /// log for one that is none.
    [[nodiscard]] bool hits(Vector3 unitPosition, std::span<const CollideConfig> unitShapes) const;

private:
    [[nodiscard]] OBB GetCenteredOBB() const;
    [[nodiscard]] OBB GetAffectOBB() const;
    [[nodiscard]] AABB tightBounds() const;
    [[nodiscard]] bool CheckCollide(Vector3 unitPosition, const CollideConfig& unitShape) const;

    [[nodiscard]] Vector2 origin() const { return groundOf(m_position) + m_shape.offset; }

    CollideConfig m_shape;
    Vector3 m_position;
    float m_heading;
    std::optional<Vector3> m_oldPosition;
    OBB m_box; ///< Of a rectangle or a rect-ray.
};

} // namespace zel
