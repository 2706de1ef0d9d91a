#pragma once

#include "zel/battle/units/enemies/states/enemy_base_state.h"

#include <memory>
#include <vector>

namespace zel {

/// Stands within range of a target and uses the enemy's skills on it. Their cooldowns run only
/// here.
class EnemySkillState : public EnemyBaseState {
public:
    explicit EnemySkillState(EnemyStateMachine& stateMachine);

    /// Throws without a `SkillStateChangeData`.
    void Enter(const StateChangeData* stateData) override;
    void Exit(const StateChangeData* stateData) override;
    void Reset() override { learnSkills(); }
    void Update() override;

private:
    void learnSkills();

    /// Moves an enemy that has been pushed beside or into the target back in front of it, and says
    /// whether it could attack from where it was.
    [[nodiscard]] bool faceTarget() const;
    void updateSkills() const;

    Life<Attributer> m_targetAttributer;
    std::vector<std::shared_ptr<EnemySkill>> m_enemyAutoSkillList;
};

} // namespace zel
