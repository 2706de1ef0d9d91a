/*
 * Steps enemies through a simulated battle frame by frame, from their arrival to the return of
 * node and record to their pools. A test writes config rows, spawns an enemy, advances the engine
 * and compares states, positions and health with exact numbers. Handlers on the battle's events
 * both observe and interfere, for instance by hitting or removing an enemy while a hit is still
 * being worked out. A `Life` turns false when its node's life ends, while `ref()` still names the
 * node, which lets a test tell a reused node from a living enemy. Rows have to exist before the
 * enemy that uses them is made.
 */
#include "zel/battle/affects/buffs/affect_buff.h"
#include "zel/battle/core/clock/battle_time.h"
#include "zel/battle/core/damage/heal_data.h"
#include "zel/battle/core/effects/buff_data.h"
#include "zel/battle/core/enemies/group_data.h"
#include "zel/battle/core/enemies/level_data.h"
#include "zel/battle/core/skills/skill_data.h"
#include "zel/config/aot_battle_config_util.h"
#include "zel/config/rows.h"
#include "zel/platform/skeleton/skeleton_animation.h"

#include "enemy_fixture.h"
#include "support/affect_templates.h"

namespace zel::test {
namespace {

using cfg::battle::SkillEventType;
using sample::Field;

class EnemyLifeTest : public EnemyFixture {
protected:
    static constexpr int kBrawler = 1;

    /// Strikes the wall for its 10 `Attack`, from 200 away.
    void addBrawler(std::string_view skillKeys = "skillCdType: SkillEnd, repeatGap: 0") {
        // Doubled braces come out of formatText as single ones; {0} is the one gap that is filled.
        // `Damage: 10000` stands for the whole `Attack`, so a strike takes 10.
        tables
            .skill(formatText("id: 400001, skillType: Loop, skillAffectType: Single, {0}, "
                              "affectGroup: 1400001, attr: {{Cd: 1000, Range: 200}}",
                              skillKeys))
            .affect("id: 1400001, damageSource: {type: Self, attr: Attack}, attr: {Damage: 10000}");
        addMonster(kBrawler, "monsterType: Normal, skillId: [400001]");
        // The effect's prefab path is read from a record, so one is made for that alone. It then
        // leaves the level's enemy list and is released, because later checks count records and
        // expect an empty list.
        const Ref<EnemyData> sample = makeEnemy(kBrawler);
        addAffectTemplate(sample->skillList().front()->affectData()->prefabPath(), "AffectSingle");
        ILevelData::removeEnemy(sample);
        sample->TryRelease();
    }

    int wallHealth() { return wall()->attributes()->getAttrIntValue(AttributeType::HealthPoint); }

    // Compares with the health at the moment of the call, so two calls in a row need two separate
    // strikes.
    bool awaitStrike() {
        const int before = wallHealth();
        return engine.stepUntil([&] { return wallHealth() < before; }, 1000);
    }

