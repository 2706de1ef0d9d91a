#pragma once

#include "zel/battle/affects/base_affect.h"
#include "zel/battle/affects/bullets/projectile_config.h"

namespace zel {

/// The flight that bullets and area bullets share: straight across its layer, bouncing off the
/// edges of the battle area, until it is far off screen. It hits from its collider's enter event
/// and never runs the timing routine. Angles are degrees from the layer's +x, counter-clockwise.
class Projectile : public BaseAffect {
public:
    /// The value of `targetAngle` when there is nowhere to turn.
    static constexpr float kNoTargetAngle = -360.0F;

    /// Makes a projectile small, and gives the tween that grows it to its size.
    [[nodiscard]] static Tween growFromLaunch(Transform& projectile);

    void recoveryAffect() override;

    virtual void changeDirection(float angle);
    [[nodiscard]] virtual bool isOutScreenFarAway();

    Ref<BulletData> affectData;
    float curAngle = 0.0F;
    float targetAngle = kNoTargetAngle;
    float curSpeed = 0.0F; ///< Units per second.

    int reboundNum = 0;
    int throughNum = 0;
    int edgeReflexCount = 0;
    int hitCount = 0;
    bool canCheckReflex = false; ///< Set once it has been inside the battle area.

    float hitDelayTime = 0.05F;
    float hitDelayUnlockTime = 0.0F; ///< The battle time until which it holds still.

    SharedEnemyList hitEnemyList;  ///< The configuration's exclude list itself.
    EnemyList edgeReflexEnemyList; ///< Hit since the last bounce.

protected:
    Projectile() = default;

    /// `activateAs` for a projectile. Children of its last flight may still share that flight's hit
    /// list, which must not be emptied if `AffectStart` ends this one.
    template <class Config>
    bool activateProjectile(std::shared_ptr<Config>& own, const Life<Attributer>& owner,
                            std::shared_ptr<BaseAffectConfig> config) {
        hitEnemyList = nullptr;
        return activateAs(own, owner, std::move(config));
    }

    /// Starts the flight at top speed, after `BaseAffect::activeAffect`. The kind adds its handler.
    void launch(std::shared_ptr<ProjectileConfig> config);

    /// Plays the hit effect, counts the hit, deals its damage and holds the projectile.
    void strike(const Life<EnemyNode>& enemy, int splitLevel);

    /// Brings an angle that is less than a turn out back into [0, 360].
    [[nodiscard]] static float wrappedOnce(float angle);

    void updateRunning() override;
    void cleanUp() override;

    // Steering, for derived kinds to set. It is kept from one flight to the next.
    float deltaAngle = 0.0F;    ///< The turn rate, per second.
    float deltaAngleAdd = 0.0F; ///< Its growth per second while turning to `targetAngle`.
    float deltaAngleMax = 0.0F;
    float deltaSpeed = 0.0F; ///< The acceleration.
    bool isTwist = false;    ///< Weaves up to `twistAngle` either side of `twistAxisAngle`.
    float twistAxisAngle = 0.0F;
    float twistAngle = 0.0F;

private:
    void weave(float seconds);
    void turnToTargetAngle(float seconds);
    void accelerate(float seconds);
    [[nodiscard]] Vector3 stepFrom(Vector3 from, float seconds) const;
    [[nodiscard]] Vector3 stepWithinEdges(Vector3 from, float seconds);
    void bounce(float angle);

    std::shared_ptr<ProjectileConfig> m_flight;
};

} // namespace zel
