#pragma once

#include "zel/battle/affects/bullets/bullet_config.h"
#include "zel/battle/affects/bullets/projectile.h"

namespace zel {

/// A projectile that hurts the unit it enters and then rebounds, pierces, turns aside or ends,
/// splitting at each hit. An enemy's bullet ends on a weapon or the wall.
class AffectBullet : public Projectile {
public:
    /// Takes a `BulletConfig`.
    void activeAffect(Life<Attributer> owner, std::shared_ptr<BaseAffectConfig> config) override;

    virtual void collisionEnemy(Attributer& unit);
    virtual void hitSplit();
    virtual void collisionDefencer(Attributer& unit);

protected:
    std::shared_ptr<BulletConfig> m_affectConfig;

private:
    void reportHit(const Life<EnemyNode>& enemy);
    void flyOnAfterHit(bool isTurnedAside);
    void rebound();
    void turnAside();
    void shootChild(float angle);
    [[nodiscard]] const std::string& childPrefabPath();

    std::string m_splitPrefabPath; ///< Kept for its memory.
};

} // namespace zel
