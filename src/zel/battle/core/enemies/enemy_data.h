#pragma once

#include "zel/battle/core/attributers/a_enemy_data.h"
#include "zel/battle/core/enemies/enemy_battle_state.h"
#include "zel/battle/core/enemies/enemy_spawn_data.h"
#include "zel/config/rows/monster.h"
#include "zel/config/rows/monster_style.h"

namespace zel {

/// The record of one enemy, and the rules by which an enemy takes hits and heals.
class EnemyData : public AEnemyData {
public:
    // Each gives none, and takes no record, index or lane, when the monster or its style has no
    // row.
    [[nodiscard]] static Ref<EnemyData> Create(const EnemySpawnData& spawn);
    [[nodiscard]] static Ref<EnemyData> Create(GroupData& group, int monsterId, float rewardExp,
                                               float rewardCoin, float rewardGold,
                                               float appearTime);
    [[nodiscard]] static Ref<EnemyData> Create(GroupData& group,
                                               const cfg::battle::Monster& monster, float rewardExp,
                                               float rewardCoin, float rewardGold,
                                               float appearTime);

    /// Also enters the record in `ILevelData::allEnemyList`.
    virtual void Init(GroupData& group, const cfg::battle::Monster& monster, float rewardExp,
                      float rewardCoin, float rewardGold, float appearTime);
    virtual void resumeBattleState(const EnemyBattleState& state);
    /// Scales health and attack anew and heals fully. Null changes nothing.
    virtual void refreshAttrRatio(const cfg::battle::MonsterAttrRatio* ratio);
    void initDebugData();
    void removeCardGain();
    void Clear() override;

    /// Dodge, invincibility, immunity, block and execution, in that order, then the increases and
    /// the critical. Draws one random number for the dodge, and one more if the hit can be
    /// critical. The request must carry the attacker's record.
    TakeDamageData takeDamage(const DamageData& damage) override;
    TakeHealData takeHeal(const HealData& heal) override;

    /// Counts a hit; true while the enemy has blocks left.
    bool isBlockDamage();
    [[nodiscard]] int blockDamageCount() const { return m_blockDamageCount; }
    [[nodiscard]] bool isImmuneStatus(cfg::battle::StatusType status) const;
    [[nodiscard]] std::string getBuffElementAndStatusString() const;

    [[nodiscard]] int attributerId() const override { return m_enemyId; }
    [[nodiscard]] cfg::battle::AttributerType attributerType() const override;
    [[nodiscard]] int waveIndex() const override { return m_waveId; }
    [[nodiscard]] int getStyleId() const override { return styleId(); }
    // The mixed ranks count as neither.
    [[nodiscard]] bool isElite() const override;
    [[nodiscard]] bool isBoss() const override;
    [[nodiscard]] bool isEliteOrBoss() const override;

    [[nodiscard]] int enemyId() const { return m_enemyId; }
    [[nodiscard]] int groupId() const { return m_groupId; }
    [[nodiscard]] int waveId() const { return m_waveId; }
    [[nodiscard]] const Ref<GroupData>& groupData() const { return m_groupData; }
    [[nodiscard]] const cfg::battle::Monster* enemyConfig() const { return m_enemyConfig; }
    [[nodiscard]] const std::vector<Ref<SkillData>>& skillList() const { return m_skillList; }
    /// The monsters that appear when this one dies. None of them is null or lacks its style.
    [[nodiscard]] const auto& deadCall() const { return m_deadCall; }

    [[nodiscard]] cfg::battle::MonsterTag monsterTag() const { return row().MonsterTag; }
    [[nodiscard]] const cfg::battle::MonsterStyle& style() const { return deref(row().Type_Ref); }
    [[nodiscard]] int styleId() const { return style().Id; }
    [[nodiscard]] const std::string& name() const { return style().Name; }
    [[nodiscard]] cfg::battle::ZoneType zoneType() const { return style().MoveType; }
    [[nodiscard]] cfg::battle::MonsterType monsterType() const { return style().MonsterType; }
    [[nodiscard]] float scale() const { return tenThousandthsToFraction(style().Size); }
    [[nodiscard]] const auto& statusImmunity() const { return style().StatusImmunity; }
    /// Null where an id names no row.
    [[nodiscard]] const auto& skillEvents() const { return style().EventId_Ref; }

    static constexpr float kRangeWithoutSkills = 1000.0F;

    /// Set by the logic module for an enemy that skips its appearance and is walking already.
    bool isPreCreate = false;
    /// The shortest range of its skills, a little randomised so that enemies do not line up.
    float attackRange = kRangeWithoutSkills;
    // The rewards. An enemy with `deadCall` monsters hands all of them on.
    float exp = 0.0F;
    float coin = 0.0F;
    float gold = 0.0F;
    float deadCallTotalExp = 0.0F;
    float deadCallTotalCoin = 0.0F;
    float deadCallTotalGold = 0.0F;
    /// When it is due in its group's schedule, in seconds.
    float startTime = 0.0F;
    Vector3 appearPosition{};

private:
    [[nodiscard]] const cfg::battle::Monster& row() const { return deref(m_enemyConfig); }

    void handRewardsToDeadCall();
    void setScaledBases(const cfg::battle::MonsterAttrRatio* ratio);
    void setBases(int health, int attack);
    void setMinimums();
    void learnSkills();

    int m_groupId = 0;
    int m_waveId = 0;
    Ref<GroupData> m_groupData;
    int m_enemyId = 0;
    const cfg::battle::Monster* m_enemyConfig = nullptr;
    std::vector<Ref<SkillData>> m_skillList;
    std::vector<const cfg::battle::Monster*> m_deadCall;
    int m_blockDamageCount = 0;
};

} // namespace zel
