/*
 * Checks which units an effect's collider overlaps, and which enter, stay and exit events it
 * raises as that changes. A fixture owns a test battle, places units and effects in it, and
 * gathers the events as text in one shared log. Units are found through the battle's grid, so the
 * grid must be updated after units are added or moved and before an effect is polled. The later
 * tests read colliders from JSON templates and count handlers instead.
 */
#include "zel/battle/collision/grid/grid_collision_system.h"
#include "zel/battle/collision/shapes/placed_shape.h"
#include "zel/platform/engine/random.h"

#include "support/idle_affect.h"
#include "support/memory_resources.h"
#include "support/plain_unit.h"
#include "support/test_battle.h"

#include <gtest/gtest.h>

#include <set>

namespace zel {
namespace {

using test::PlainUnit;
using test::rectangle;
using Log = std::vector<std::string>;

// Wide enough to reach the units the tests place at (20, 20), about 28 from the origin, and at
// (30, 30), about 42 away.
const CollideConfig kCircle{.type = CollideType::Circle, .radius = 50};

Vector2 randomPair(float min, float max) {
    const float x = Random::range(min, max);
    return {x, Random::range(min, max)};
}

class Collisions : public testing::Test {
protected:
    // The unit carries one 20 by 20 rectangle; tests that need other shapes overwrite the
    // collider's configs before the next grid update.
    Ref<PlainUnit> addUnit(const char* name, Vector2 position,
                           CollideLayer layer = CollideLayer::EnemyGround) {
        const auto unit = PlainUnit::create(layer, worldOf(position), {rectangle({20, 20})});
        unit->sceneObject().name(name);
        return unit;
    }

    /// At the origin, and writing its events to `events`.
    Ref<CollideController> addEffect(std::vector<CollideConfig> shapes,
                                     CollideLayer layer = CollideLayer::HeroSkill) {
        // The handlers capture the fixture, and each effect gets one per event, added before any
        // that a test adds, so the log line is written before a test's own handler acts.
        const auto collider = test::IdleAffect::createCollider(
            battle.field.getAffectLayerTransform(), layer, std::move(shapes));
        collider->OnCollideEnter.add([this](Attributer& unit) { note("enter", &unit); });
        collider->OnCollideStay.add([this](Attributer& unit) { note("stay", &unit); });
        collider->OnCollideExit.add([this](Attributer* unit) { note("exit", unit); });
        return collider;
    }

    // An exit may arrive with a null unit, when the one that was overlapped is gone by then; it is
    // logged as "nobody".
    void note(const std::string& event, const Attributer* unit) {
        events.push_back(event + " " + (unit != nullptr ? unit->name() : "nobody"));
    }

    void rebuild() { battle.field.grid->Update(battle.field.getEnemyLimitRect()); }

    // Taking the log leaves it empty, so the result holds just the events since it was last taken.
    Log poll(const Ref<CollideController>& effect) {
        rebuild();
        effect->UpdateCollisions();
        return std::exchange(events, {});
    }

