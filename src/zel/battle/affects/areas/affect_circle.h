#pragma once

#include "zel/battle/affects/areas/circle_config.h"
#include "zel/battle/affects/typed_shape.h"

namespace zel {

/// A round area. An enemy's circle hurts the wall and the other enemies directly, without the zone
/// test, and ends when it meets the wall.
class AffectCircle : public TypedShape<CircleConfig> {
public:
    [[nodiscard]] AffectExecuteData executeAffect() override;

protected:
    void setUp() override;

private:
    void hitForEnemy();
    void hitWall(Attributer& wall, Vector3 centre);
    void hitFellowEnemy(const Life<EnemyNode>& enemy, Vector3 centre, float angle);

    std::vector<Life<Attributer>> m_spareUnits; ///< Kept for its memory.
};

} // namespace zel
