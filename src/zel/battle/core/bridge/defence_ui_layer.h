#pragma once

#include "zel/base/vector.h"

namespace zel {

/// The battle's HUD, which the logic module keeps.
class IDefenceUILayer {
public:
    virtual ~IDefenceUILayer() = default;

    // Called on every frame of a cooldown, with the fraction that remains.
    virtual void refreshWeaponCd(int weaponIndexId, float cdPercent) = 0;
    virtual void updateHeroActiveSkillCd(float cdPercent) = 0;

    /// The point on the ground that the player last pressed.
    [[nodiscard]] virtual Vector3 getCurPushPosition() = 0;
    virtual void setCurPushPosition(Vector3 position) = 0;

    virtual void updateBossHpNode(int hp, int maxHp) = 0;
    virtual void hideBossHpNode() = 0;
};

} // namespace zel
