/*
 * Fires bullets, strikes, throws and traps at enemies placed on the field, then checks the damage,
 * the reported moments, the flight and the return to the pool. A bullet test arms a record, builds
 * a config with shot(), shoots it and steps the battle, mostly comparing losses in the order in
 * which the enemies were placed. Bullets are pooled, so several tests reuse one on purpose to show
 * that nothing of an earlier flight leaks into the next. The later tests use the plain fixture and
 * cast their affects from configs of their own.
 */
#include "zel/battle/affects/bullets/affect_bullet.h"
#include "zel/battle/affects/strikes/affect_single.h"
#include "zel/battle/affects/strikes/affect_suicide.h"
#include "zel/battle/affects/throws/affect_throw.h"
#include "zel/battle/affects/throws/affect_throw_physics.h"
#include "zel/battle/affects/traps/affect_trap.h"
#include "zel/battle/core/effects/affect_data.h"
#include "zel/battle/core/effects/bullet_data.h"
#include "zel/battle/core/effects/call_data.h"
#include "zel/platform/engine/random.h"
#include "zel/presentation/digits/gpu_floating_digits_anim.h"

#include "affect_fixture.h"

namespace zel::test {
namespace {

using Enemies = std::vector<Life<EnemyNode>>;

/// Opens the steering that only a derived kind may set.
struct Steered : AffectBullet {
    using AffectBullet::deltaAngle, AffectBullet::deltaAngleAdd, AffectBullet::deltaAngleMax;
    using AffectBullet::deltaSpeed;
    using AffectBullet::isTwist, AffectBullet::twistAngle, AffectBullet::twistAxisAngle;
};

// The record is shared by the helpers: armBullet() fills it and shot() builds configs from it, so
// a test must arm before it shoots.
class Bullets : public AffectFixture {
protected:
    /// It deals 100, at 1000 units a second.
    void armBullet(std::string_view attributes = "Radius: 0", const Moments& moments = {}) {
        // The extra attributes come last inside the braces. The default is a harmless entry that
        // keeps the list well formed when a test has nothing to add.
        record = arm<BulletData>(
            {AffectType::Bullet,
             formatText("attr: {{Damage: 10000, MoveSpeed: 1000, {0}}}", attributes), moments});
        addAffectTemplate(record->prefabPath(), "AffectBullet");
    }

    void armSteeredBullet() {
        armBullet();
        // The same path is registered again without a component name, because these tests place a
        // Steered and not a plain AffectBullet.
        addAffectTemplate(record->prefabPath(), "");
    }

    std::vector<float> nextHeadings(const AffectBullet& bullet, int frames) {
        std::vector<float> headings;
        for (int frame = 0; frame < frames; ++frame) {
            // The step comes first, so the first heading is the one after a whole frame and not
            // the starting angle.
            battle.engine.step();
            headings.push_back(bullet.transform().localEulerAngles().z);
        }
        return headings;
    }

    [[nodiscard]] std::shared_ptr<BulletConfig> shot(Vector2 from = {0.0F, -500.0F},
                                                     float angle = 90.0F) const {
        auto config = std::make_shared<BulletConfig>(record);
        // Positions on the field are flat: the second coordinate of the 2D point becomes z and the
        // height stays 0. With the default angle of 90 a bullet therefore flies towards greater z.
        config->originPosition = {from.x, 0.0F, from.y};
        config->originAngle = angle;
        return config;
    }

    Ref<AffectBullet> shoot(const std::shared_ptr<BulletConfig>& config) {
        return place<AffectBullet>(config);
    }

    Enemies placeEnemies(std::initializer_list<Vector2> positions) {
        Enemies enemies;
        for (const Vector2 position : positions) {
            enemies.push_back(battle.placeEnemy(position));
        }
        return enemies;
    }

    [[nodiscard]] static std::vector<int> losses(const Enemies& enemies) {
        std::vector<int> lost;
        for (const Life<EnemyNode>& enemy : enemies) {
            lost.push_back(healthLost(enemy));
        }
        return lost;
    }

