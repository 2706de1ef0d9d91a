#pragma once

#include "zel/battle/units/enemies/states/enemy_base_state.h"

namespace zel {

/// Frozen in mid-pose, for as long as a control buff holds the enemy.
class EnemyCtrledState : public EnemyBaseState {
public:
    using EnemyBaseState::EnemyBaseState;

    void Enter(const StateChangeData* stateData) override;
    void Exit(const StateChangeData* stateData) override;
    void Update() override;
};

} // namespace zel
