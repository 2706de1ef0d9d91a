#pragma once

#include "zel/battle/units/skills/base_skill.h"

namespace zel {

/// The skill class of every enemy. It picks the routine of a use by the skill's id or kind.
///
/// Each running use holds the enemy's node, so one that dies in mid-attack returns to its pool only
/// when the attack has ended or been stopped.
class EnemySkill : public BaseSkill {
public:
    using CustomRunner = Delegate<Routine(EnemySkill&)>;

    explicit EnemySkill(Life<Attributer> owner);

    /// Replaces the routine that casts of this skill id run. Triggered uses are not affected.
    static void RegisterCustomSkill(int skillId, CustomRunner runner);
    /// Gives the registered runner, bound to this skill; false and a null factory without one.
    bool TryGetCustomSkillRunner(int skillId, Delegate<Routine()>& factory);

    void setTargetAttributer(Life<Attributer> target) { targetAttributer = target; }

    void deactiveSkill() override;
    Routine runSkillAffect() override;
    void onSkillStop() override;
    Routine triggerSkillAffect(TriggerData trigger) override;

    // The waves of these follow the enemy's own time scale. None waits for its effects.
    Routine enemySingleSkill();
    Routine enemyBulletSkill();
    Routine bigHeadDoctorBulletSkill();
    Routine laserSkill();
    Routine necromancerLaserSkill();
    Routine enemySuicideSkill();
    Routine enemyCircleBoomSkill(TriggerData trigger);

    /// Makes the summoned monsters' records and hands them to the logic module to spawn.
    Routine enemyCallSkill();

    Life<EnemyNode> enemyNode;         ///< The owner; false if that is no enemy.
    Life<Attributer> targetAttributer; ///< The wall, or another defender.

private:
    Routine castRoutine();
    Routine builtInRoutine();
    Routine triggeredRoutine(TriggerData trigger);
    void playAttackSound() const;
    Routine whileHoldingNode(Routine routine);
    void releaseHold(UseId use);

    /// The uses that hold the node, one reference each.
    std::vector<UseId> m_holds;
};

} // namespace zel
