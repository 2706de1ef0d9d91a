/*
 * Picks enemies and points at random, by distance or by health. The pickers that take an exclude
 * list build an `Eligibility` from it, then draw among known ids, take the first fit in shuffled
 * order, take the least measure, or rank by distance. The search by wall distance has tests of its
 * own, and points are drawn again until one fits. When nobody is found, the result is empty.
 * Candidate lists and the distance ranking are reused between calls.
 */
#include "zel/battle/affects/defence_util.h"
#include "zel/battle/collision/scratch_pool.h"
#include "zel/battle/collision/targeting/target_selector_utils.h"
#include "zel/battle/core/bridge/battle_aot.h"
#include "zel/battle/core/bridge/defence_layer.h"
#include "zel/battle/core/enemies/enemy_data.h"
#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/platform/engine/engine_local.h"
#include "zel/platform/engine/random.h"
#include "zel/services/log/log_util.h"

#include <algorithm>

namespace zel {
namespace {

using cfg::battle::SkillSelectorType;
using Enemies = std::vector<Life<EnemyNode>>;

// An enemy with this much health or more is not picked, even if it is the sole candidate.
constexpr float kHealthNeverPicked = 100'000'000.0F;

/// A range that covers one part in a thousand of the field is still met all but always.
constexpr int kMostPositionDraws = 10'000;

// Borrowers add to a list without clearing it, so it has to arrive empty.
EngineLocal<ScratchPool<Enemies>> enemyLists(ShutdownStage::Pools);
// Pairs sort by squared distance first and by index on a tie, so the earlier enemy wins.
EngineLocal<std::vector<std::pair<float, std::size_t>>> distancesAndIndexes;

/// Who may be picked: the living, not excluded, and within the range if that is above 0.
class Eligibility {
public:
    // Holds a reference to the set from `excludeAll`, so build it for one pick and do not store
    // it.
    explicit Eligibility(DefenceUtil::Excluded excludeList, Vector3 origin = {}, int range = 0)
        : m_excluded(TargetSelectorUtils::excludeAll(excludeList)),
          m_origin(origin),
          m_range(toFloat(range)) {}

    [[nodiscard]] bool admits(const IEnemyNode* enemy) const {
        // Null is tested first because the rest dereferences. A range of 5 admits squared
        // distances up to 25; one of 0 or below has to skip this, as squaring would turn -5 into
        // 25.
        return enemy != nullptr && enemy->isLiving() && !m_excluded.contains(enemy->getIndexId()) &&
               (m_range <= 0.0F || sqrDistanceTo(*enemy) <= m_range * m_range);
    }

