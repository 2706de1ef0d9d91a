/*
 * Keeps the state that all levels share and picks where enemies appear. A spawn takes one lane
 * from the bag of its range, refilling the bag first when it is empty, and turns that lane into an
 * x with a random offset. The accessors return references into one state object, so a change made
 * through them affects later draws.
 */
#include "zel/battle/core/enemies/level_data.h"

#include "zel/base/format.h"
#include "zel/base/numbers.h"
#include "zel/battle/core/bridge/battle_aot.h"
#include "zel/battle/core/bridge/enemy_random.h"
#include "zel/platform/engine/engine_local.h"

#include <algorithm>

namespace zel {
namespace {

// In canvas units.
constexpr int kLaneWidth = 85;
constexpr int kFirstLaneX = -510;
constexpr int kOffsetsInLane = 84;

constexpr int kMostShuffles = 10;
constexpr std::size_t kLeastEntriesToReshuffle = 4;

struct LevelState {
    OrderedMap<int, const cfg::battle::MonsterAttrRatio*> attrRatioMap;
    std::vector<Ref<EnemyData>> allEnemyList;
    ILevelData::LaneTables circleTableMap;
    ILevelData::LaneTables lastCircleTableMap;
};

EngineLocal<LevelState> level;

std::string keyOf(std::span<const int> range) {
    return formatText("{0}_{1}", checkedAt(range, 0), checkedAt(range, 1));
}

int takeRandomLane(std::vector<int>& lanes) {
    const int index = BattleAOT::EnemyRandom().Next(0, countOf(lanes));
    const int lane = checkedAt(lanes, index);
    lanes.erase(lanes.begin() + index);
    return lane;
}

void refillBag(const std::string& key, std::span<const int> range) {
    int shuffles = 0;
    do {
        level->circleTableMap.set(key, ILevelData::getCircleTable(range));
    } while (++shuffles < kMostShuffles && ILevelData::isNeedNewCircleTable(range));
    // Recorded only after the last shuffle, because the loop compares each new bag with the one
    // before it. This copy stays whole while lanes are taken from the other table.
    level->lastCircleTableMap.set(key, level->circleTableMap.at(key));
}

} // namespace

OrderedMap<int, const cfg::battle::MonsterAttrRatio*>& ILevelData::attrRatioMap() {
    return level->attrRatioMap;
}

std::vector<Ref<EnemyData>>& ILevelData::allEnemyList() {
    return level->allEnemyList;
}

ILevelData::LaneTables& ILevelData::circleTableMap() {
    return level->circleTableMap;
}

ILevelData::LaneTables& ILevelData::lastCircleTableMap() {
    return level->lastCircleTableMap;
}

void ILevelData::addEnemy(const Ref<EnemyData>& enemy) {
    allEnemyList().push_back(enemy);
}

void ILevelData::removeEnemy(const Ref<EnemyData>& enemy) {
    std::vector<Ref<EnemyData>>& enemies = allEnemyList();
    // Drops the first match only; a record that is not in the list is ignored.
    if (const auto found = std::ranges::find(enemies, enemy); found != enemies.end()) {
        enemies.erase(found);
    }
}

int ILevelData::getAppearPositionX(std::span<const int> range) {
    const std::string key = keyOf(range);
    // Must come before the refill: a range such as 5 to 4 would leave the bag empty, with no lane
    // to draw. `keyOf` has already checked that both entries exist.
    if (range[0] > range[1]) {
        throw ArgumentError(formatText("The spawn range {0} has no lanes.", key));
    }
    if (circleTableMap()[key].empty()) {
        refillBag(key, range);
    }
    const int lane = takeRandomLane(circleTableMap().at(key));
    const int offset = BattleAOT::EnemyRandom().Next(0, kOffsetsInLane);
    // With offsets from 0 to 83, lane 0 gives -510 to -427 and lane 11 gives 425 to 508.
    return wrappingAdd(wrappingMultiply(lane, kLaneWidth), wrappingAdd(offset, kFirstLaneX));
}

std::vector<int> ILevelData::getCircleTable(std::span<const int> range) {
    std::vector<int> lanes;
    // The counter has 64 bits so that the loop also ends for a range whose last lane is the
    // largest int.
    for (std::int64_t lane = checkedAt(range, 0); lane <= checkedAt(range, 1); ++lane) {
        lanes.push_back(static_cast<int>(lane));
    }
    std::vector<int> shuffled;
    shuffled.reserve(lanes.size());
    // Drawing without replacement puts each lane in the result once, at the cost of one random
    // draw per lane.
    while (!lanes.empty()) {
        shuffled.push_back(takeRandomLane(lanes));
    }
    return shuffled;
}

bool ILevelData::isNeedNewCircleTable(std::span<const int> range) {
    if (range.size() < kLeastEntriesToReshuffle) {
        return false;
    }
    const std::vector<int> fresh = circleTableMap().valueOr(keyOf(range));
    const std::vector<int> previous = lastCircleTableMap().valueOr(keyOf(range));
    return !fresh.empty() && !previous.empty() && fresh.front() == previous.back();
}

} // namespace zel
