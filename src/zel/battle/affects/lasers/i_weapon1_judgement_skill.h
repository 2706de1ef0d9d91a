#pragma once

#include "zel/base/ref.h"
#include "zel/battle/units/fwd.h"

namespace zel {

/// A skill of the logic module whose diagonal lasers all aim at the same enemy.
class IWeapon1JudgementSkill {
public:
    virtual ~IWeapon1JudgementSkill() = default;

    /// It may be null or dead. The first beam to find it so chooses the next for all.
    [[nodiscard]] virtual Life<EnemyNode> getDiagonalEnemyNode() = 0;
    virtual void setDiagonalEnemyNode(Life<EnemyNode> enemy) = 0;
};

} // namespace zel
