#pragma once

#include "zel/base/ordered_set.h"
#include "zel/battle/affects/areas/halo_config.h"
#include "zel/battle/affects/typed_shape.h"

namespace zel {

/// An area that follows a unit, and ends with it. An enemy is hit each time it enters and carries
/// the record's aura buff while it is inside. The ticks hit nobody.
class AffectHalo : public TypedShape<HaloConfig> {
public:
    virtual void onCollideEnter(Attributer& unit);
    virtual void onCollideExit(Attributer* unit);

    bool hasAuraBuff = false;
    Life<Attributer> targetAttributer;
    EnemyList hitEnemyList; ///< Those that have entered at least once.

protected:
    void setUp() override;
    void update() override;
    void updateRunning() override;

private:
    void scaleEffectToCollider();
    [[nodiscard]] bool hasBearer() const;
    void followTarget();
    void giveAura(const Life<EnemyNode>& enemy);
    void reportFirstEntry(const Life<EnemyNode>& enemy);

    // As they were at activation, so that what was given is taken off even if the record changes.
    Ref<BuffData> m_auraBuff;
    int m_auraBuffId = 0;

    OrderedSet<int> m_auraCarriers; ///< The index ids of those that have the aura from this halo.
};

} // namespace zel
