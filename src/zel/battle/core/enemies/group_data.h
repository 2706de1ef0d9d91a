#pragma once

#include "zel/base/numbers.h"
#include "zel/battle/core/bridge/user_data.h"
#include "zel/battle/core/enemies/enemy_spawn_data.h"
#include "zel/battle/core/enemies/wave_data.h"
#include "zel/config/rows/monster_group.h"
#include "zel/platform/framework/reference_pool.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace zel {

/// One monster group of a wave, as a timed list of spawns. The kinds of monster take turns, pass by
/// pass, and every spawn carries the same share of the rewards. The logic module releases it.
class GroupData final : public IReference, public AUserData {
public:
    [[nodiscard]] static Ref<GroupData>
    Create(std::shared_ptr<IWaveData> wave, const cfg::battle::MonsterGroup& row, float startTime);
    void Init(std::shared_ptr<IWaveData> wave, const cfg::battle::MonsterGroup& row,
              float startTime);

    [[nodiscard]] const std::shared_ptr<IWaveData>& waveData() const { return m_waveData; }
    [[nodiscard]] const cfg::battle::MonsterGroup* groupConfig() const { return m_groupConfig; }
    /// When the first pass is due, in battle seconds.
    [[nodiscard]] float startTime() const { return m_startTime; }
    /// In the order in which they are due.
    [[nodiscard]] const std::vector<EnemySpawnData>& enemyDataList() const {
        return m_enemyDataList;
    }
    [[nodiscard]] int enemyCount() const { return countOf(m_enemyDataList); }

    [[nodiscard]] int groupId() const { return row().Id; }
    /// Seconds between two passes.
    [[nodiscard]] float monsterIntervalTime() const {
        return millisecondsToSeconds(row().MonsterTime);
    }
    /// The first and the last lane.
    [[nodiscard]] std::span<const int> spawnAreaRange() const;

    [[nodiscard]] std::string ToString() const;

    void Clear() override;

    // Kept for the logic module.
    int waveId = 0;
    bool isFinalGroup = false;

private:
    [[nodiscard]] const cfg::battle::MonsterGroup& row() const { return deref(m_groupConfig); }

    void planSpawns();

    std::shared_ptr<IWaveData> m_waveData;
    const cfg::battle::MonsterGroup* m_groupConfig = nullptr;
    float m_startTime = 0.0F;
    std::vector<EnemySpawnData> m_enemyDataList;
};

} // namespace zel