    // Declared before the battle and so destroyed after it: a handler that runs during the
    // battle's teardown still has a log to write to.
    Log events;
    test::TestBattle battle;
};

TEST_F(Collisions, TheGridMissesNothingThatTheExactTestsHit) {
    std::vector<Ref<PlainUnit>> units;
    for (int index = 0; index < 150; ++index) {
        std::vector<CollideConfig> shapes;
        // Units get one, two or three shapes in turn, with offsets that can put a shape well away
        // from its unit's position.
        for (int shape = 0; shape <= index % 3; ++shape) {
            const Vector2 size = randomPair(2, 120);
            shapes.push_back(rectangle(size, randomPair(-100, 100)));
        }
        units.push_back(
            PlainUnit::create(CollideLayer::Enemy, worldOf(randomPair(-380, 380)), shapes));
    }
    const auto effect = addEffect({CollideConfig{}});
    CollideConfig& shape = effect->collideConfigs.front();

    for (const CollideType type : enumValues<CollideType>()) {
        std::size_t hitCount = 0;
        for (int round = 0; round < 40; ++round) {
            // Cells go from 30 by 200 in round 0 to 303 by 44 in round 39, so the result must not
            // depend on how shapes and cells compare in size.
            battle.field.grid->SetGridCellSize(30 + round * 7, 200 - round * 4);
            rebuild();
            shape.type = type;
            shape.offset = randomPair(-150, 150);
            shape.size = randomPair(5, 400);
            shape.radius = shape.length = Random::range(5.0F, 400.0F);
            shape.sectorAngle = Random::range(5.0F, 360.0F);
            const float heading = Random::range(0.0F, 359.0F);
            effect->transform().position(worldOf(randomPair(-500, 500)));
            effect->transform().localEulerAngles({0, 0, heading});

            // Multisets make a unit that is reported twice fail the comparison, as a missing one
            // does.
            std::multiset<int> expected;
            // The exact test gets the same position and heading as the effect's transform;
            // changing one without the other would make the two sides disagree.
            const PlacedShape placed(shape, effect->getPosition(), heading);
            for (const Ref<PlainUnit>& unit : units) {
                if (placed.hits(unit->transform().position(), unit->collider->collideConfigs)) {
                    expected.insert(unit->indexId());
                }
            }
            std::multiset<int> found;
            for (const Life<Attributer>& unit : effect->GetCurrentCollisions()) {
                found.insert(unit->indexId());
            }
            ASSERT_EQ(found, expected) << enumName(type) << " in round " << round;
            hitCount += found.size();
        }
        // Two empty sets also compare equal, so each type has to score some real hits for its
        // rounds to prove anything.
        EXPECT_GT(hitCount, 10) << enumName(type);
    }
}

TEST_F(Collisions, AUnitGetsOneEventAnUpdateWhateverTheShapes) {
    const auto unit = addUnit("a", {0, 0});
    // The first rectangle lies 90 away, beyond the radius of 50, while the other two each touch
    // both circles. Those four touching pairs must still give a single event.
    unit->collider->collideConfigs = {rectangle({20, 20}, {90, 0}), rectangle({20, 20}),
                                      rectangle({20, 20}, {10, 0})};
    const auto effect = addEffect({kCircle, kCircle, {.offset = {300, 300}}});
    EXPECT_EQ(poll(effect), Log{"enter a"});
    EXPECT_EQ(poll(effect), Log{"stay a"});
    EXPECT_EQ(poll(effect), Log{"stay a"});

    // This takes the unit out of reach, but while the battle is paused the overlap stays and no
    // exit is raised. The exit comes with the first update after the pause.
    unit->transform().position({0, 0, 100});
    battle.setPaused(true);
    EXPECT_EQ(poll(effect), Log{});
    EXPECT_EQ(effect->GetCurrentCollisions().size(), 1);
    battle.setPaused(false);
    EXPECT_EQ(poll(effect), Log{"exit a"});
    EXPECT_EQ(poll(effect), Log{});
}

TEST_F(Collisions, AFastPointHitsAThinUnitOnce) {
    addUnit("thin", {0, 250})->collider->collideConfigs = {rectangle({60, 2})};
    const auto bullet = addEffect({CollideConfig{}});
    rebuild();
    for (int frame = 0; frame < 3; ++frame) {
        const Vector3 before = bullet->getPosition();
        // The first step goes from 0 to 450 and passes the unit at 250 without stopping on it, so
        // only the path from the earlier position can find it. The second step, 450 to 900, brings
        // the exit, and the third brings nothing.
        bullet->transform().position(before + Vector3(0, 0, 450));
        bullet->UpdateCollisions(true, before);
    }
    EXPECT_EQ(events, (Log{"enter thin", "exit thin"}));
}

TEST_F(Collisions, LayersDecideWhoIsHit) {
    addUnit("ground", {20, 20});
    addUnit("sky", {20, 20}, CollideLayer::EnemySky);
    addUnit("hero", {20, 20}, CollideLayer::HeroGround);
    EXPECT_EQ(poll(addEffect({kCircle}, CollideLayer::HeroSkySkill)), Log{"enter sky"});

    const auto enemyEffect = addEffect({kCircle}, CollideLayer::EnemySkill);
    enemyEffect->SetExtraCollideLayer(CollideLayer::EnemyGround);
    // The unit on the effect's own target layer comes before the one on the extra layer, although
    // the ground unit was added first.
    EXPECT_EQ(poll(enemyEffect), (Log{"enter hero", "enter ground"}));
    EXPECT_THROW(poll(addEffect({kCircle}, CollideLayer::Hero)), KeyNotFoundError);
}

TEST_F(Collisions, OverlapsOutliveTheirUnits) {
    const auto destroyed = addUnit("a", {20, 20});
    const auto pooled = addUnit("b", {20, 20});
    addUnit("c", {20, 20});
    const auto ending = addEffect({kCircle});
    const auto lasting = addEffect({kCircle});
    poll(ending);
    poll(lasting);
    destroyed->sceneObject().destroy();
    pooled->collider->attributer(nullptr);
    battle.engine.step();

    // Called outside a poll, so the test takes the log itself. The overlaps are dropped as well,
    // which is why the next poll enters c afresh instead of staying.
    ending->EndCollisions();
    EXPECT_EQ(std::exchange(events, {}), (Log{"exit nobody", "exit c"}));
    EXPECT_EQ(poll(ending), Log{"enter c"});
    // The other effect keeps its own overlaps, so it still reports both lost units, after the stay
    // of the one that remains.
    EXPECT_EQ(poll(lasting), (Log{"stay c", "exit nobody", "exit nobody"}));
}

TEST_F(Collisions, AHandlerMayEndItsEffectAndQueryAnother) {
    addUnit("a", {20, 20});
    addUnit("b", {30, 30});
    const auto bullet = addEffect({kCircle});
    const auto blast = addEffect({kCircle});
    // Kept in a variable because the same delegate is needed again to remove it. It queries an
    // effect that was never polled, from inside another effect's update.
    const CollideEnterDelegate explode = [&](Attributer&) {
        bullet->EndCollisions();
        EXPECT_EQ(blast->GetCurrentCollisions().size(), 2);
    };
    bullet->OnCollideEnter.add(explode);
    // Ending the effect during "enter a" raises "exit a" at once, and the update then carries on
    // to enter both units.
    EXPECT_EQ(poll(bullet), (Log{"enter a", "exit a", "enter a", "enter b"}));

    bullet->OnCollideEnter.remove(explode);
    EXPECT_EQ(poll(bullet), (Log{"enter a", "enter b"}))
        << "its next flight starts with no overlap";

    // Both units overlap by now, but destroying the effect in the first stay event stops the
    // update before b gets its own.
    bullet->OnCollideStay.add([&](Attributer&) { bullet->sceneObject().destroyImmediate(); });
    EXPECT_EQ(poll(bullet), Log{"stay a"});
}

TEST_F(Collisions, ATemplateGivesTheShapes) {
    const auto object = test::instantiate(R"({"layer": 14, "components": [
        {"type": "CollideController", "collideConfigs": [
            {"type": "Sector", "offset": [1, 2], "radius": 30, "o_radius": 40}]}]})");
    const auto collider = object->getComponent<CollideController>();
    EXPECT_EQ(collider->CurrentLayer(), CollideLayer::HeroSkill);
    ASSERT_EQ(collider->collideConfigs.size(), 1);
    EXPECT_EQ(collider->collideConfigs[0].type, CollideType::Sector);
    EXPECT_EQ(collider->collideConfigs[0].o_radius, 40);
}

