#pragma once

#include "zel/battle/units/enemies/states/enemy_base_state.h"

namespace zel {

/// Stands still. Only the logic module enters this state; the end of a knockback or a drag ends it.
class EnemyIdleState : public EnemyBaseState {
public:
    using EnemyBaseState::EnemyBaseState;

    void Enter(const StateChangeData* stateData) override;
};

} // namespace zel
