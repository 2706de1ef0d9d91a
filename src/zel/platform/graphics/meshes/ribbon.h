#pragma once

#include "zel/base/color.h"
#include "zel/base/vector.h"
#include "zel/platform/animation/keyframes.h"

namespace zel {

class Mesh;
class SavedFields;

/// How the trail of a renderer or of a particle is laid and how it looks.
struct RibbonStyle {
    float time = 0.5F;              ///< Seconds for which a point stays.
    float minVertexDistance = 0.1F; ///< The way to go before the next point is laid.
    float width = 1.0F;
    Curve widthOverTrail;    ///< Multiplies the width, from 0 at the head to 1 at the tail.
    Gradient colorOverTrail; ///< Likewise; white without keys.

    void savedFields(SavedFields& fields);
};

/// The way that something has come lately, drawn as a strip that faces the viewer.
class Ribbon {
public:
    /// Drops the points that have grown too old, and lays a new one if the head has gone far
    /// enough.
    void follow(Vector3 head, double now, const RibbonStyle& style);
    void clear() { m_points.clear(); }

    [[nodiscard]] int pointCount() const { return static_cast<int>(m_points.size()); }

    /// What a strip is drawn with, besides its style.
    struct Look {
        Vector3 head{};
        Vector3 viewDirection{};
        Color tint = Color::white();
        float widthScale = 1.0F;
    };

    /// Adds the strip from the head through the points, with u running from 0 to 1 along it.
    void appendTo(Mesh& mesh, const RibbonStyle& style, const Look& look) const;

private:
    struct Point {
        Vector3 position{};
        double time = 0.0;
    };

    std::vector<Point> m_points; ///< Oldest first.
};

} // namespace zel
