#pragma once

#include "zel/base/tracked.h"
#include "zel/base/vector.h"

namespace zel {

struct Placement;

/// Takes points of a bone or a part to the skeleton's plane.
struct Affine2D {
    [[nodiscard]] static Affine2D of(const Placement& placement);

    [[nodiscard]] Vector2 operator*(Vector2 point) const { return origin + turn(point); }
    /// `inner` first, then this one.
    [[nodiscard]] Affine2D operator*(const Affine2D& inner) const {
        return {turn(inner.xAxis), turn(inner.yAxis), *this * inner.origin};
    }
    [[nodiscard]] Vector2 turn(Vector2 step) const { return xAxis * step.x + yAxis * step.y; }

    Vector2 xAxis{1.0F, 0.0F};
    Vector2 yAxis{0.0F, 1.0F};
    Vector2 origin{};
};

/// A bone as its skeleton was last posed. "World" is the skeleton's own plane, before the
/// transform of the object that carries it.
class Bone final : public Tracked {
public:
    Bone() = default;

    [[nodiscard]] float worldX() const { return m_world.origin.x; }
    [[nodiscard]] float worldY() const { return m_world.origin.y; }
    [[nodiscard]] const Affine2D& world() const { return m_world; }

private:
    friend class Skeleton;

    Affine2D m_world;
};

} // namespace zel
