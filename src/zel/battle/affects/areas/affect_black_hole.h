#pragma once

#include "zel/base/ordered_set.h"
#include "zel/battle/affects/areas/black_hole_config.h"
#include "zel/battle/affects/typed_shape.h"

namespace zel {

/// A round area that hurts the enemies in it and pulls them to its centre. One that has a speed
/// either chases enemies, or is moved by its caller and ends when it has left the battle area.
class AffectBlackHole : public TypedShape<BlackHoleConfig> {
public:
    [[nodiscard]] AffectExecuteData executeAffect() override;

    Life<Attributer> targetAttributer;
    int attrRange = 0; ///< How far it looks for the next enemy to chase.
    OrderedSet<int> firstHitEnemyIndexIdSet;

protected:
    void setUp() override;
    void updateRunning() override;

private:
    void chase();
    void catchEnemies(std::vector<HitEnemyData>& hits);
    void reportFirstHit(const Life<EnemyNode>& enemy);

    std::vector<Life<Attributer>> m_spareUnits; ///< Kept for its memory.
};

} // namespace zel