    [[nodiscard]] std::vector<Ref<AffectBullet>> inFlight() {
        // Children that a bullet splits off are found too, since the search covers the whole layer
        // on which affects are placed.
        return battle.field.getAffectLayerTransform()
            ->sceneObject()
            .getComponentsInChildren<AffectBullet>();
    }

    Ref<BulletData> record;
};

TEST_F(Bullets, OnePiercesWithItsDecayAndReportsTheHealthThatItTook) {
    using enum Moment;
    // Passing through two enemies means hitting three. The decay of a quarter applies once and
    // does not compound: 100, 75, 75, for the 250 credited to the owner.
    armBullet("ThroughNum: 2, ThroughDecay: 2500",
              {AffectStart, EveryTargetFirst, AffectHit, TargetFirstHit, AffectEnd, CauseDamage,
               AffectSettlement});
    const Enemies column = placeEnemies({{0, -300}, {0, -100}, {0, 100}, {0, 300}});
    shoot(shot());
    wait(2.0F);

    EXPECT_EQ(losses(column), (std::vector{100, 75, 75, 0}));
    EXPECT_EQ(battle.state.damageByAttributerId.valueOr(owner->attributerId()), 250);
    // TargetFirstHit comes once for the flight, and the other two hit moments for each enemy.
    // CauseDamage and AffectSettlement were also asked for, but the exact list shows that this
    // bullet does not report them.
    EXPECT_EQ(reportedMoments(),
              (Moments{AffectStart, EveryTargetFirst, AffectHit, TargetFirstHit, EveryTargetFirst,
                       AffectHit, EveryTargetFirst, AffectHit, AffectEnd}));
    EXPECT_EQ(reports[2].data.originPosition, Vector3(0.0F, 0.0F, -500.0F));
    EXPECT_TRUE(inFlight().empty());
}

TEST_F(Bullets, AnEdgeBouncesItAndLetsItHitTheSameEnemyAgain) {
    armBullet("ThroughNum: 5, EdgeRebound: 1, ThroughDecay: 2500, EdgeReboundDecay: 5000",
              {Moment::EveryTargetFirst});
    const Enemies enemies = placeEnemies({{300, 0}, {100, 0}});
    const auto config = shot({0.0F, 0.0F}, 0.0F);
    // The nearer enemy is excluded at first, so the bullet passes it at x = 100 and hits the one
    // at 300. The bounce lifts the exclusion as well as the memory of enemies already hit.
    config->excludeEnemyList->push_back(enemies[1]);
    const Ref<AffectBullet> bullet = shoot(config);
    wait(3.0F);

    // After the bounce both decays are added, 1 - 0.25 - 0.5, which leaves 25 per hit; multiplied
    // they would leave 37. The far enemy loses 100 + 25 and the near one 25.
    EXPECT_EQ(losses(enemies), (std::vector{125, 25}));
    // Three hits, but just the one before the bounce reports a first target.
    EXPECT_EQ(reports.size(), 1U);
    EXPECT_EQ(bullet->curAngle, 180.0F);
    EXPECT_TRUE(isPooled(bullet));
}

TEST_F(Bullets, ItBouncesOnlyFromInsideAndTwiceInACorner) {
    armBullet("EdgeRebound: 1");
    // This one starts beyond the lower edge and flies inwards, so crossing the edge must not count
    // as a bounce or use up its rebound.
    const Ref<AffectBullet> fromOutside = shoot(shot({0.0F, -1040.0F}));
    // In the corner it turns off both sides although EdgeRebound is 1. Two reflections reverse the
    // flight: 45 + 180 = 225.
    const Ref<AffectBullet> intoCorner = shoot(shot({440.0F, 860.0F}, 45.0F));
    wait(0.5F);
    EXPECT_EQ(fromOutside->edgeReflexCount, 0);
    EXPECT_EQ(intoCorner->edgeReflexCount, 2);
    EXPECT_EQ(intoCorner->curAngle, 225.0F);
}

TEST_F(Bullets, ItReboundsToTheNearestEnemyThatItHasNotHit) {
    armBullet("HitRebound: 2");
    // From the first enemy the nearest other is at (200, -300). From there the first is nearest
    // again but already hit, so the bullet goes on to (200, 0). Two rebounds are then spent and
    // the last enemy stays unhurt.
    const Enemies enemies = placeEnemies({{0, -300}, {200, -300}, {200, 0}, {-400, 300}});
    const auto config = shot();
    // A config may come without an exclusion list, and the bullet still has to remember whom it
    // has hit.
    config->excludeEnemyList = nullptr;
    shoot(config);
    wait(2.0F);
    EXPECT_EQ(losses(enemies), (std::vector{100, 100, 100, 0}));
    EXPECT_TRUE(inFlight().empty());
}

TEST_F(Bullets, ItSplitsIntoAFanOfWeakerChildren) {
    armBullet("SplitNum: 2, SplitAngle: 25, SplitDecay: 5000", {Moment::AffectHit});
    std::string childPath = record->prefabPath();
    // Children have a template of their own, named by putting "_split" in front of the file
    // extension.
    addAffectTemplate(childPath.insert(childPath.rfind('.'), "_split"), "AffectBullet");
    const Enemies enemies = placeEnemies({{0, -300}, {70, 0}, {-75, 0}});
    shoot(shot());
    // Stops on the frame of the hit, while the parent is still on the layer. That is why three
    // bullets are counted below.
    ASSERT_TRUE(battle.engine.stepUntil([&] { return healthLost(enemies[0]) > 0; }));

    const auto bullets = inFlight();
    ASSERT_EQ(bullets.size(), 3U);
    // The fan is centred on the parent's 90 degrees. Half of 25 to one side is 77.5, rounded to
    // 78, and the next child lies 25 further, at 103.
    EXPECT_EQ(bullets[1]->curAngle, 78.0F);
    EXPECT_EQ(bullets[2]->curAngle, 103.0F);
    // A child must return to the pool of its own template, or later shots would get the wrong kind
    // of object.
    EXPECT_EQ(bullets[2]->recoveryPrefabPath(), childPath);
    wait(2.0F);
    EXPECT_EQ(losses(enemies), (std::vector{100, 50, 50}));
    // Only the parent's hit is reported, as these children do not inherit the events.
    EXPECT_EQ(reports.size(), 1U);
    EXPECT_TRUE(inFlight().empty());
}

TEST_F(Bullets, OneThatEndsAtItsStartLeavesItsLastFlightsListAlone) {
    armBullet("Radius: 0", {Moment::AffectStart});
    const auto first = shot();
    const Ref<AffectBullet> bullet = shoot(first);
    bullet->removeAffect();
    // The list belongs to the config of the first flight, and the test marks it so that a later
    // clearing would show.
    first->excludeEnemyList->push_back(battle.placeEnemy({0, 0}));
    // Added after the first shot, so it acts on the second: the bullet is removed from within its
    // own start report, before the new flight has properly begun.
    battle.skillLogic.onTrigger.add([bullet](const sample::Trigger&) { bullet->removeAffect(); });

    ASSERT_EQ(shoot(shot()), bullet);

    EXPECT_TRUE(isPooled(bullet));
    // Had the bullet still held the first flight's list when it ended, cleaning up would have
    // emptied it.
    EXPECT_EQ(first->excludeEnemyList->size(), 1U);
}

TEST_F(Bullets, WithoutAFanItsChildrenSeekTheEnemiesThatAreLeft) {
    // No SplitAngle is given, so there is no fan and the children pick targets. The parent's enemy
    // is left out, and the remaining one loses 100, a single hit, although SplitNum is 3.
    armBullet("SplitNum: 3, SplitInherit: 1", {Moment::AffectHit});
    const Enemies enemies = placeEnemies({{0, -300}, {-300, 100}});
    shoot(shot());
    wait(2.0F);
    EXPECT_EQ(losses(enemies), (std::vector{100, 100}));
    // With SplitInherit the child's hit is reported as well as the parent's.
    EXPECT_EQ(reports.size(), 2U);
}

TEST_F(Bullets, ABlockerEndsItAndATurnerSendsItAsideForOneMoreHit) {
    armBullet("ThroughNum: 5");
    // The blocker stands in front of one enemy in the left column. In the middle the turner has
    // two enemies in a row to its right.
    const Enemies enemies{battle.placeEnemy({-300, -300}, addMonster("attr: {BlockBullet: 1}")),
                          battle.placeEnemy({-300, 0}),
                          battle.placeEnemy({0, -300}, addMonster("attr: {BulletTurn: 1}")),
                          battle.placeEnemy({200, -320}), battle.placeEnemy({400, -320})};
    shoot(shot({-300.0F, -500.0F}));
    // The first bullet is done before the dice are set, so the scripted numbers go to the turn.
    wait(1.0F);
    Random::script(std::vector(8, 0.001F)); // The whole way to the right.
    shoot(shot());
    wait(1.5F);
    // The blocker stops its bullet despite a ThroughNum of 5. The turned bullet hits the first
    // enemy on its new way and ends there, so the one behind loses nothing.
    EXPECT_EQ(losses(enemies), (std::vector{100, 0, 100, 100, 0}));
}

TEST_F(Bullets, OneThatWasRemovedHitsOnceInItsNextFlight) {
    armBullet("ThroughNum: 1", {Moment::AffectEnd});
    const Enemies enemies = placeEnemies({{0, -300}});
    const Ref<AffectBullet> bullet = shoot(shot());
    ASSERT_TRUE(battle.engine.stepUntil([&] { return healthLost(enemies[0]) > 0; }));
    // Once the owner is inactive, the bullet is removed on the next step, in the middle of its
    // flight and without reporting an end.
    owner->isActive(false);
    battle.engine.step();
    EXPECT_TRUE(isPooled(bullet) && reports.empty());

    owner->isActive(true);
    // The second flight must get the same object, or the test would say nothing about leftovers.
    // It starts close to the enemy that the first flight has already hit.
    ASSERT_EQ(shoot(shot({0.0F, -320.0F})), bullet);
    wait(0.5F);
    // One hit of 100 for each flight. A remembered enemy would give less and a pass left over from
    // the first flight more.
    EXPECT_EQ(losses(enemies), std::vector{200});
    EXPECT_EQ(bullet->throughNum, 1);
}

TEST_F(Bullets, AHandlerMayRemoveTheEnemyAndReuseTheBullet) {
    armBullet("SplitNum: 2, SplitAngle: 30", {Moment::AffectHit});
    const Enemies enemies = placeEnemies({{0, -300}});
    const Ref<AffectBullet> bullet = shoot(shot());
    battle.skillLogic.onTrigger.add([&](const sample::Trigger&) {
        // All of this happens while the bullet is still handling its hit: the enemy goes, the
        // bullet ends, and the same object sets off again elsewhere.
        enemies[0]->remove();
        bullet->removeAffect();
        EXPECT_EQ(shoot(shot({200.0F, 0.0F})), bullet);
    });
    wait(0.4F);
    // When the handler returns, the old hit must see that its flight is over. Otherwise it would
    // split into two children or count the hit towards the new flight.
    EXPECT_EQ(inFlight().size(), 1U);
    EXPECT_TRUE(bullet->isRunning && bullet->hitCount == 0);
}

TEST_F(Bullets, ADerivedKindBrakesAndSetsOffTwiceAsHard) {
    armSteeredBullet();
    const auto config = shot();
    config->startSpeed = 64.0F;
    config->deltaSpeed = 1.0F;
    const Ref<Steered> bullet = place<Steered>(config);
    // Replaces the value from the config. At 64 frames a second the bullet loses 2 of its speed
    // per frame, so after 31 frames 64 has become 2.
    bullet->deltaSpeed = -128.0F;
    wait(0.5F - kFrameSeconds);
    EXPECT_EQ(bullet->curSpeed, 2.0F);
    wait(0.5F);
    // On reaching zero the brake turns into an acceleration of twice its size, 256 a second, and
    // half a second of that gives 128.
    EXPECT_EQ(bullet->curSpeed, 128.0F);
}

TEST_F(Bullets, ADerivedKindWeavesWithinItsBand) {
    armSteeredBullet();
    const Ref<Steered> bullet = place<Steered>(shot());
    bullet->isTwist = true;
    bullet->twistAxisAngle = 90.0F;
    bullet->twistAngle = 10.0F;
    // The rate is per second, so dividing by the frame time makes it 5 degrees a frame. The
    // heading then turns round at 100 and at 80, which is 10 to either side of the axis.
    bullet->deltaAngle = 5.0F / kFrameSeconds;
    EXPECT_EQ(nextHeadings(*bullet, 7), (std::vector<float>{95, 100, 95, 90, 85, 80, 85}));
}

TEST_F(Bullets, ADerivedKindTurnsTheShortWayEverFasterUpToItsCap) {
    armSteeredBullet();
    const Ref<Steered> bullet = place<Steered>(shot({}, 5.0F));
    bullet->targetAngle = 350.0F;
    // An increase per second squared needs the frame time divided out twice. The turn grows by 2
    // degrees a frame and is capped at 5.
    bullet->deltaAngleAdd = 2.0F / kFrameSeconds / kFrameSeconds;
    bullet->deltaAngleMax = 5.0F / kFrameSeconds;
    // From 5 to 350 the short way leads down through zero. The steps are 2, 4 and 5, and then 4,
    // since a full 5 would overshoot the target.
    EXPECT_EQ(nextHeadings(*bullet, 5), (std::vector<float>{3, 359, 354, 350, 350}));
    // Reaching the target clears it, so the bullet flies straight from then on.
    EXPECT_EQ(bullet->targetAngle, AffectBullet::kNoTargetAngle);
}

TEST_F(Bullets, AnEnemysBulletEndsOnTheWallWithoutEvents) {
    record = armEnemy<BulletData>({AffectType::Bullet,
                                   "attr: {Damage: 10000, MoveSpeed: 1000}",
                                   {Moment::AffectStart, Moment::AffectHit, Moment::AffectEnd}},
                                  {0.0F, 0.0F});
    // An enemy's bullet needs its own collision layer to meet the wall.
    addAffectTemplate(record->prefabPath(), "AffectBullet", {.layer = CollideLayer::EnemySkill});
    std::vector<int> hurts;
    battle.wallNode()->onHurt.add([&](const DamageData&, const TakeDamageData& outcome) {
        hurts.push_back(outcome.realDamageValue);
    });
    const Ref<AffectBullet> bullet = shoot(shot({0.0F, 0.0F}, 270.0F));
    wait(0.8F);
    // One hit of 10 ends it. All three moments were asked for, and none of them is reported.
    EXPECT_EQ(hurts, std::vector{10});
    EXPECT_TRUE(isPooled(bullet) && reports.empty());
}

using SmallAffects = AffectFixture;

// The alias gives these tests a suite name of their own without adding anything to the fixture.
TEST_F(SmallAffects, AStrikeHitsItsTargetButNotTheNextUserOfItsNode) {
    const auto record = arm<AffectData>(
        {AffectType::Affect, "attr: {Damage: 10000, AttackCount: 3, Interval: 500}"});
    addAffectTemplate(record->prefabPath(), "AffectSingle");
    const Life<EnemyNode> target = battle.placeEnemy({0.0F, 0.0F});
    const auto config = std::make_shared<SingleConfig>(record);
    config->targetAttributer = target;
    EXPECT_EQ(config->endTime, 1.75F);
    const Ref<AffectSingle> strike = cast<AffectSingle>(config);
    wait(0.6F);
    // The hits come at 0 and at 0.5 seconds, the first without waiting for an interval.
    EXPECT_EQ(healthLost(target), 200);

    target->remove();
    // The third hit falls due at about 1.0 seconds, when the node may already serve another enemy.
    // The strike must follow the life of its target and not just the node.
    const Life<EnemyNode> next = battle.placeEnemy({0.0F, 0.0F});
    wait(1.25F);
    EXPECT_EQ(healthLost(next), 0);
    EXPECT_TRUE(isPooled(strike));
}

TEST_F(SmallAffects, AnEnemyStrikesTheWallDirectlyAndCanDestroyItself) {
    const auto record = armEnemy<AffectData>(
        {AffectType::Affect, "attr: {Damage: 10000}", {Moment::AffectHit}}, {0.0F, 0.0F});
    addAffectTemplate(record->prefabPath(), "AffectSingle");
    int wallLoss = 0;
    battle.wallNode()->onHurt.add([&](const DamageData&, const TakeDamageData& outcome) {
        wallLoss += outcome.realDamageValue;
    });
    const auto config = std::make_shared<SingleConfig>(record);
    config->targetAttributer = battle.wallNode();
    cast<AffectSingle>(config);
    // No time has passed, so the first hit lands within the cast itself.
    EXPECT_EQ(wallLoss, 10);

    // The same record is given another prefab, so that its next cast creates the other kind of
    // affect.
    record->prefabPath("Assets/Suicide.prefab");
    addAffectTemplate(record->prefabPath(), "AffectSuicide");
    const auto blast = cast<AffectSuicide>(std::make_shared<SuicideConfig>(record));
    // The caster dies within the cast as well, yet the affect must still finish and return to its
    // pool after its owner's death.
    EXPECT_TRUE(owner.as<EnemyNode>()->isDead());
    wait(1.0F);
    EXPECT_TRUE(isPooled(blast) && reports.empty());
}

TEST_F(SmallAffects, AThrowArrivesOnBattleTimeEvenWithoutSpeedOrDistance) {
    const auto record = arm<BulletData>({AffectType::Bullet, "attr: {MoveSpeed: 1000}"});
    addAffectTemplate(record->prefabPath(), "AffectThrow");
    // At half speed, 500 units at 1000 a second take one real second, or 64 frames, where unscaled
    // time would need 32.
    BattleTime::setTimeScale("Slow", 0.5F);
    struct Case {
        int speed;
        Vector3 target;
        int frames;
    };
    // The cases without speed or distance would divide by zero if the flight time were computed
    // blindly. No distance means being there at once, and no speed means arriving with the first
    // frame.
    for (const Case& each : {Case{1000, {300.0F, 0.0F, 400.0F}, 64}, Case{1000, {}, 0},
                             Case{0, {300.0F, 0.0F, 400.0F}, 1}, Case{0, {}, 0}}) {
        const auto config = std::make_shared<ThrowConfig>(record);
        config->bulletSpeed = each.speed;
        config->targetPosition = each.target;
        const Ref<AffectThrow> thrown = cast<AffectThrow>(config);
        int frames = 0;
        // The limit of 100 frames turns a throw that does not arrive into a failed check instead
        // of an endless loop.
        for (; thrown->transform().position() != each.target && frames < 100; ++frames) {
            battle.engine.step();
        }
        EXPECT_EQ(frames, each.frames);
        battle.engine.step();
        EXPECT_EQ(thrown->transform().localScale(), Vector3(1.0F));
        EXPECT_TRUE(battle.engine.stepUntil([&] { return isPooled(thrown); }));
    }
}

TEST_F(SmallAffects, AnArcPeaksOverItsShadowAndLandsShort) {
    const auto record = arm<BulletData>({AffectType::Bullet, "attr: {MoveSpeed: 1000}"});
    addAffectTemplate(record->prefabPath(), "AffectThrowPhysics");
    const auto throwTo = [&](Vector3 target, int speed) {
        const auto config = std::make_shared<ThrowConfig>(record);
        config->targetPosition = target;
        config->bulletSpeed = speed;
        return cast<AffectThrowPhysics>(config);
    };
    // The landing point lies 50 short of the target in z, so this throw covers (300, 400), a
    // distance of 500, in half a second.
    const auto arc = throwTo({300.0F, 0.0F, 450.0F}, 1000);
    const auto still = throwTo({300.0F, 0.0F, 450.0F}, 0);
    // The target is exactly those 50 away, which leaves no distance to cover and must not upset
    // the arc.
    const auto onTheSpot = throwTo({0.0F, 0.0F, 50.0F}, 1000);
    battle.engine.stepFrames(17); // The first frame shows the start.
    // Sixteen of 32 frames have moved it, so the shadow is halfway along the straight line while
    // the thrown object is at its highest, about 106 further up in z.
    EXPECT_LT(math::distance(arc->shadowTrans->position(), Vector3(150.0F, 0.0F, 200.0F)), 0.01F);
    EXPECT_NEAR(arc->transform().position().z, 200.0F + 150.0F * 0.707F, 0.01F);
    EXPECT_EQ(arc->shadowTrans->eulerAngles().z, 180.0F);

    wait(0.5F);
    EXPECT_EQ(arc->transform().position(), Vector3(300.0F, 0.0F, 400.0F));
    EXPECT_EQ(still->transform().position(), Vector3(300.0F, 0.0F, 400.0F));
    EXPECT_EQ(onTheSpot->transform().position(), Vector3(0.0F));
}

TEST_F(SmallAffects, ATrapGoesOffOnceForTheEnemiesThatItCanReach) {
    const auto record = arm<CallData>({.kind = AffectType::Call,
                                       .fields = "callTargetType: Trap, attr: {Radius: 50}",
                                       .moments = {Moment::AffectSettlement},
                                       .zone = "Ground"});
    addAffectTemplate(record->prefabPath(), "AffectTrap", {.shape = CollideType::Circle});
    // Two entries with the same value, so the later size check shows that one trap gives back one
    // place and not all that are equal to its own.
    battle.state.getTrapPosList() = {200.0F, 200.0F};
    const auto config = std::make_shared<TrapConfig>(record);
    config->originPosition = {200.0F, 0.0F, 0.0F};
    const Ref<AffectTrap> trap = cast<AffectTrap>(config);
    // A radius of 50 gives half the scale, so the effect's full size stands for a radius of 100.
    EXPECT_EQ(trap->mainEffNode()->localScale(), Vector3(0.5F));

    // The flyer stands right on the trap, but the trap is for the ground. The other enemy is 100
    // away, outside the radius of 50.
    battle.placeEnemy({200.0F, 0.0F}, addMonster("MoveType: Sky"));
    battle.placeEnemy({300.0F, 0.0F});
    wait(2.0F);
    EXPECT_TRUE(trap->isRunning && reports.empty());
    EXPECT_EQ(battle.field.floatingDigits->textCount(), 0);

    const Life<EnemyNode> victim = battle.placeEnemy({180.0F, 0.0F});
    // Both newcomers are 20 from the centre, one on either side, and have to appear in a single
    // report.
    battle.placeEnemy({220.0F, 0.0F});
    wait(0.5F);
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0].data.hitEnemyList->size(), 2U);
    // The trap itself takes no health. It hands over the list of those it caught with its
    // settlement report.
    EXPECT_EQ(healthLost(victim), 0);
    EXPECT_EQ(battle.state.getTrapPosList().size(), 1U);
    EXPECT_TRUE(isPooled(trap));
}

} // namespace
} // namespace zel::test
