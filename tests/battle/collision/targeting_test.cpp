/*
 * Checks how skills find their targets and what happens around a pick. Enemies are placed in a
 * test battle and filed in its grid; the entry points then search by range, ray, sector or whole
 * field for a living enemy that is not excluded, and selectors decide among the candidates. Other
 * cases cover overlap events, bounces off the area's edges, trigger records, shared counters and
 * steering by finger. Random picks are checked by collecting many tries, or by scripting, seeding
 * or restarting the dice.
 */
#include "zel/battle/affects/defence_util.h"
#include "zel/battle/collision/controllers/collide_controller.h"
#include "zel/battle/collision/grid/grid_collision_system.h"
#include "zel/battle/collision/targeting/default_pursuit_enemy_selector.h"
#include "zel/battle/collision/targeting/pursuit_enemy_node.h"
#include "zel/battle/collision/targeting/selection_plan_builder.h"
#include "zel/battle/collision/targeting/target_reducers.h"
#include "zel/battle/collision/targeting/target_selector_utils.h"
#include "zel/battle/core/enemies/enemy_data.h"
#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/battle/units/skills/base_skill.h"
#include "zel/platform/animation/animator.h"
#include "zel/platform/engine/random.h"
#include "zel/platform/graphics/cameras/camera_shake.h"
#include "zel/platform/graphics/particles/particle_system.h"
#include "zel/platform/ui/canvas.h"
#include "zel/presentation/cameras/adaptive_orthographic_camera.h"
#include "zel/presentation/listeners/touch_event_listener.h"
#include "zel/services/device/screen_mgr.h"

#include "support/idle_affect.h"
#include "support/test_battle.h"
#include "support/test_interface.h"

#include <gtest/gtest.h>

#include <set>

namespace zel {
namespace {

using cfg::battle::SkillSelectorType;
using enum SkillSelectorType;
using Selectors = std::vector<SkillSelectorType>;
using Enemy = Life<EnemyNode>;
using Enemies = std::vector<Enemy>;

constexpr Vector3 kOrigin{};
constexpr int kFullScreen = 1560;

// Monster ids. The lowest wins a tie.
constexpr int kGrunt = 1;
constexpr int kWeakling = 2;
constexpr int kElite = 3;
constexpr int kBoss = 4;

/// Enemies have bodies of 40 × 40 about their positions, and stand still: no frame is stepped.
class Targeting : public testing::Test {
protected:
    // Monsters 3 and 4 refer to the elite and boss styles declared here. Only the weakling has
    // less health than the rest, so LowestHealth prefers it.
    Targeting() {
        battle.addBasicRows();
        battle.enemyLook.size = {40, 40};
        battle.tables.style("id: 3, size: 10000, monsterType: Elite, MoveType: Ground")
            .style("id: 4, size: 10000, monsterType: Boss, MoveType: Ground")
            .monster("id: 1, type: 9001, attr: {MaxHealthPoint: 1000}")
            .monster("id: 2, type: 9001, attr: {MaxHealthPoint: 500}")
            .monster("id: 3, type: 3, attr: {MaxHealthPoint: 1000}")
            .monster("id: 4, type: 4, attr: {MaxHealthPoint: 1000}");
    }

    // No frame runs to refresh the grid, so it is updated by hand; without this the new enemy
    // would not be filed in any cell.
    Enemy spawn(int monsterId, float x, float z) {
        const Enemy enemy = battle.placeEnemy({x, z}, monsterId);
        battle.field.grid->Update(battle.field.getEnemyLimitRect());
        return enemy;
    }

    static Enemy pick(int range, const Selectors& selectors, const Enemies& excluded = {},
                      Vector3 origin = kOrigin) {
        return DefenceUtil::getEnemyAndAngle(range, origin, selectors, excluded)
            .enemy.as<EnemyNode>();
    }

    /// The index ids that many tries come up with.
    template <class Pick>
    static std::set<int> drawn(Pick pickOne) {
        std::set<int> indexIds;
        // Sixty tries make a gap very unlikely: one of five equally likely enemies stays undrawn
        // with a chance of 0.8^60, under two in a million. An id of 0 stands for a try that found
        // nobody.
        for (int attempt = 0; attempt < 60; ++attempt) {
            const Enemy enemy = pickOne();
            indexIds.insert(enemy ? enemy->getIndexId() : 0);
        }
        return indexIds;
    }

