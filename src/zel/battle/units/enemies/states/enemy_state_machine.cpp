/*
 * Holds one enemy's states and passes each frame to the current one. The constructor registers the
 * states and hooks Update into the node; from then on changeState moves between them, giving the
 * same data to the Exit of the old state and the Enter of the new. The push from setGravity is
 * kept beside the states, and its time runs down whichever of them is current.
 */
#include "zel/battle/units/enemies/states/enemy_state_machine.h"

#include "zel/battle/core/clock/battle_time.h"
#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/battle/units/enemies/states/enemy_ctrled_state.h"
#include "zel/battle/units/enemies/states/enemy_death_state.h"
#include "zel/battle/units/enemies/states/enemy_entrance_states.h"
#include "zel/battle/units/enemies/states/enemy_idle_state.h"
#include "zel/battle/units/enemies/states/enemy_skill_state.h"
#include "zel/battle/units/enemies/states/enemy_walk_state.h"

namespace zel {

EnemyStateMachine::EnemyStateMachine(EnemyNode& enemyNode) : m_enemyNode(&enemyNode) {
    RegisterState(EnemyState::Appear, std::make_unique<EnemyAppearState>(*this));
    RegisterState(EnemyState::Idle, std::make_unique<EnemyIdleState>(*this));
    RegisterState(EnemyState::Walk, std::make_unique<EnemyWalkState>(*this));
    RegisterState(EnemyState::Ctrled, std::make_unique<EnemyCtrledState>(*this));
    RegisterState(EnemyState::Skill, std::make_unique<EnemySkillState>(*this));
    RegisterState(EnemyState::Death, std::make_unique<EnemyDeathState>(*this));
    RegisterState(EnemyState::Revive, std::make_unique<EnemyReviveState>(*this));
    enemyNode.AddUpdateHandler({this, &EnemyStateMachine::Update});
}

EnemyStateMachine::~EnemyStateMachine() = default;

void EnemyStateMachine::RegisterState(EnemyState stateType, std::unique_ptr<EnemyBaseState> state) {
    // The vector owns the state, while the map points at the latest one for its kind.
    m_stateMap.set(stateType, m_states.emplace_back(std::move(state)).get());
}

void EnemyStateMachine::changeState(EnemyState state, const StateChangeData* stateData) {
    if (state == m_currentKind) {
        return;
    }
    // Looked up before Exit, so an unregistered kind throws while the current state is still
    // untouched.
    EnemyBaseState& next = deref(m_stateMap.at(state));
    if (m_currentState != nullptr) {
        m_currentState->Exit(stateData);
    }
    // Both fields are set before Enter, so a change of state made from inside Enter already leaves
    // the new state.
    m_currentKind = state;
    m_currentState = &next;
    next.Enter(stateData);
}

void EnemyStateMachine::Reset() {
    for (const auto [kind, state] : m_stateMap) {
        if (state != nullptr) {
            state->Reset();
        }
    }
}

void EnemyStateMachine::OnEnemyDestroy() {
    // With the kind back at None, the next changeState is not taken for a repeat of the old state.
    m_currentKind = EnemyState::None;
    m_currentState = nullptr;
}

void EnemyStateMachine::Update() {
    if (m_currentState != nullptr) {
        m_currentState->Update();
    }
    if (m_gravityDuration > 0.0F) {
        m_gravityDuration -= BattleTime::deltaTime();
        if (m_gravityDuration <= 0.0F) {
            m_gravity = {};
        }
    }
}

// Relies on the order of the enum: None and Appear fail the first test, while Death and Revive
// come later and have to be named.
bool EnemyStateMachine::canBeHurt() const {
    using enum EnemyState;
    return m_currentKind > Appear && m_currentKind != Death && m_currentKind != Revive;
}

void EnemyStateMachine::setGravity(Vector3 gravity, float duration) {
    m_gravity = gravity;
    m_gravityDuration = duration;
}

} // namespace zel
