#pragma once

#include "zel/base/ordered_map.h"
#include "zel/base/ref.h"
#include "zel/battle/core/fwd.h"
#include "zel/config/fwd.h"

#include <span>
#include <string>
#include <vector>

namespace zel {

/// The level that the logic module implements, and the state that all levels share. Only the module
/// empties that state between battles.
///
/// A spawn range is its first and its last lane. Each range has a shuffled bag of lanes, so that
/// enemies spread over all of them before one repeats. All draws are from `BattleAOT::EnemyRandom`.
class ILevelData {
public:
    /// Lanes by range key, such as "0_11".
    using LaneTables = OrderedMap<std::string, std::vector<int>>;

    virtual ~ILevelData() = default;

    [[nodiscard]] virtual const cfg::battle::MonsterAttrRatio*
    getMonsterAttrRatioConfig(int monsterId) const = 0;

    /// The level's scaling by monster id. The module fills it and owns the rows.
    [[nodiscard]] static OrderedMap<int, const cfg::battle::MonsterAttrRatio*>& attrRatioMap();
    /// Every enemy record that was initialised and not yet removed.
    [[nodiscard]] static std::vector<Ref<EnemyData>>& allEnemyList();
    /// The lanes that are left in each bag.
    [[nodiscard]] static LaneTables& circleTableMap();
    /// Each bag as it was when last filled.
    [[nodiscard]] static LaneTables& lastCircleTableMap();

    static void addEnemy(const Ref<EnemyData>& enemy);
    static void removeEnemy(const Ref<EnemyData>& enemy);

    /// Takes a lane from the range's bag and gives an x within it. Throws `ArgumentError` for a
    /// range without lanes.
    [[nodiscard]] static int getAppearPositionX(std::span<const int> range);

    /// The lanes of the range, shuffled.
    [[nodiscard]] static std::vector<int> getCircleTable(std::span<const int> range);

    /// Whether the freshly filled bag begins with the lane that ended the one before.
    /// Never for a range of fewer than four entries.
    [[nodiscard]] static bool isNeedNewCircleTable(std::span<const int> range);
};

} // namespace zel