    static std::set<int> idsOf(const Enemies& enemies) {
        std::set<int> indexIds;
        for (const Enemy& enemy : enemies) {
            indexIds.insert(enemy->getIndexId());
        }
        return indexIds;
    }

    test::TestBattle battle;
};

// The first weakling is excluded and the grunt has more health, which leaves two weaklings with
// equal health; the reducer keeps the earlier candidate. The filter is given the address of the
// excluded set, so the set has to outlive it.
TEST_F(Targeting, APlanPicksTheFirstWeakestOfThoseThatEveryFilterPasses) {
    const Enemies enemies{spawn(kWeakling, 0, 50), spawn(kGrunt, 0, 100), spawn(kWeakling, 0, 150),
                          spawn(kWeakling, 0, 200)};
    const IndexIdSet excluded{enemies[0]->getIndexId()};
    const auto plan = SelectionPlanBuilder::BuildPlan(Selectors{LowestHealth});
    CompositeFilter filter(plan.at(0).Filter);
    filter.Add(std::make_shared<ActiveAndNotExcludedFilter>(&excluded));

    std::vector<PotentialEnemy> candidates;
    for (const Enemy& enemy : enemies) {
        if (filter.Pass(enemy.get())) {
            candidates.emplace_back().Enemy = enemy.get();
        }
    }
    EXPECT_EQ(plan.at(0).Reducer->Reduce(candidates, {}), enemies[2].get());
}

// BossTarget with Nearest prefers nearBoss, 566 away, to farBoss at 1200. When no boss is in reach
// the list still yields a target: the elite at 424 for range 500, the nearest for 400. Ranges
// include their limit and run to the enemy's position, not its body: 99 misses the enemy at 100,
// although its body starts at 80.
TEST_F(Targeting, EverySelectorPicksItsTarget) {
    spawn(kWeakling, 10, 10)->isDeath = true;
    spawn(kWeakling, 0, -700);
    const Enemy nearest = spawn(kWeakling, 0, 100);
    const Enemy grunt = spawn(kGrunt, -200, 0);
    const Enemy elite = spawn(kElite, 300, 300);
    const Enemy farBoss = spawn(kBoss, 0, 1200);
    const Enemy nearBoss = spawn(kBoss, -400, 400);

    const std::vector<std::tuple<int, Selectors, Enemies, Enemy>> cases{
        {kFullScreen, {Nearest}, {}, nearest},
        {kFullScreen, {Nearest}, {nearest}, grunt},
        {kFullScreen, {Random, Nearest}, {}, nearest},
        {kFullScreen, {Nearest, BossTarget}, {}, nearest},
        {kFullScreen, {LowestHealth}, {}, nearest},
        {kFullScreen, {LowestHealth, Elite}, {nearest}, elite},
        {kFullScreen, {BossTarget, Nearest}, {}, nearBoss},
        {kFullScreen, {BossTarget}, {nearBoss}, farBoss},
        {kFullScreen, {Elite, BossTarget}, {}, elite},
        {500, {BossTarget, Elite}, {}, elite},
        {400, {BossTarget, Nearest}, {}, nearest},
        {100, {LowestHealth}, {}, nearest},
        {99, {LowestHealth}, {}, nullptr},
        {500, {}, {}, grunt},
        {500, {FocusFire}, {}, grunt},
    };
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const auto& [range, selectors, excluded, expected] = cases[index];
        EXPECT_EQ(pick(range, selectors, excluded), expected) << "case " << index;
    }
    EXPECT_EQ(DefenceUtil::getNeerestEnemyPosition(kOrigin, IndexIdSet{}).angle, 90);
    ASSERT_EQ(battle.engine.messages(LogLevel::Warning).size(), 1);
    EXPECT_NE(battle.engine.log().back().message.find("Unsupported selector type: FocusFire"),
              std::string::npos);
}

// The search widens from the origin's cell ring by ring, so nearer cells win over shorter
// distances. twoRingsUp is 240 away, yet range 250 does not reach its ring while 300 does. Later
// the enemy in the origin's own cell, 160 away, beats one in the next cell only 40 away.
TEST_F(Targeting, TheNearestSearchGoesByRingsAndHasNoFallback) {
    const Enemy twoRingsUp = spawn(kGrunt, 100, 430);
    const Vector3 origin{100, 0, 190};
    EXPECT_FALSE(pick(250, {Nearest}, {}, origin));
    EXPECT_EQ(pick(300, {Nearest}, {}, origin), twoRingsUp);

    const Enemy inTheSameCell = spawn(kGrunt, 100, 30);
    spawn(kGrunt, 100, 230);
    EXPECT_EQ(pick(300, {Nearest}, {}, origin), inTheSameCell);
    EXPECT_EQ(DefenceUtil::getPosNeerEnemy(origin, Enemies{}), inTheSameCell);
}

// Three enemies within 200 are usable; a fourth is excluded and a fifth dead, so neither may be
// drawn. A boss request with no boss in range draws among the same three. The full screen adds
// both bosses, which makes five.
TEST_F(Targeting, RandomPicksCoverTheUsableEnemiesAndFollowTheSeed) {
    const Enemies near{spawn(kGrunt, 100, 100), spawn(kGrunt, -100, 100), spawn(kGrunt, 90, 90)};
    const Enemies bosses{spawn(kBoss, 0, 700), spawn(kBoss, 100, 700)};
    const Enemies excluded{spawn(kGrunt, 110, 110)};
    spawn(kGrunt, -110, 110)->isDeath = true;

    EXPECT_EQ(drawn([&] { return pick(200, {Random}, excluded); }), idsOf(near));
    EXPECT_EQ(drawn([&] { return pick(200, {BossTarget}, excluded); }), idsOf(near));
    EXPECT_EQ(drawn([&] { return pick(kFullScreen, {Random}, excluded); }).size(), 5);
    EXPECT_EQ(
        drawn([&] { return DefenceUtil::getRandomEnemyPosition(kOrigin, 200, excluded).enemy; }),
        idsOf(near));
    // A range of 0 means no limit, so bosses 700 away are found.
    EXPECT_EQ(drawn([&] { return DefenceUtil::getBossPosition(kOrigin, 0).enemy; }), idsOf(bosses));

    const std::uint64_t draws = zel::Random::drawCount();
    EXPECT_EQ(drawn([&] { return pick(kFullScreen, {BossTarget}); }), idsOf(bosses));
    EXPECT_EQ(zel::Random::drawCount(), draws) << "the reducer has dice of its own";
}

// Despite its name, rangeSqrt takes the squared range: 30² + 40² = 2500 still holds the near
// enemy, and 2499 does not. In full-screen mode the range is not consulted, so even 0 leaves both
// enemies to draw from.
TEST_F(Targeting, TheFullRandomGridPickKeepsToItsSquaredRange) {
    const Enemy near = spawn(kGrunt, 30, 40);
    spawn(kGrunt, 300, 400);
    GridCollisionSystem& grid = *battle.field.grid;
    const Vector3 origin{0, 0, 0};
    const auto squared =
        static_cast<std::int64_t>(math::sqrMagnitude(near->getBodyPosition() - origin));
    const auto pickWithin = [&](bool isFullScreen, std::int64_t rangeSqrt) {
        return [&grid, &origin, isFullScreen, rangeSqrt] {
            return Enemy(dynamic_cast<EnemyNode*>(grid.DetectRandomEnemyInRegionFast(
                {-1000, 0, -1000}, {1000, 0, 1000}, isFullScreen, rangeSqrt, origin, -1,
                IndexIdSet{}, nullptr, 3)));
        };
    };
    EXPECT_EQ(drawn(pickWithin(false, squared)), idsOf({near}));
    EXPECT_EQ(drawn(pickWithin(false, squared - 1)), std::set{0});
    EXPECT_EQ(drawn(pickWithin(true, 0)).size(), 2);
}

// The excluded id may come alone or as a set, and both forms must act alike. Every call has to
// pass over the nearer enemy and settle on the one at 200.
TEST_F(Targeting, ASingleExcludedIdIsSkippedByEveryEntry) {
    const Enemy nearest = spawn(kGrunt, 0, 100);
    const Enemy next = spawn(kGrunt, 0, 200);
    const int skipped = nearest->getIndexId();
    const Selectors byDistance{Nearest};
    const Ray north{kOrigin, {0, 0, 1}};
    const std::vector<std::pair<const char*, EnemyAndAngle>> picks{
        {"in range", DefenceUtil::getEnemyAndAngle(500, kOrigin, byDistance, skipped)},
        {"full screen", DefenceUtil::getEnemyAndAngleOnFullScreen(kOrigin, byDistance, skipped)},
        {"full screen by set",
         DefenceUtil::getEnemyAndAngleOnFullScreen(kOrigin, byDistance, IndexIdSet{skipped})},
        {"ray", DefenceUtil::getEnemyAndAngleByRay(north, 500, kOrigin, byDistance, skipped)},
        {"ray by set",
         DefenceUtil::getEnemyAndAngleByRay(north, 500, kOrigin, byDistance, IndexIdSet{skipped})},
    };
    for (const auto& [entry, pick] : picks) {
        EXPECT_EQ(pick.enemy.as<EnemyNode>(), next) << entry;
        EXPECT_EQ(pick.angle, 90) << entry;
    }
    // The returned set is shared and refilled by each call, so a reference kept from an earlier
    // call shows the latest id.
    const IndexIdSet& shared = TargetSelectorUtils::excludeOne(7);
    EXPECT_TRUE(shared.size() == 1 && shared.contains(7)) << "the last id only";
}

// Every pick builds a new plan, so two differing series show that the dice outlive a plan;
// restarting the engine sets them back. Picks are compared as positions in the array, because each
// series has enemies of its own.
TEST(SelectionPlanBuilder, ItsDiceRepeatFromRunToRun) {
    test::TestEngine engine;
    const auto draws = [] {
        std::array<EnemyNode, 8> enemies;
        std::vector<PotentialEnemy> candidates;
        for (EnemyNode& enemy : enemies) {
            candidates.push_back({&enemy});
        }
        std::vector<std::ptrdiff_t> picks(20);
        for (std::ptrdiff_t& pick : picks) {
            const auto plan = SelectionPlanBuilder::BuildPlan({});
            pick = static_cast<EnemyNode*>(plan.at(0).Reducer->Reduce(candidates, {})) -
                   enemies.data();
        }
        return picks;
    };
    const auto first = draws();
    EXPECT_NE(draws(), first);
    engine.restart();
    EXPECT_EQ(draws(), first);
}

// One array serves all series here, so the picked pointers can be compared directly. Without
// candidates the reducer returns null.
TEST(RandomReducer, ASeedGivesTheSamePicksEveryTime) {
    test::TestEngine engine;
    std::array<EnemyNode, 8> enemies;
    std::vector<PotentialEnemy> candidates;
    for (EnemyNode& enemy : enemies) {
        candidates.push_back({&enemy});
    }
    const auto picks = [&](std::optional<int> seed) {
        RandomReducer reducer(seed);
        std::vector<IEnemyNode*> picked;
        for (int draw = 0; draw < 20; ++draw) {
            picked.push_back(reducer.Reduce(candidates, {}));
        }
        return picked;
    };
    EXPECT_EQ(picks(7), picks(7));
    EXPECT_NE(picks(7), picks(8));
    EXPECT_EQ(RandomReducer(7).Reduce({}, {}), nullptr);
}

// The swaps run from the last slot down to slot 1, so four entries take three draws, and a list of
// one or none takes no draw.
TEST_F(Targeting, ShufflesSwapEachLastSlotWithADrawnOne) {
    // Every draw takes the first of its range: 0 1 2 3, then 3 1 2 0, 2 1 3 0 and 1 2 3 0.
    zel::Random::script(std::vector(3, 0.0F));
    EXPECT_EQ(TargetSelectorUtils::GetShuffledIndicesList(4), (std::vector{1, 2, 3, 0}));

    const std::uint64_t draws = zel::Random::drawCount();
    EXPECT_EQ(TargetSelectorUtils::GetShuffledIndicesList(1), std::vector{0});
    EXPECT_TRUE(TargetSelectorUtils::GetShuffledIndicesList(0).empty());
    EXPECT_EQ(zel::Random::drawCount(), draws) << "nothing is left to shuffle";

    const Enemies enemies{spawn(kGrunt, 0, 100), spawn(kGrunt, 0, 200)};
    enemies[1]->isDeath = true;
    const std::vector<int>& shuffled = TargetSelectorUtils::GetShuffledEnemyIndexIdList(enemies);
    EXPECT_EQ(std::set(shuffled.begin(), shuffled.end()), idsOf(enemies)) << "none is filtered";

    EXPECT_EQ(TargetSelectorUtils::excludeAll(enemies).size(), 2);
    TargetSelectorUtils::ClearCaches();
    EXPECT_TRUE(TargetSelectorUtils::CacheExcludeIdSet().empty());
}

// A ray or sector takes an enemy it holds and otherwise falls back to the ordinary pick. The ray
// along z crosses north's body, x -5 to 35, but range 399 is too short for its centre, 400.3 away.
// east lies 18.4° off the x axis: within the 30° either side of a 60° opening, outside the 10° of
// a 20° one.
TEST_F(Targeting, RaysAndSectorsPreferWhatTheyPointAt) {
    const Enemy nearest = spawn(kGrunt, -100, 0);
    const Enemy north = spawn(kGrunt, 15, 400);
    const Enemy east = spawn(kGrunt, 300, 100);
    const Selectors selectors{Nearest};
    const auto byRay = [&](Vector3 direction, int range) {
        return DefenceUtil::getEnemyAndAngleByRay({kOrigin, direction}, range, kOrigin, selectors)
            .enemy;
    };
    const auto bySector = [&](Vector3 direction, float opening) {
        return TargetSelectorUtils::SelectTargetEnemyBySector({kOrigin, direction}, 0, 0, 0,
                                                              opening, kOrigin, selectors, {}, true)
            .enemy;
    };
    EXPECT_EQ(byRay({0, 0, 1}, 5000), north);
    EXPECT_EQ(byRay({0, 0, 1}, 399), nearest);
    EXPECT_EQ(byRay({0, 0, -1}, 5000), nearest);
    EXPECT_EQ(bySector({0, 0, 1}, 30), north);
    EXPECT_EQ(bySector({0, 1, 0}, 60), east) << "without a direction it opens towards +x";
    EXPECT_EQ(bySector({1, 0, 0}, 340), nearest) << "340° acts as 20°, which holds nobody";
}

// first and second are equally near and equally weak, so the one spawned earlier wins both
// searches. A range of 0 again means no limit, and 200 still reaches second while 199 reaches
// nobody.
TEST_F(Targeting, PositionPickersWalkTheWholeField) {
    const Enemy first = spawn(kWeakling, 200, 0);
    const Enemy second = spawn(kWeakling, -200, 0);
    const Enemy justIn = spawn(kElite, 0, 800);
    spawn(kWeakling, 0, 0)->isDeath = true;

    EXPECT_EQ(DefenceUtil::getNeerestEnemyPosition(kOrigin, 0, {}).enemy, first);
    EXPECT_EQ(DefenceUtil::getNeerestEnemyPosition(kOrigin, 200, Enemies{first}).position,
              Vector3(-200, 0, 0));
    EXPECT_FALSE(DefenceUtil::getNeerestEnemyPosition(kOrigin, 199, {}).enemy);
    EXPECT_EQ(DefenceUtil::getLowestHealthEnemyPosition(kOrigin, 0).enemy, first);
    EXPECT_EQ(DefenceUtil::getElitePosition(kOrigin, 800).enemy, justIn);
    EXPECT_EQ(drawn([] { return DefenceUtil::getRandomEnemyPosition().enemy; }),
              idsOf({first, second}));
    // Several enemies come back from near to far, here 150 and then 250 away. Asking for nine when
    // two are usable simply gives two.
    EXPECT_EQ(DefenceUtil::getPosNeerEnemy({-50, 0, 0}, 2, {}), (Enemies{second, first}));
    EXPECT_EQ(DefenceUtil::getPosNeerEnemy(kOrigin, 9, Enemies{first}), (Enemies{second, justIn}));

    const Vector3 wall{0, 0, -600};
    // Range from the wall is measured along z alone. The elite is 800 + 600 = 1400 away. At 600
    // the weaklings are in reach, although the straight distance is 632, so the list moves on from
    // Elite to Random. Nearest yields nothing with the same enemies in reach.
    EXPECT_EQ(DefenceUtil::getEnemyInRangeOfWall(wall, 1400, Selectors{Elite, Random}), justIn);
    EXPECT_TRUE(DefenceUtil::getEnemyInRangeOfWall(wall, 600, Selectors{Elite, Random}));
    EXPECT_FALSE(DefenceUtil::getEnemyInRangeOfWall(wall, 600, Selectors{Nearest}));
    EXPECT_EQ(battle.engine.errors().size(), 2);
}

// No point of the enemy area lies within 1 of z 9000, so the search gives up and returns its last
// draw, which is out of range but inside the area. The scripted draws set x and then z: 0.5 is the
// middle of the width, 1.0 the far edge.
TEST_F(Targeting, RandomPositionsKeepToTheRangeOrGiveUp) {
    EXPECT_LE(math::magnitude(DefenceUtil::getRandomPosition(kOrigin, 100).position), 100);
    const Vector3 lastDrawn = DefenceUtil::getRandomPosition({0, 0, 9000}, 1).position;
    EXPECT_TRUE(battle.field.getEnemyLimitRect().contains({lastDrawn.x, lastDrawn.z}));

    zel::Random::script({0.5F, 1.0F});
    EXPECT_EQ(DefenceUtil::getRandomPosition().position, Vector3(0, 0, 768));
}

// Enter is not counted, so the first update leaves events at 0. The dying enemy stays among the
// current collisions but raises no Stay, and its Exit comes once the effect has moved away.
// GetCurrentCollisions brings the overlaps up to date by itself, with no UpdateCollisions in
// between.
TEST_F(Targeting, ADyingEnemyIsSilentUntilItIsOutOfReach) {
    const Enemy enemy = spawn(kGrunt, 0, 0);
    const auto effect = test::IdleAffect::createCollider(
        battle.field.getAffectLayerTransform(), CollideLayer::HeroSkill, {CollideConfig{}});
    int events = 0;
    effect->OnCollideStay.add([&](Attributer&) { ++events; });
    effect->OnCollideExit.add([&](Attributer*) { ++events; });
    effect->UpdateCollisions();

    enemy->isDeath = true;
    EXPECT_EQ(effect->GetCurrentCollisions().size(), 1);
    EXPECT_EQ(events, 0);
    effect->transform().position({300, 0, 0});
    EXPECT_EQ(effect->GetCurrentCollisions().size(), 0);
    EXPECT_EQ(events, 1);
}

// Nodes are reused, so a node's identity cannot tell one life from the next. The second life at
// the same spot must raise its own Enter. When the third appears 300 away, the second's overlap
// ends with an Exit that carries null, logged as "gone", since that life is over.
TEST_F(Targeting, AReusedNodeDoesNotInheritItsLastLifesOverlap) {
    Enemy enemy = spawn(kGrunt, 0, 0);
    const auto reuseAt = [&](float x) {
        const Ref<EnemyNode> node = enemy.ref();
        enemy->remove();
        enemy = spawn(kGrunt, x, 0);
        EXPECT_EQ(enemy.ref(), node);
    };
    const auto effect = test::IdleAffect::createCollider(
        battle.field.getAffectLayerTransform(), CollideLayer::HeroSkill, {CollideConfig{}});
    std::string events;
    effect->OnCollideEnter.add([&](Attributer&) { events += "enter "; });
    effect->OnCollideStay.add([&](Attributer&) { events += "stay "; });
    effect->OnCollideExit.add([&](Attributer* unit) { events += unit ? "exit " : "gone "; });
    effect->UpdateCollisions();
    reuseAt(0);
    effect->UpdateCollisions();
    effect->UpdateCollisions();
    EXPECT_EQ(events, "enter enter stay ");

    reuseAt(300);
    battle.setPaused(true);
    EXPECT_EQ(effect->GetCurrentCollisions().size(), 0);
    battle.setPaused(false);
    effect->UpdateCollisions();
    EXPECT_EQ(events, "enter enter stay gone ");
}

// The two points are opposite corners of a square from -100 to 100. The x edges turn an angle into
// 180 - angle and the z edges into 360 - angle: 30 gives 150, 120 gives 240. In a corner the first
// rule holds, so 45 gives 135. Results are not brought back into one turn: -420 gives 780.
TEST_F(Targeting, RaysBounceOffTheEdgesOfTheBattleArea) {
    battle.field.getEdgeReflexPoints()[0]->position({-100, 0, -100});
    battle.field.getEdgeReflexPoints()[1]->position({100, 0, 100});
    const std::vector<std::tuple<float, Vector3, float>> cases{
        {45, {100, 0, 100}, 135},        {30, {100, 0, 57.735F}, 150},
        {120, {-57.735F, 0, 100}, 240},  {210, {-100, 0, -57.735F}, -30},
        {300, {57.735F, 0, -100}, 60},   {-90, {0, 0, -100}, 450},
        {-420, {57.735F, 0, -100}, 780},
    };
    for (const auto& [angle, expected, bounced] : cases) {
        const Vector3 point = DefenceUtil::getReflexPosition(kOrigin, angle);
        EXPECT_LT(math::distance(point, expected), 0.001F) << angle;
        EXPECT_EQ(DefenceUtil::getReflexAngle(point, angle), bounced) << angle;
        EXPECT_FALSE(DefenceUtil::isOutOfBattleArea(point));
    }
    EXPECT_EQ(DefenceUtil::getReflexPosition({100, 0, 0}, 30), kOrigin) << "it leaves the area";
    EXPECT_TRUE(DefenceUtil::isOutOfBattleArea({0, 0, 100.5F}));
}

// Given an angle, the record names the last enemy of the list and shares the caller's list instead
// of copying it. Given a second position instead, it names nobody. A null list becomes an empty
// one, whereas the overload for a single enemy leaves the list null when there is none.
TEST_F(Targeting, TriggerRecordsNameTheirEnemy) {
    const Enemy first = spawn(kGrunt, 0, 0);
    const Enemy last = spawn(kGrunt, 50, 0);
    const auto affect = SceneObject::create()->addComponent<test::IdleAffect>();
    const Vector3 origin{1, 2, 3};
    const auto hits = std::make_shared<Enemies>(Enemies{first, last});

    const TriggerData ofList = DefenceUtil::getTriggerData(*affect, origin, 30.0F, hits);
    EXPECT_EQ(ofList.triggerEnemy, last);
    EXPECT_EQ(ofList.hitEnemyList, hits);
    EXPECT_EQ(std::pair(ofList.triggerPosition, ofList.triggerAngle), std::pair(origin, 30.0F));
    EXPECT_FALSE(DefenceUtil::getTriggerData(*affect, origin, origin, hits).triggerEnemy);
    EXPECT_EQ(
        deref(DefenceUtil::getTriggerData(*affect, origin, 0.0F, nullptr).hitEnemyList).size(), 0);

    EXPECT_EQ(deref(DefenceUtil::getTriggerData(*first, last).hitEnemyList), Enemies{last});
    EXPECT_EQ(DefenceUtil::getTriggerData(*first, nullptr).hitEnemyList, nullptr);
}

// The counter is raised before it is returned. The last id handed out is 2147483646, one below the
// int maximum, and the next is 1 again.
TEST(DefenceUtil, AffectIdsStartAgainBeforeOverflowing) {
    const test::TestEngine engine;
    EXPECT_EQ(DefenceUtil::getAffectIndexId(), 1);
    DefenceUtil::affectIndexId() = 2147483645;
    EXPECT_EQ(DefenceUtil::getAffectIndexId(), 2147483646);
    EXPECT_EQ(DefenceUtil::getAffectIndexId(), 1);
}

// While the battle is paused, a speed of -1 reaches the particle system as 0. The animator on the
// inactive object keeps its speed of 1.
TEST(DefenceUtil, SpeedReachesActiveDescendantsOnly) {
    const test::TestBattle battle;
    const auto root = SceneObject::create();
    const auto particles =
        SceneObject::create("", root->transform())->addComponent<ParticleSystem>();
    const auto hidden = SceneObject::create("", root->transform())->addComponent<Animator>();
    hidden->sceneObject().setActive(false);
    test::TestBattle::setPaused(true);

    DefenceUtil::setBattleSpeed(*root, -1);
    EXPECT_EQ(particles->main.simulationSpeed, 0);
    EXPECT_EQ(hidden->speed, 1);
}

// Cancelling first makes isShaking speak for the latest request alone. No time passes between
// calls, so a repeated type 2 is held back while type 12 may start. Type 1 was not asked for
// before, so its refusal comes from the vibration setting.
TEST(DefenceUtil, ShakesAreThrottledByType) {
    test::TestBattle battle;
    const auto camera = SceneObject::create()->addComponent<CameraShake>();
    const auto shakes = [&](int type) {
        camera->cancel();
        DefenceUtil::shakeDefenceScene(type);
        return camera->isShaking();
    };
    EXPECT_TRUE(shakes(2));
    EXPECT_FALSE(shakes(2));
    EXPECT_TRUE(shakes(12));
    EXPECT_FALSE(shakes(4));
    EXPECT_EQ(battle.engine.errors().size(), 1);
    battle.player.isVibrationOn = false;
    EXPECT_FALSE(shakes(1));
}

// Neither a drag right after touching down nor time alone starts pursuit; a drag event has to
// arrive after the hold.
TEST(PursuitEnemyNode, ALongPressSteersUntilTheFingerLifts) {
    test::TestBattle battle;
    test::addCanvas();
    ScreenMgr::screenSize({0, 0, 540, 960});
    ScreenMgr::canvasSize({0, 0, 1080, 1920});
    const auto camera = SceneObject::create()->addComponent<AdaptiveOrthographicCamera>();
    const auto area = SceneObject::create();
    area->addComponent<PursuitEnemyNode>();
    battle.engine.step();
    const auto listener = area->getComponent<TouchEventListener>();
    // The finger is 100 pixels right of the centre of a screen 540 wide. The canvas is twice as
    // wide, which makes the push position x 200.
    const PointerEventData finger{.position = {370, 480}};

    listener->OnPointerDown(finger);
    battle.engine.stepSeconds(0.25F);
    listener->OnPointerDown(finger);
    listener->OnDrag(finger);
    battle.engine.stepSeconds(0.25F);
    EXPECT_FALSE(PursuitEnemyNode::isPursuit());
    listener->OnDrag(finger);
    EXPECT_TRUE(PursuitEnemyNode::isPursuit());
    EXPECT_LT(
        math::distance(battle.hud.getCurPushPosition(), {200, 0, camera->getAdaptiveFixPos()}),
        0.001F);

    // OnPointerUp inverts the state, so it is tried from both values.
    PursuitEnemyNode::setPursuit(false);
    listener->OnPointerUp(finger);
    EXPECT_TRUE(PursuitEnemyNode::isPursuit());
    PursuitEnemyNode::setPursuit(true);
    listener->OnPointerUp(finger);
    EXPECT_FALSE(PursuitEnemyNode::isPursuit());
}

// Both enemies are √(300² + 700²) = 762 from the owner, so distance cannot decide between them and
// the pushed position does. One skill serves all the calls, which shows that each call replaces
// the earlier pick.
TEST_F(Targeting, ThePursuitPickFollowsTheFingerWithinRange) {
    struct IdleSkill : BaseSkill {
        using BaseSkill::BaseSkill;
        Routine runSkillAffect() override { co_return; }
    };
    const Enemy owner = spawn(kGrunt, 0, -700);
    const Enemy left = spawn(kGrunt, -300, 0);
    const Enemy right = spawn(kGrunt, 300, 0);
    const auto skill = std::make_shared<IdleSkill>(owner);
    const auto& row = battle.tables.set().TbSkill()[test::TestBattle::kBasicSkill];
    skill->activeSkill(battle.hero()->getSkillData(row, {}));

    for (const Enemy& aimedAt : {right, left}) {
        battle.hud.setCurPushPosition(aimedAt->getBodyPosition());
        DefaultPursuitEnemySelector().SelectEnemy(*skill);
        EXPECT_EQ(skill->enemyAndAngle.enemy, aimedAt);
        EXPECT_EQ(skill->pursuitEnemyAndAngle.enemy, aimedAt);
    }
    // With the owner this far off nobody is in range, and the picks left from the loop must be
    // emptied, not kept.
    owner->transform().position({0, 0, -5000});
    DefaultPursuitEnemySelector().SelectEnemy(*skill);
    EXPECT_FALSE(skill->enemyAndAngle.enemy);
    EXPECT_FALSE(skill->pursuitEnemyAndAngle.enemy);
}

} // namespace
} // namespace zel
