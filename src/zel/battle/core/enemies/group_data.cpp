/*
 * Turns the config row of a monster group into a full list of timed spawns. `Create` takes a group
 * from the pool, and `Init` stores the row and the start time before it plans, because planning
 * reads both. `Clear` empties the group for its next use.
 */
#include "zel/battle/core/enemies/group_data.h"

#include "zel/base/format.h"

#include <algorithm>
#include <array>

namespace zel {

Ref<GroupData> GroupData::Create(std::shared_ptr<IWaveData> wave,
                                 const cfg::battle::MonsterGroup& row, float startTime) {
    const auto group = ReferencePool::acquire<GroupData>();
    group->Init(std::move(wave), row, startTime);
    return group;
}

void GroupData::Init(std::shared_ptr<IWaveData> wave, const cfg::battle::MonsterGroup& row,
                     float startTime) {
    m_waveData = std::move(wave);
    m_groupConfig = &row;
    m_startTime = startTime;
    planSpawns();
}

void GroupData::planSpawns() {
    // Counts are summed in 64 bits so that large ones do not overflow an int.
    std::int64_t monsters = 0;
    int passes = 0;
    for (const auto& [monsterId, count] : row().MonsterId) {
        monsters += count;
        passes = std::max(passes, count);
    }
    // Without a positive count there is nothing to spawn, and the shares below would divide by
    // zero.
    if (passes == 0) {
        return;
    }
    // Experience is cut to a whole number, so 100 among 3 monsters gives 33 each and 1 is lost.
    // Coin and gold keep their fractions.
    const int exp = truncateToInt(row().Exp / toFloat(monsters));
    const float coin = row().Silver / toFloat(monsters);
    const float gold = row().Gold / toFloat(monsters);
    for (int pass = 0; pass < passes; ++pass) {
        const float dueTime = m_startTime + monsterIntervalTime() * toFloat(pass);
        for (const auto& [monsterId, count] : row().MonsterId) {
            // Each pass takes one of every monster that still has some left: counts of 2 and 1
            // give both at the start and the first again one interval later.
            if (pass < count) {
                m_enemyDataList.push_back({this, monsterId, exp, coin, gold, dueTime});
            }
        }
    }
}

std::span<const int> GroupData::spawnAreaRange() const {
    // Static, because the returned span must outlive the call.
    static constexpr std::array kAllLanes{0, 11};
    if (row().SpawningArea.empty()) {
        return kAllLanes;
    }
    return row().SpawningArea;
}

std::string GroupData::ToString() const {
    std::string spawns;
    for (int index = 0; index < enemyCount(); ++index) {
        spawns += index > 0 ? "," : "";
        spawns += "\n            EnemySpawnData";
    }
    return formatText("groupId:{0}, startTime:{1}, isFinalGroup:{2}, enemyDataList:[{3}\n        ]",
                      groupId(), m_startTime, isFinalGroup, spawns);
}

void GroupData::Clear() {
    waveId = 0;
    m_waveData = nullptr;
    m_groupConfig = nullptr;
    m_startTime = 0.0F;
    isFinalGroup = false;
    // Each planned spawn holds a `Ref` back to this group, so emptying the list also drops those.
    m_enemyDataList.clear();
}

} // namespace zel
