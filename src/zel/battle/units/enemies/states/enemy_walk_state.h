#pragma once

#include "zel/battle/units/enemies/states/enemy_base_state.h"

namespace zel {

/// Walks straight down the field until the wall is within the enemy's range.
class EnemyWalkState : public EnemyBaseState {
public:
    using EnemyBaseState::EnemyBaseState;

    void Enter(const StateChangeData* stateData) override;
    void Exit(const StateChangeData* stateData) override;
    void Update() override;

private:
    /// One frame's way, which ends at the wall's front at the latest. Gives the new z.
    float step(float moveSpeed, float wallFront, IDefenceLayer& layer) const;

    Vector3 m_moveDirection{};
    Ref<AttributesData> m_attributesData;
    bool m_hasSwitchedToSprintAnimation = false;
};

} // namespace zel
