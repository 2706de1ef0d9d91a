/*
 * Builds a placement's transform by turning the unit axes and lengthening each by its own scale,
 * which scales points before turning them.
 */
#include "zel/platform/skeleton/bone.h"

#include "zel/platform/skeleton/skeleton_data.h"

namespace zel {

Affine2D Affine2D::of(const Placement& placement) {
    const auto [sine, cosine] = math::sinCosDegrees(placement.rotation);
    return {Vector2(cosine, sine) * placement.scale.x, Vector2(-sine, cosine) * placement.scale.y,
            placement.position};
}

} // namespace zel