TEST_F(Collisions, AuthoredShapesBecomeABoxThenACircle) {
    const auto object = test::instantiate(R"({"components": [
        {"type": "CircleCollider2D", "offset": [3, 4], "radius": 5},
        {"type": "BoxCollider2D", "offset": [1, 2], "size": [6, 8]},
        {"type": "CollideController"}]})");
    const auto collider = object->getComponent<CollideController>();
    // The template lists the circle first, yet the box must come out at index 0.
    collider->InitCollideConfigs();
    ASSERT_EQ(collider->collideConfigs.size(), 2);
    const CollideConfig& box = collider->collideConfigs[0];
    const CollideConfig& circle = collider->collideConfigs[1];
    EXPECT_EQ(std::tuple(box.type, box.offset, box.size),
              std::tuple(CollideType::Rectangle, Vector2(1, 2), Vector2(6, 8)));
    EXPECT_EQ(std::tuple(circle.type, circle.offset, circle.radius),
              std::tuple(CollideType::Circle, Vector2(3, 4), 5.0F));
}

TEST_F(Collisions, HandlerCountsShowOnlyWhenThereAreAny) {
    const auto effect = addEffect({kCircle});
    effect->OnCollideEnter.add([](Attributer&) {});
    const auto counts = [&] {
        return std::tuple(effect->CollideEnterCount(), effect->CollideStayCount(),
                          effect->CollideExitCount());
    };
    using Count = std::optional<std::string>;
    // One handler per event comes from the fixture, and the extra enter handler makes that count
    // two. With none left, the count is an empty optional and not "0".
    EXPECT_EQ(counts(), std::tuple(Count("2"), Count("1"), Count("1")));
    effect->OnCollideStay.clear();
    EXPECT_EQ(counts(), std::tuple(Count("2"), Count(), Count("1")));
}

} // namespace
} // namespace zel
