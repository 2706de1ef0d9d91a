#pragma once

#include "zel/battle/affects/base_shape.h"

namespace zel {

/// A straight beam that starts at its position and runs along its heading.
class BaseLaser : public BaseShape {
protected:
    /// How often a beam that follows something is laid anew, in engine seconds.
    static constexpr float kAimPeriod = 0.1F;

    BaseLaser() = default;

    /// Fits the collider and the main effect to the length and the configured thickness.
    void stretchBeam(float length);

    /// Turns and stretches the beam from one point to the other, where the end effect goes.
    void aimBeam(Vector3 from, Vector3 to);

    /// A tick on the enemies in the beam, nearest first. Ties keep the collider's order.
    [[nodiscard]] AffectExecuteData hitNearestFirst(const Life<EnemyNode>& mainTarget,
                                                    const DamageExtraData& extra = {});

private:
    // Kept for their memory.
    std::vector<std::uint64_t> m_sortKeys;
    EnemyList m_sortedEnemies;
};

} // namespace zel
