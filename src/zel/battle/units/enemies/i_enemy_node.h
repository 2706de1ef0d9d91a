#pragma once

#include "zel/base/rect.h"

namespace zel {

/// What targeting, collision and effects ask of an enemy. Only `EnemyNode` implements it.
///
/// Positions are in the world; a rectangle lies on the ground and holds z in its y.
class IEnemyNode {
public:
    virtual ~IEnemyNode() = default;

    /// Unique within a battle; -1 while the node is pooled.
    [[nodiscard]] virtual int getIndexId() const = 0;

    /// The monster's id, which many enemies share.
    [[nodiscard]] virtual int getEnemyId() const = 0;
    [[nodiscard]] virtual Vector3 getBodyPosition() const = 0;
    [[nodiscard]] virtual bool isDead() const = 0;

    /// True from activation until the node returns to its pool, so while it is dying too.
    [[nodiscard]] virtual bool isEnemyActive() const = 0;
    [[nodiscard]] virtual float getHp() const = 0;
    [[nodiscard]] virtual Rect GetBodyRectWorldCorners() const = 0;
    virtual void getMonsterType(bool& isBoss, bool& isElite) const = 0;

    // Whether all of the body, or any of it, is in the visible area. Touching the edge is outside.
    [[nodiscard]] virtual bool isBodyInScreen() const = 0;
    [[nodiscard]] virtual bool isBodyPartInScreen() const = 0;
};

} // namespace zel
