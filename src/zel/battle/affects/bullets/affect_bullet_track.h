#pragma once

#include "zel/battle/affects/bullets/bullet_track_config.h"
#include "zel/battle/affects/bullets/projectile.h"
#include "zel/battle/affects/typed_shape.h"

namespace zel {

/// A bullet that turns ever more sharply towards its target, and hurts each enemy in its way once.
/// It never runs the timing routine and raises no `AffectEnd`.
class AffectBulletTrack : public TypedShape<BulletTrackConfig> {
public:
    void activeAffect(Life<Attributer> owner, std::shared_ptr<BaseAffectConfig> config) override;

    /// More than a whole canvas from the middle, which leaves it room to turn.
    [[nodiscard]] virtual bool isOutScreenFarAway();
    virtual void collisionEnemy(Attributer& unit);

    Life<EnemyNode> targetEnemy;
    float curAngle = 0.0F;
    float deltaAngle = 60.0F;
    float deltaAngleSpeed = 2.0F;
    float targetAngle = Projectile::kNoTargetAngle;
    float curSpeed = 0.0F;
    int reboundNum = 0;
    int targetCount = 0; ///< Main targets hit.
    float hitDelayTime = 0.05F;
    float hitDelayUnlockTime = 0.0F; ///< The battle time until which it holds still.
    SharedEnemyList hitEnemyList;    ///< The configuration's exclude list itself.
    SharedEnemyList mainTargetList = std::make_shared<EnemyList>();
    bool disappearOutOfRange = true;
    bool autoRecoveryNoTarget = false;

protected:
    void setUp() override;
    void updateRunning() override;
    void cleanUp() override;

private:
    void aim();
    void turn(float seconds);

    /// True for a hit on the main target.
    bool reportHit(const Life<EnemyNode>& enemy);
    void strike(const Life<EnemyNode>& enemy);
    void flyOnAfterHit(bool wasMainTarget);
    void takeNextTarget();
    void rebound();
    /// Targets the selectors' choice among the enemies not hit yet, and gives its direction.
    float chooseTarget();
};

} // namespace zel