    /// Until the enemy has begun its attack clip, a quarter of a second before the hit.
    void awaitWindUp(const Life<EnemyNode>& enemy) {
        // A failed ASSERT returns from this helper alone, not from the calling test, and it needs
        // a function that returns void.
        ASSERT_TRUE(engine.stepUntil([&] {
            return enemy->skeletonAnimation->state().current()->animation->name == "attack";
        }));
    }
};

TEST_F(EnemyLifeTest, AppearsWalksStopsInRangeAndHurtsTheWall) {
    addBrawler();
    const Life<EnemyNode> enemy = spawnEnemy(*makeEnemy(kBrawler), {0.0F, 0.0F, 0.0F});
    // A hit on an enemy that is still appearing does no damage.
    EXPECT_EQ(hit(enemy, 100).realDamageValue, 0);
    // Appearing lasts 20 frames: 19 leave it in `Appear`, and the next one starts the walk.
    engine.stepFrames(19);
    EXPECT_EQ(stateOf(enemy), EnemyState::Appear);
    engine.step();
    EXPECT_EQ(stateOf(enemy), EnemyState::Walk);

    engine.stepSeconds(1.0F);
    // It walks 100 units a second down the z axis, toward the wall.
    EXPECT_EQ(zOf(enemy), -100.0F);
    EXPECT_EQ(enemy->enemyData()->position(), enemy->getAttributerPosition());
    EXPECT_EQ(enemy->skeletonAnimation->timeScale, 2.0F);

    ASSERT_TRUE(engine.stepUntil([&] { return stateOf(enemy) == EnemyState::Skill; }));
    const float stop = zOf(enemy);
    // It moves in steps of a frame, so it halts near the edge of its range, not exactly on it.
    // `Skill` is entered before the first hit lands, so the wall is still whole.
    EXPECT_NEAR(stop, Field::kWall.yMax() + enemy->enemyData()->attackRange, 2.0F);
    EXPECT_EQ(wallHealth(), 1000);
    ASSERT_TRUE(awaitStrike() && awaitStrike());
    // Two strikes of 10 leave 1000 - 20 = 980, and the unchanged z below shows that it does not
    // creep forward between them.
    EXPECT_EQ(wallHealth(), 980);
    EXPECT_EQ(zOf(enemy), stop);

    // Without an active wall there is nothing to attack, and one frame is enough to send the enemy
    // walking again.
    wallNode()->isActive(false);
    engine.step();
    EXPECT_EQ(stateOf(enemy), EnemyState::Walk);
}

TEST_F(EnemyLifeTest, PauseHoldsAndDoubleSpeedHalves) {
    const Life<EnemyNode> enemy = placeEnemy({0.0F, 880.0F});
    // Pausing and clearing `isRunning` are two separate ways to halt the battle. At 100 units a
    // second either wait would move the enemy visibly if it failed to hold, so one check after
    // both is enough.
    setPaused(true);
    engine.stepSeconds(1.0F);
    setPaused(false);
    state.isRunning = false;
    engine.stepSeconds(1.0F);
    state.isRunning = true;
    EXPECT_EQ(zOf(enemy), 880.0F);

    // At double speed half a second counts as a whole one: 880 - 100 = 780. The death below runs
    // on the same scale and ends in the sixteenth frame after the killing hit.
    BattleTime::setTimeScale("Speed", 2.0F);
    engine.stepSeconds(0.5F);
    EXPECT_EQ(zOf(enemy), 780.0F);
    hit(enemy, 1000);
    engine.stepFrames(15);
    EXPECT_TRUE(enemy);
    engine.step();
    EXPECT_FALSE(enemy);
}

TEST_F(EnemyLifeTest, StunnedInMidAttackItAttacksAgain) {
    addBrawler();
    tables.buff("id: 3000001, type: Debuff, durationType: Time, buffOverrideType: Overriding, "
                "attr: {Duration: 2000, StutasType: 11}");
    addEffectTemplate(
        AffectBuff::GetFrontEffectPrefabPath(cfg::battle::StatusType::PhysicalStun, heroNode()));
    const Life<EnemyNode> enemy = placeEnemy({0.0F, -500.0F}, kBrawler);
    awaitWindUp(enemy);

    enemy->addBuff(hero()->getBuffData(nullptr, *AotBattleConfigUtil::getBuffConfig(3000001), {}),
                   heroNode());
    // The hit was due a quarter of a second after the wind-up, so a whole wall after two seconds
    // means that the stun cancelled the attack. `Duration: 2000` is in milliseconds, and the enemy
    // is still stunned when exactly that time has passed.
    engine.stepSeconds(2.0F);
    EXPECT_EQ(stateOf(enemy), EnemyState::Ctrled);
    EXPECT_EQ(enemy->skeletonAnimation->timeScale, 0.0F);
    EXPECT_EQ(wallHealth(), 1000);
    // The second strike shows that the attack cycle is running again, not that one leftover hit
    // came late.
    EXPECT_TRUE(awaitStrike() && awaitStrike());
}

TEST_F(EnemyLifeTest, KilledInMidSkillItIsHiddenOnTimeAndReleasedOnceTheSkillEnds) {
    // The gap of 2000 keeps the skill running after its strike for longer than the death takes.
    addBrawler("skillCdType: SkillEnd, repeatGap: 2000");
    // Taken after addBrawler and before the enemy exists, so the comparison at the end covers the
    // enemy's own record and those its skill used.
    const int recordsBefore = ReferencePool::usingCount();
    const Life<EnemyNode> enemy = placeEnemy({0.0F, -500.0F}, kBrawler);
    ASSERT_TRUE(awaitStrike());
    hit(enemy, 1000);
    engine.stepSeconds(1.0F);
    // After a second the node is hidden, but the running skill still holds it, so its life goes on
    // until the skill ends.
    ASSERT_TRUE(enemy);
    EXPECT_FALSE(enemy->sceneObject().activeSelf());
    engine.stepSeconds(1.0F);
    EXPECT_FALSE(enemy);
    EXPECT_EQ(ReferencePool::usingCount(), recordsBefore);

    // A hold that comes back late is reported, and costs the next life nothing.
    enemy.ref()->DecreaseRefCount();
    EXPECT_EQ(engine.errors().size(), 1U);
    engine.clearLog();
    // The first placement gets the old node and the second must get another. Had the late release
    // put the node into the pool twice, both would share it. That both still live three seconds
    // later shows that the new life's count was not lowered.
    const Life<EnemyNode> reused = placeEnemy({0.0F, 0.0F}, kBrawler);
    const Life<EnemyNode> fresh = placeEnemy({0.0F, 0.0F}, kBrawler);
    EXPECT_EQ(reused.ref(), enemy.ref());
    EXPECT_NE(fresh.ref(), enemy.ref());
    engine.stepSeconds(3.0F);
    EXPECT_TRUE(reused && fresh);
}

TEST_F(EnemyLifeTest, ASplitterYieldsItsMonstersWhenItsDeathClipEnds) {
    addMonster(2, "monsterType: Normal", "monsterTag: SplitMonster");
    addMonster(3, "monsterType: Normal", "deadCall: [2, 2, 2]");
    const Ref<EnemyData> record = EnemyData::Create(looseGroup(), 3, 30.0F, 9.0F, 3.0F, 0.0F);
    record->isPreCreate = true;
    const Life<EnemyNode> splitter = spawnEnemy(*record, {490.0F, 0.0F, 0.0F});
    std::vector<float> xs;
    // Added once the splitter has arrived, so the list holds its successors alone.
    skillLogic.onEnemyActive.add(
        [&](Attributer& unit) { xs.push_back(unit.getAttributerPosition().x); });
    killAndAwaitRelease(splitter);
    engine.step();

    // From x 490 the offsets are -75, 0 and +50. An even spread would put the third at 565, beyond
    // the 540 where it lands.
    EXPECT_EQ(xs, (std::vector{415.0F, 490.0F, 540.0F}));
    for (const Life<EnemyNode>& successor : field.getAllEnemy()) {
        EXPECT_EQ(successor->enemyId(), 2);
        // A third of the 30 with which the splitter's record was created.
        EXPECT_EQ(successor->enemyData()->exp, 10.0F);
        // Unlike an enemy that is appearing, a successor can be hurt right away.
        EXPECT_EQ(hit(successor, 1).realDamageValue, 1);
    }
}

TEST_F(EnemyLifeTest, ASummonerYieldsItsMonsters) {
    addMonster(2, "monsterType: Normal", "monsterTag: CallMonster");
    addMonster(3, "monsterType: Normal, skillId: [5]");
    // The cooldown of 60000 is a minute, so a single cast has to supply both monsters, and the
    // awaited count of three includes the summoner.
    tables
        .skill("id: 5, skillType: Loop, skillCdType: SkillStart, skillAffectType: Call, "
               "affectGroup: 4000005, attr: {Cd: 60000, Range: 1000}")
        .call("id: 4000005, callTargetType: Monster, range: 50, targetId: [2, 2]");
    placeEnemy({0.0F, 0.0F}, 3);
    ASSERT_TRUE(engine.stepUntil([&] { return field.getAllEnmeyCount() == 3; }));
    EXPECT_EQ(state.summonedEnemyCount, 2);
    EXPECT_EQ(field.getAllEnemy().back()->enemyId(), 2);
    EXPECT_EQ(stateOf(field.getAllEnemy().back()), EnemyState::Appear);
}

TEST_F(EnemyLifeTest, ARevivedEnemyCannotBeHurtUntilItHasRisen) {
    addMonster(2, "monsterType: Normal", "monsterTag: RevivedMonster");
    const Life<EnemyNode> enemy = spawnEnemy(*makeEnemy(2), {0.0F, 0.0F, 800.0F});
    // The two hits lie an eighth of a second apart and pin the end of the protection between 2.5
    // and 2.625 seconds after the spawn.
    engine.stepSeconds(2.5F);
    EXPECT_EQ(hit(enemy, 5).realDamageValue, 0);
    engine.stepSeconds(0.125F);
    EXPECT_EQ(hit(enemy, 5).realDamageValue, 5);
}

TEST_F(EnemyLifeTest, ReportedDamageIsTheHealthLostAndABossReportsOnceASecond) {
    addMonster(2, "monsterType: Boss");
    const Ref<sample::WeaponRecord> weapon = addWeapon({.id = 7}, {.mergeLevel = 2});
    const Life<EnemyNode> boss = placeEnemy({0.0F, 0.0F}, 2);
    std::vector<int> reports;
    skillLogic.onHealthLost.add([&](Attributer&, int total) { reports.push_back(total); });

    hit(boss, 100);
    boss->takeDamage(weaponNodes().front(), {.attributerData = weapon, .damageValue = 200});
    EXPECT_EQ(hud.bossBar->health, 700);
    EXPECT_EQ(boss->takeHeal(nullptr, {.attributerData = hero(), .healValue = 50}).realHealValue,
              50);
    engine.stepSeconds(1.5F);
    // One report carries the sum of both hits, 100 + 200. The healing of 50 is not deducted from
    // it.
    EXPECT_EQ(reports, std::vector{300});

    // The report of the killing hit falls due when the node has begun another life.
    killAndAwaitRelease(boss);
    // The key 702 is weapon id 7 times 100 plus merge level 2. The hero is credited with his 100
    // and with the health left for the kill, 1000 - 300 + 50 = 750. Hero and weapon together make
    // 1050, the full health plus the 50 healed.
    EXPECT_EQ(player.weaponDamageByMergeId.at(702), 200);
    EXPECT_EQ(player.heroDamage, 850);
    EXPECT_EQ(state.damageByAttributerId.at(1) + state.damageByAttributerId.at(7),
              1000 + state.enemyHealing);
    const Life<EnemyNode> next = placeEnemy({0.0F, 0.0F}, 2);
    hit(next, 5);
    engine.stepSeconds(1.5F);
    // The 750 of the kill never shows up, and the new life reports nothing but its own 5.
    EXPECT_EQ(reports, (std::vector{300, 5}));
}

TEST_F(EnemyLifeTest, AKillIsReportedOnceWhicheverHandlerHitsAgain) {
    tables.event("id: 1, skillEventType: HPLess")
        .event("id: 2, skillEventType: Dead")
        .event("id: 3, skillEventType: BeHit")
        .event("id: 4, skillEventType: Born");
    addMonster(2, "monsterType: Normal, eventId: [1, 2, 3, 4]");
    std::string story;
    skillLogic.onTrigger.add(
        [&](const sample::Trigger& trigger) { story += formatText("{0} ", trigger.type); });
    enemyLogic.onEnemyDead.add([&](EnemyNode&, EnemyData&, Attributer*) { story += "dead "; });
    // This word has no trailing space, hence "killBeHit" in the expected story.
    skillLogic.onKill.add([&](Attributer&, EnemyNode&) { story += "kill"; });
    const Life<EnemyNode> enemy = placeEnemy({0.0F, 0.0F}, 2);
    hit(enemy, 400);
    // `Born` was raised during the placement. The exchange also empties the story for the second
    // part.
    EXPECT_EQ(std::exchange(story, ""), "Born HPLess BeHit ");

    // It is added after the storyteller, so an event is noted before this handler hits again. With
    // 600 health left, the outer hit takes 400, and the one nested in its `HPLess` takes the last
    // 200 and kills. Hits nested deeper find no health to take, so the damage ends at exactly
    // 1000.
    skillLogic.onTrigger.add([&](const sample::Trigger&) { hit(enemy, 400); });
    hit(enemy, 400);
    EXPECT_EQ(story, "HPLess HPLess Dead dead killBeHit ");
    EXPECT_EQ(player.heroDamage, 1000);
}

TEST_F(EnemyLifeTest, AHandlerThatFailsOrRemovesTheEnemyLeavesItSound) {
    tables.event("id: 1, skillEventType: Dead");
    addMonster(2, "monsterType: Boss, eventId: [1]");
    const Life<EnemyNode> enemy = placeEnemy({0.0F, 0.0F}, 2);
    skillLogic.onTrigger.add([](const sample::Trigger&) { throw ArgumentError("A faulty rule."); });
    EXPECT_THROW(hit(enemy, 1000), ArgumentError);

    skillLogic.onTrigger.clear();
    skillLogic.onTrigger.add([&](const sample::Trigger&) { enemy->remove(); });
    // The exception cut the first kill short but left the enemy open to hits, and 1 damage
    // completes it. The handler now removes the enemy while the hit is still running, and the
    // result must report the kill all the same.
    EXPECT_TRUE(hit(enemy, 1).isKill);
    EXPECT_FALSE(enemy);
}

TEST_F(EnemyLifeTest, KnockbackAndDragFollowResistanceAndTheFieldsLimits) {
    // `end` is a point on the ground: its `y` is compared with the enemy's z.
    struct Case {
        DamageData damage;
        int resistance;
        Vector2 end;
    };
    // Resistance is in ten-thousandths: 10 * 0.65 = 6.5 is cut to 6, a negative value adds nothing
    // and 10000 cancels the push. A given direction is not normalised, so 2 * 10 = 20 in x, while
    // its z of -3, toward the wall, is dropped. The force of 5000 ends at the field's limits.
    const std::vector<Case> cases{
        {{.knockbackForce = 10}, 3500, {0.0F, 6.0F}},
        {{.knockbackForce = 10}, -5000, {0.0F, 10.0F}},
        {{.knockbackForce = 10}, 10000, {0.0F, 0.0F}},
        {{.knockbackForce = 10, .knockbackAngle = 200.0F, .knockbackAbsolute = true},
         0,
         {-10.0F, 0.0F}},
        {{.knockbackForce = 10, .knockbackDirection = {2, 0, -3}, .knockbackAbsolute = true},
         0,
         {20.0F, 0.0F}},
        {{.knockbackForce = 5000, .knockbackDirection = {1, 0, 1}}, 0, {509.0F, 898.0F}},
        {{.gravityForce = 400, .gravityDuration = 0.25F}, 5000, {0.0F, 25.0F}},
    };
    // They run on engine time.
    setPaused(true);
    for (const Case& each : cases) {
        const Life<EnemyNode> enemy = placeEnemy({0.0F, 0.0F});
        setAttribute(enemy, AttributeType::KnockbackResistance, each.resistance);
        setAttribute(enemy, AttributeType::GravityResistance, each.resistance);
        hit(enemy, each.damage);
        // Half a second outlasts the pushes and the quarter-second drag, so both flags must be
        // clear by then.
        engine.stepSeconds(0.5F);
        EXPECT_NEAR(enemy->getAttributerPosition().x, each.end.x, 0.001F);
        EXPECT_NEAR(zOf(enemy), each.end.y, 0.001F);
        EXPECT_FALSE(enemy->isKnockbacking || enemy->isDragging);
    }
    // No x fits between 0 and 10 for a body that needs 31 on either side. The lower limit wins
    // with 0 + 31; the upper one would give -21.
    EXPECT_EQ(placeEnemy({0.0F, 0.0F})->confinedX(100.0F, 0.0F, 10.0F), 31.0F) << "too wide";
}

TEST_F(EnemyLifeTest, AnIdleEnemyStandsUntilAKnockbackEnds) {
    addBrawler();
    const Life<EnemyNode> enemy = spawnEnemy(*makeEnemy(kBrawler), {0.0F, 0.0F, 0.0F});
    ASSERT_TRUE(engine.stepUntil([&] { return enemy->isAppearInBattleArea; }));
    // The state is forced by hand. The enemy does not leave it by itself during the next second;
    // the end of the knockback is what sets it walking.
    enemy->stateMachine().changeState(EnemyState::Idle);
    const float z = zOf(enemy);
    engine.stepSeconds(1.0F);
    EXPECT_EQ(zOf(enemy), z);

    hit(enemy, DamageData{.knockbackForce = 10});
    engine.stepSeconds(0.5F);
    EXPECT_EQ(stateOf(enemy), EnemyState::Walk);
}

TEST_F(EnemyLifeTest, GravityPullsAStandingEnemyForItsDuration) {
    const Life<EnemyNode> enemy = placeEnemy({0.0F, 0.0F});
    engine.step();
    const Vector3 start = enemy->getAttributerPosition();
    // The force loses its fraction: 128 * 0.5 = 64, where 128.9 would give 64.45. The pull ends
    // after its half second, although the target is 300 away and a whole second passes.
    enemy->takeGravity(start + Vector3(300.0F, 0.0F, 0.0F), 128.9F, 0.5F);
    engine.stepSeconds(1.0F);
    EXPECT_EQ(enemy->getAttributerPosition(), start + Vector3(64.0F, 0.0F, 0.0F));
}

TEST_F(EnemyLifeTest, AReusedNodeIsVisibleUnbuffedAndAtRest) {
    tables.buff("id: 3410231, type: Buff, durationType: Infinite, buffOverrideType: Overriding");
    const auto sprint =
        hero()->getBuffData(nullptr, *AotBattleConfigUtil::getBuffConfig(3410231), {});
    int monsterId = 10;
    for (const bool isSprite : {false, true}) {
        for (const bool isKilled : {false, true}) {
            enemyLook = {.isSprite = isSprite,
                         .hasDeathClip = false,
                         .hasDeathSkeleton = true,
                         .shakes = true};
            // Each combination of look and way of leaving gets a monster id of its own, 11 to 14.
            ++monsterId;
            addMonster(monsterId, "monsterType: Elite");
            const Life<EnemyNode> first = placeEnemy({0.0F, 0.0F}, monsterId);
            // The first life is loaded with a buff, pulls, a push and a tween, several of them
            // lasting a minute. They are still under way when it ends, so whatever is not undone
            // shows up in the second life.
            first->addAuraBuff(77, sprint, heroNode());
            first->takeGravity({500.0F, 0.0F, 0.0F}, 100.0F, 60.0F);
            hit(first, {.damageValue = 1,
                        .knockbackForce = 50,
                        .gravityForce = 300,
                        .gravityDuration = 60.0F});
            first->keepMove(Tween::localMove(first->transform(), Axis::Y, 1750.0F, 60.0F));
            engine.step();
            if (isKilled) {
                killAndAwaitRelease(first);
            } else {
                // Removal skips the death, so the cleanup must not depend on dying.
                first->remove();
            }

            const Life<EnemyNode> second = placeEnemy({0.0F, 800.0F}, monsterId);
            // The checks below mean something only if this is the same node.
            ASSERT_EQ(second.ref(), first.ref());
            EXPECT_TRUE(second->self("body")->activeInHierarchy());
            EXPECT_FALSE(second->self("remains")->activeInHierarchy());
            EXPECT_EQ(second->model->localPosition(), Vector3{});
            EXPECT_EQ(second->buffList->childCount(), 0);
            EXPECT_FALSE(second->isSprinting);
            engine.stepSeconds(1.0F);
            // One second of plain walking, from 800 to 700. A leftover pull would change x, a
            // leftover tween y, and a leftover sprint the distance.
            EXPECT_EQ(second->getAttributerPosition(), Vector3(0.0F, 0.0F, 700.0F));

            // The aura of its last life does not keep this one's alive.
            second->addAuraBuff(78, sprint, heroNode());
            second->removeAuraBuff(78, sprint);
            EXPECT_TRUE(second->buffs().entries().empty());
        }
    }
}

TEST_F(EnemyLifeTest, AtTheEndEveryNodeAndRecordIsBackInItsPool) {
    addBrawler();
    addMonster(2, "monsterType: Elite", "deadCall: [1, 1]");
    const int recordsBefore = ReferencePool::usingCount();
    for (int count = 0; count < 10; ++count) {
        spawnEnemy(*makeEnemy(1 + count % 2), {toFloat(count) * 50.0F, 0.0F, -400.0F});
    }
    int kills = 0;
    skillLogic.onKill.add([&](Attributer&, EnemyNode&) { ++kills; });
    for (int round = 0; round < 40; ++round) {
        engine.stepSeconds(0.25F);
        // Walks a copy, because a killing hit changes the field's own list.
        for (const Life<EnemyNode>& enemy : std::vector(field.getAllEnemy())) {
            hit(enemy, 100);
        }
    }
    // Five of the ten spawned enemies are elites that yield two more each: 10 + 5 * 2 = 20.
    EXPECT_EQ(kills, 20);
    EXPECT_LT(wallHealth(), 1000);
    EXPECT_EQ(field.enemyLayer()->childCount(), 0);
    EXPECT_EQ(field.getAffectLayerTransform()->childCount(), 0);
    EXPECT_EQ(field.getAllEnmeyCount(), 0);
    EXPECT_TRUE(ILevelData::allEnemyList().empty());
    EXPECT_EQ(ReferencePool::usingCount(), recordsBefore);
    EXPECT_EQ(Tween::liveCount(), 0);
}

TEST_F(EnemyLifeTest, AHitIsVoidWhenItsEventReleasesTheWeapon) {
    tables.event("id: 1, skillEventType: WeaponHit");
    const auto weapon = addWeapon({.eventIds = {1}});
    // The handler releases the weapon while its hit is being handled. The hit is then dropped, and
    // the target keeps its full health.
    skillLogic.onTrigger.add([&](const sample::Trigger&) { weapon->TryRelease(); });
    const Life<EnemyNode> target = placeEnemy({});
    target->takeDamage(weaponNodes().back(), {.attributerData = weapon, .damageValue = 5});
    EXPECT_EQ(target->getHp(), 1000.0F);
}

TEST_F(EnemyLifeTest, OneThatAHandlerOfTheHitHidesIsNotShaken) {
    tables.event("id: 1, skillEventType: HPLess");
    addMonster(1, "eventId: [1]");
    enemyLook.shakes = true;
    const Life<EnemyNode> held = placeEnemy({}, 1);
    // The extra hold keeps the node's life going after remove(), so the hit carries on with an
    // enemy that is hidden but not released.
    held->IncreaseRefCount();
    skillLogic.onTrigger.add([&](const sample::Trigger&) { held->remove(); });
    EXPECT_EQ(hit(held, 5).realDamageValue, 5);
    EXPECT_EQ(engine.errors(), std::vector<std::string>{});
}

TEST_F(EnemyLifeTest, OneThatLosesItsNodeAsItArrivesIsNotListed) {
    bool isFirst = true;
    skillLogic.onEnemyActive.add([&](Attributer& arrival) {
        // The flag is cleared before the nested placement, which raises this same event again and
        // would otherwise recurse. The one enemy counted at the end is the nested one; the outer
        // spawn returns an empty `Life`.
        if (std::exchange(isFirst, false)) {
            dynamic_cast<EnemyNode&>(arrival).remove();
            placeEnemy({});
        }
    });
    EXPECT_FALSE(spawnEnemy(*makeEnemy(kBasicMonster), {}));
    EXPECT_EQ(field.getAllEnmeyCount(), 1);
}

} // namespace
} // namespace zel::test
