#pragma once

#include "zel/base/ordered_map.h"

namespace zel {

/// The kills of one unit. The logic module keeps these records for the length of a battle.
class AttributerKillData {
public:
    explicit AttributerKillData(int id) : attributerId(id) {}

    void addKill(int enemyStyleId) {
        ++killCount;
        ++killEnemyMap[enemyStyleId];
    }

    int attributerId;
    int killCount = 0;
    /// Kills by enemy style id.
    OrderedMap<int, int> killEnemyMap;
};

} // namespace zel
