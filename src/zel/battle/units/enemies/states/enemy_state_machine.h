#pragma once

#include "zel/base/ordered_map.h"
#include "zel/base/vector.h"
#include "zel/battle/units/enemies/states/enemy_state.h"

#include <memory>
#include <vector>

namespace zel {

class EnemyBaseState;

/// What one enemy is doing: appearing, walking, attacking, standing stunned or dying. Its node owns
/// it, and keeps it from one activation to the next.
class EnemyStateMachine : public Tracked {
public:
    /// Builds the enemy's skills, and adds `Update` to the node's per-frame handlers.
    explicit EnemyStateMachine(EnemyNode& enemyNode);
    ~EnemyStateMachine() override;

    /// Runs the current state, and lets the gravity push run out.
    virtual void Update();
    [[nodiscard]] virtual bool canBeHurt() const;

    /// Supplies or replaces a state. One that is current stays so until it is left.
    void RegisterState(EnemyState stateType, std::unique_ptr<EnemyBaseState> state);

    /// Does nothing for the current state. Throws for one that has not been registered.
    void changeState(EnemyState state, const StateChangeData* stateData = nullptr);

    /// Readies every state for the node's next activation.
    void Reset();

    /// Ends the current state without its `Exit`.
    void OnEnemyDestroy();

    /// Replaces the push of a black hole: units per second, for seconds of battle time.
    void setGravity(Vector3 gravity, float duration);
    [[nodiscard]] Vector3 gravity() const { return m_gravity; }
    [[nodiscard]] float gravityDuration() const { return m_gravityDuration; }

    [[nodiscard]] EnemyNode& enemyNode() const { return *m_enemyNode; }
    [[nodiscard]] EnemyState currentState() const { return m_currentKind; }

private:
    EnemyNode* m_enemyNode;
    EnemyState m_currentKind = EnemyState::None;
    EnemyBaseState* m_currentState = nullptr;
    Vector3 m_gravity{};
    float m_gravityDuration = 0.0F;
    OrderedMap<EnemyState, EnemyBaseState*> m_stateMap;
    /// Replaced states stay here too, as one of them may still be running.
    std::vector<std::unique_ptr<EnemyBaseState>> m_states;
};

} // namespace zel
