#pragma once

#include "zel/base/math.h"
#include "zel/battle/core/constants/battle_constants.h"

#include <algorithm>

namespace zel {

class SavedFields;

/// How much of the hit colour a model mixes in: at once the `peak`, and then less until `rest`.
struct HitFlash {
    /// The shortest fade, in seconds.
    static constexpr float kLeastDuration = 0.0001F;

    void savedFields(SavedFields& fields);

    // A template may give the two bounds in either order.
    [[nodiscard]] float peak() const { return math::clamp01(std::max(blendMax, blendMin)); }
    [[nodiscard]] float rest() const { return math::clamp01(std::min(blendMax, blendMin)); }

    float duration = BattleConstants::DefaultHitDuration;
    float blendMax = BattleConstants::DefaultHitBlendMax;
    float blendMin = BattleConstants::DefaultHitBlendMin;
};

} // namespace zel
