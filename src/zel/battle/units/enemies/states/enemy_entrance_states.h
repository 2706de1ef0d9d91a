#pragma once

#include "zel/battle/core/constants/battle_constants.h"
#include "zel/battle/units/enemies/states/enemy_base_state.h"

/// The states in which an enemy comes onto the field. It cannot be hurt until it starts to walk.

namespace zel {

/// Shows the enemy, loops a clip for a fixed time and then lets it walk.
class EnemyEntranceState : public EnemyBaseState {
public:
    void Enter(const StateChangeData* stateData) override;
    void Update() override;

protected:
    EnemyEntranceState(EnemyStateMachine& stateMachine, BattleConstants::Animation clip,
                       float seconds)
        : EnemyBaseState(stateMachine), m_clip(clip), m_seconds(seconds) {}

private:
    BattleConstants::Animation m_clip;
    float m_seconds;
};

class EnemyAppearState : public EnemyEntranceState {
public:
    static constexpr float kSeconds = 0.3F;

    explicit EnemyAppearState(EnemyStateMachine& stateMachine)
        : EnemyEntranceState(stateMachine, BattleConstants::Animation::Idle, kSeconds) {}
};

class EnemyReviveState : public EnemyEntranceState {
public:
    static constexpr float kSeconds = 2.6F;

    explicit EnemyReviveState(EnemyStateMachine& stateMachine)
        : EnemyEntranceState(stateMachine, BattleConstants::Animation::Revive, kSeconds) {}
};

} // namespace zel