    [[nodiscard]] float sqrDistanceTo(const IEnemyNode& enemy) const {
        return math::sqrMagnitude(enemy.getBodyPosition() - m_origin);
    }

private:
    const IndexIdSet& m_excluded;
    Vector3 m_origin;
    float m_range;
};

EnemyAndPosition withBodyPosition(const Life<EnemyNode>& enemy) {
    return enemy ? EnemyAndPosition{enemy, enemy->getBodyPosition()} : EnemyAndPosition{};
}

/// Random picks stay below this z, clear of where enemies come in.
float highestPickZ(const Rect& limits) {
    // The rectangle's y is the ground's z: a top of 50 gives 40.
    return 0.8F * limits.yMax();
}

Life<EnemyNode> drawFrom(const Enemies& enemies) {
    return enemies.empty() ? nullptr : checkedAt(enemies, Random::range(0, countOf(enemies)));
}

EnemyAndPosition drawAmong(const IndexIdSet& indexIds, const Eligibility& eligibility) {
    auto candidates = enemyLists->borrow();
    for (const int indexId : indexIds) {
        const auto enemy = BattleAOT::DefenceLayer().getEnemyByIndexId(indexId).as<EnemyNode>();
        // An id that leads to no enemy comes out as null and is turned away here.
        if (eligibility.admits(enemy.get())) {
            candidates->push_back(enemy);
        }
    }
    return withBodyPosition(drawFrom(*candidates));
}

/// The first of at most `mostTried` enemies, taken in shuffled order, that is wanted.
template <class IsWanted>
EnemyAndPosition firstShuffled(int mostTried, const Eligibility& eligibility, IsWanted isWanted) {
    IDefenceLayer& layer = BattleAOT::DefenceLayer();
    const std::vector<int>& ids =
        TargetSelectorUtils::GetShuffledEnemyIndexIdList(layer.getAllEnemy());
    // Skipped enemies use up tries too: with `mostTried` 3, a fit in fourth place is not found.
    // `min` keeps the span inside the list when more tries are allowed than there are ids.
    for (const int indexId : std::span(ids).first(std::min(mostTried, countOf(ids)))) {
        const Life<IEnemyNode> enemy = layer.getEnemyByIndexId(indexId);
        if (!eligibility.admits(enemy.get())) {
            continue;
        }
        if (const auto node = enemy.as<EnemyNode>(); node && isWanted(*node)) {
            return withBodyPosition(node);
        }
    }
    return {};
}

/// The first enemy with the least measure below the ceiling.
template <class Measure>
EnemyAndPosition leastOfAll(const Eligibility& eligibility, float ceiling, Measure measure) {
    Life<EnemyNode> best;
    for (const Life<EnemyNode>& enemy : BattleAOT::DefenceLayer().getAllEnemy()) {
        if (!eligibility.admits(enemy.get())) {
            continue;
        }
        // Strictly less, so of the values 7, 3 and 3 the second is kept, not the third.
        if (const float value = measure(*enemy); value < ceiling) {
            ceiling = value;
            best = enemy;
        }
    }
    return withBodyPosition(best);
}

bool suitsWallSelector(const EnemyNode& enemy, SkillSelectorType selector) {
    switch (selector) {
    case SkillSelectorType::Random:
        return true;
    case SkillSelectorType::Elite:
        return enemy.enemyData()->isElite();
    case SkillSelectorType::BossTarget:
        return enemy.enemyData()->isBoss();
    default:
        LogUtil::LogError("getEnemyInRangeOfWall error 预期外的筛选类型: {0}", selector);
        return false;
    }
}

template <class IsWanted>
EnemyAndPosition drawPosition(const Rect& limits, IsWanted isWanted) {
    Vector3 point{};
    for (int draw = 0; draw < kMostPositionDraws; ++draw) {
        point.x = Random::range(limits.xMin(), limits.xMax());
        point.z = Random::range(limits.yMin(), highestPickZ(limits));
        if (isWanted(point)) {
            break;
        }
    }
    return {.position = point};
}

} // namespace

EnemyAndPosition DefenceUtil::getRandomEnemyPosition(Vector3 position, int range,
                                                     Excluded excludeList) {
    const int count = BattleAOT::DefenceLayer().getAllEnmeyCount();
    if (count <= 0) {
        return {};
    }
    const float highestZ = highestPickZ(BattleAOT::DefenceLayer().getEnemyLimitRect());
    return firstShuffled(
        count, Eligibility(excludeList, position, range),
        [&](const EnemyNode& enemy) { return enemy.getBodyPosition().z <= highestZ; });
}

EnemyAndPosition DefenceUtil::getRandomEnemyPosition(Excluded excludeList) {
    const float highestZ = highestPickZ(BattleAOT::DefenceLayer().getEnemyLimitRect());
    // No range applies here, and the z limit is judged by the transform, not by the body as above.
    // The screen test runs last, just for enemies within that limit.
    return firstShuffled(
        std::numeric_limits<int>::max(), Eligibility(excludeList), [&](const EnemyNode& enemy) {
            return enemy.CachedTransform().position().z <= highestZ && enemy.isBodyPartInScreen();
        });
}

EnemyAndPosition DefenceUtil::getNeerestEnemyPosition(Vector3 position, int range,
                                                      Excluded excludeList) {
    const Eligibility eligibility(excludeList, position, range);
    // The ceiling starts at infinity so that distance alone decides; squares rank just as
    // distances do.
    return leastOfAll(eligibility, std::numeric_limits<float>::infinity(),
                      [&](const EnemyNode& enemy) { return eligibility.sqrDistanceTo(enemy); });
}

EnemyAndPosition DefenceUtil::getBossPosition(Vector3 position, int range, Excluded excludeList) {
    return drawAmong(BattleAOT::DefenceLayer().getBossIndexIds(),
                     Eligibility(excludeList, position, range));
}

EnemyAndPosition DefenceUtil::getElitePosition(Vector3 position, int range, Excluded excludeList) {
    return drawAmong(BattleAOT::DefenceLayer().getEliteIndexIds(),
                     Eligibility(excludeList, position, range));
}

EnemyAndPosition DefenceUtil::getLowestHealthEnemyPosition(Vector3 position, int range,
                                                           Excluded excludeList) {
    return leastOfAll(Eligibility(excludeList, position, range), kHealthNeverPicked,
                      [](const EnemyNode& enemy) { return enemy.getHp(); });
}

Enemies DefenceUtil::getPosNeerEnemy(Vector3 position, int count, Excluded excludeList) {
    const Eligibility eligibility(excludeList);
    const Enemies& enemies = BattleAOT::DefenceLayer().getAllEnemy();
    auto& ranked = *distancesAndIndexes;
    ranked.clear();
    for (std::size_t index = 0; index < enemies.size(); ++index) {
        if (eligibility.admits(enemies[index].get())) {
            // Measured to the attributer position, unlike the nearest picker with a range, which
            // goes by the body.
            const Vector3 offset = enemies[index]->getAttributerPosition() - position;
            ranked.emplace_back(math::sqrMagnitude(offset), index);
        }
    }
    // A negative count becomes 0 and one above the candidates becomes all of them: 5 asked of 3
    // gives 3.
    const auto cut = ranked.begin() + std::clamp(count, 0, countOf(ranked));
    // Orders the part before `cut` alone; what lies behind it is in no set order and is not read.
    std::ranges::partial_sort(ranked, cut);

    Enemies nearest(static_cast<std::size_t>(cut - ranked.begin()));
    std::transform(ranked.begin(), cut, nearest.begin(),
                   [&](const auto& entry) { return enemies[entry.second]; });
    return nearest;
}

Life<EnemyNode> DefenceUtil::getEnemyInRangeOfWall(Vector3 attributerPosition, float range,
                                                   SelectorList selectorTypes) {
    auto candidates = enemyLists->borrow();
    for (const SkillSelectorType selector : selectorTypes) {
        for (const Life<EnemyNode>& enemy : BattleAOT::DefenceLayer().getAllEnemy()) {
            // Distance counts along z alone, and 0 is a true limit here: it takes only enemies at
            // the very same z.
            if (enemy && enemy->isLiving() &&
                math::abs(enemy->getAttributerPosition().z - attributerPosition.z) <= range &&
                suitsWallSelector(*enemy, selector)) {
                candidates->push_back(enemy);
            }
        }
        // Stopping at the first find keeps enemies of different selectors from mixing in one draw.
        if (!candidates->empty()) {
            break;
        }
    }
    return drawFrom(*candidates);
}

EnemyAndPosition DefenceUtil::getRandomPosition(Vector3 position, int range) {
    // Distance is in space and the point has y 0, so from a position at height 3 a range of 5
    // reaches 4 along the ground. Only 0 lifts the limit.
    const float sqrRange = toFloat(range) * toFloat(range);
    return drawPosition(BattleAOT::DefenceLayer().getEnemyLimitRect(), [&](Vector3 point) {
        return range == 0 || math::sqrMagnitude(point - position) <= sqrRange;
    });
}

EnemyAndPosition DefenceUtil::getRandomPosition() {
    const Rect limits = BattleAOT::DefenceLayer().getEnemyLimitRect();
    return drawPosition(limits, [&](Vector3 point) { return limits.contains({point.x, 0.0F}); });
}

} // namespace zel
