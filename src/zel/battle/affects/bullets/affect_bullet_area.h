#pragma once

#include "zel/battle/affects/bullets/bullet_area_config.h"
#include "zel/battle/affects/bullets/projectile.h"

namespace zel {

/// A wide projectile that hurts every enemy it enters, each time, and flies on until it is far off
/// screen. An enemy's hurts nothing.
class AffectBulletArea : public Projectile {
public:
    /// Takes a `BulletAreaConfig`.
    void activeAffect(Life<Attributer> owner, std::shared_ptr<BaseAffectConfig> config) override;

    virtual void collisionEnemy(Attributer& unit);

protected:
    std::shared_ptr<BulletAreaConfig> m_affectConfig;

private:
    void reportHit(const Life<EnemyNode>& enemy);
};

} // namespace zel
