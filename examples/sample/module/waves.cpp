/*
 * Turns table rows into enemy groups and plays them in turn, on battle time. For each wave `run`
 * raises the event, waits while `sendIn` spawns the group, rests, and moves on.
 */
#include "sample/module/waves.h"

#include "zel/battle/core/clock/battle_time.h"
#include "zel/battle/core/enemies/enemy_data.h"
#include "zel/battle/core/enemies/group_data.h"

#include "sample/battle/sample_battle.h"

namespace zel::sample {
namespace {

constexpr float kRestSeconds = 2.0F;

class Wave final : public IWaveData {
public:
    explicit Wave(int id) : m_id(id) {}
    [[nodiscard]] int GetWaveId() const override { return m_id; }

private:
    int m_id;
};

Routine sendIn(SampleBattle& battle, Ref<GroupData> group) {
    const float start = BattleTime::time();
    for (const EnemySpawnData& spawn : group->enemyDataList()) {
        // Counted from the group's start, so that delays do not add up: an enemy due at 2.0 waits
        // 0.4 when 1.6 has passed.
        co_await BattleTime::waitForSeconds(start + spawn.StartTime - BattleTime::time());
        if (const Ref<EnemyData> enemy = EnemyData::Create(spawn)) {
            enemy->activeAttributer();
            battle.spawnEnemy(*enemy, enemy->appearPosition);
        }
    }
}

} // namespace

Waves::Waves(std::span<const cfg::battle::MonsterGroup> rows) {
    for (const cfg::battle::MonsterGroup& row : rows) {
        m_groups.push_back(GroupData::Create(std::make_shared<Wave>(row.Id), row, 0.0F));
    }
}

Waves::~Waves() {
    for (const Ref<GroupData>& group : m_groups) {
        ReferencePool::release(*group);
    }
}

Routine Waves::run(SampleBattle& battle) {
    // An empty table ends the routine at once and keeps the modulo from dividing by zero. With
    // three groups, the fourth wave is the first group again.
    for (int sent = 0; !m_groups.empty(); ++sent) {
        onWave(sent + 1);
        co_await sendIn(battle, m_groups[sent % m_groups.size()]);
        co_await BattleTime::waitForSeconds(kRestSeconds);
    }
}

} // namespace zel::sample
