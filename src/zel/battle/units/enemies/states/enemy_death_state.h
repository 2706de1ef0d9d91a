#pragma once

#include "zel/battle/units/enemies/states/enemy_base_state.h"

namespace zel {

/// Plays the death clip, calls the monsters that the enemy splits into, and then removes the node.
class EnemyDeathState : public EnemyBaseState {
public:
    using EnemyBaseState::EnemyBaseState;

    void Enter(const StateChangeData* stateData) override;
    void Update() override;

private:
    /// They stand side by side, and appear when the death clip ends.
    void callSuccessors() const;

    float m_deathDelay = 2.0F;
};

} // namespace zel
