#pragma once

#include "zel/base/vector.h"
#include "zel/battle/core/fwd.h"
#include "zel/battle/units/enemies/states/enemy_state.h"
#include "zel/config/fwd.h"

namespace zel {

/// One thing that an enemy can be doing. Its machine keeps it for as long as the node exists.
class EnemyBaseState {
public:
    explicit EnemyBaseState(EnemyStateMachine& stateMachine);
    EnemyBaseState(const EnemyBaseState&) = delete;
    EnemyBaseState& operator=(const EnemyBaseState&) = delete;
    virtual ~EnemyBaseState() = default;

    // The data may be null.
    virtual void Enter(const StateChangeData* stateData);
    virtual void Exit(const StateChangeData* /*stateData*/) {}

    /// The node has been activated again.
    virtual void Reset() {}

    /// Lets the enemy drift with the push of a black hole.
    virtual void Update();

protected:
    [[nodiscard]] EnemyNode& enemyNode() const { return *m_enemyNode; }
    [[nodiscard]] EnemyStateMachine& stateMachine() const { return *m_stateMachine; }
    [[nodiscard]] EnemyData& enemyData() const;
    [[nodiscard]] AttributesData& attributes() const;
    [[nodiscard]] const cfg::battle::Monster& enemyConfig() const;

    /// Of battle time.
    [[nodiscard]] float secondsInState() const;

    /// Moves the node, and notes the place in its record.
    void moveTo(Vector3 position) const;

private:
    EnemyStateMachine* m_stateMachine;
    EnemyNode* m_enemyNode;
    float m_enterTime = 0.0F;
};

} // namespace zel
