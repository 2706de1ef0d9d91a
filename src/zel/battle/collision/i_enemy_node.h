#pragma once

#include "zel/base/rect.h"
#include "zel/base/vector.h"

namespace zel {

/// An enemy as collision and target selection see it. Positions are in world space.
class IEnemyNode {
public:
    virtual ~IEnemyNode() = default;

    /// Unique to this activation within a battle; −1 while pooled.
    [[nodiscard]] virtual int getIndexId() const = 0;
    /// The monster's id, which many enemies share.
    [[nodiscard]] virtual int getEnemyId() const = 0;

    [[nodiscard]] virtual Vector3 getBodyPosition() const = 0;
    [[nodiscard]] virtual bool isDead() const = 0;
    [[nodiscard]] virtual bool isEnemyActive() const = 0;
    [[nodiscard]] virtual float getHp() const = 0;

    /// The body on the ground plane.
    [[nodiscard]] virtual Rect GetBodyRectWorldCorners() const = 0;
    virtual void getMonsterType(bool& isBoss, bool& isElite) const = 0;

    /// Whether all of the body, or some of it, lies inside the enemy limit rectangle.
    [[nodiscard]] virtual bool isBodyInScreen() const = 0;
    [[nodiscard]] virtual bool isBodyPartInScreen() const = 0;

    /// Active and not dying.
    [[nodiscard]] bool isLiving() const { return isEnemyActive() && !isDead(); }
};

} // namespace zel
