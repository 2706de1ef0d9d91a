/*
 * Checks when a skill raises its start and end events, whom a cast aims at, and how its cooldown
 * runs, pauses and restarts. The fixture adds one row for each of the two events and listens to
 * skillLogic, copying triggers that come from a skill into raised with their battle time, while
 * the battle it inherits from lists what was fired in shots. Most tests arm a skill, step the
 * engine until enough events or shots have come, and then compare times across the two lists. No
 * test empties either list, so indexes and counts run from the start of the test.
 */
#include "zel/battle/affects/defence_util.h"
#include "zel/battle/collision/targeting/pursuit_enemy_node.h"

#include "skill_battle.h"

namespace zel::test {
namespace {

using cfg::battle::SkillEventType;

class SkillLifeCycle : public testing::Test, public SkillBattle {
protected:
    struct Raised {
        SkillEventType type;
        float time;
        TriggerData data;
    };

    SkillLifeCycle() {
        tables.event("id: 4, skillEventType: SkillStart").event("id: 5, skillEventType: SkillEnd");
        // The filter on source drops triggers that do not come from a skill, so tests can index
        // raised without skipping over others.
        skillLogic.onTrigger.add([this](const sample::Trigger& trigger) {
            if (trigger.source == EventerType::Skiller) {
                raised.push_back({trigger.type, BattleTime::time(), trigger.data});
            }
        });
    }

    // A test that provokes a fault on purpose has to clear the log before it ends, as
    // CommonSkillsGoByTheirId does, or it fails here.
    void TearDown() override { EXPECT_EQ(faults(), std::vector<std::string>{}); }

    /// Two waves of one bullet, on a cooldown of a second.
    std::shared_ptr<sample::DefenderSkill> armLoop(std::string_view cdType) {
        // Cd is in milliseconds. With SkillStart casts begin a second apart; with SkillEnd the
        // second is counted from the end of the cast, after both waves. The events 4 and 5 are the
        // rows added by the constructor.
        const std::string fields =
            formatText("branch: 2, skillType: Loop, skillCdType: {0}, skillAffectType: Bullet, "
                       "skillEvent: [4, 5]",
                       cdType);
        return makeArmedSkill({.fields = fields, .attributes = "Cd: 1000, AffectWave: 2"});
    }

    // The count is a total since the test began, not a number of further events, which is why
    // successive calls pass 2, 4 and 6. The result is false when the limit is reached first.
    bool awaitEvents(std::size_t count) {
        return engine.stepUntil([this, count] { return raised.size() >= count; }, 640);
    }

    std::vector<Raised> raised;
};

TEST_F(SkillLifeCycle, ACooldownFromTheStartRunsDuringTheCast) {
    const Life<EnemyNode> enemy = enemyAt({0, 0, 0});
    const auto skill = armLoop("SkillStart");
    const float armedAt = BattleTime::time();
    engine.stepSeconds(0.25F);
    // A quarter of the one second cooldown has passed, so 0.75 of it is left to show.
    EXPECT_EQ(hud.weaponCooldowns.at(skill->attributer->indexId()), 0.75F);

    ASSERT_TRUE(awaitEvents(4));
    EXPECT_EQ(raised[0].type, SkillEventType::SkillStart);
    EXPECT_EQ(raised[0].time, armedAt + 1.0F);
    EXPECT_EQ(raised[1].type, SkillEventType::SkillEnd);
    // With this cooldown type the end event comes at the same moment as the start, before any
    // shot. Waiting for four events therefore stops at the start of the second cast, with just the
    // two waves of the first in shots.
    EXPECT_EQ(raised[1].time, raised[0].time);
    EXPECT_EQ(raised[2].time, armedAt + 2.0F);
    EXPECT_EQ(raised[0].data.triggerEnemy, enemy);
    EXPECT_EQ(raised[0].data.originPosition, enemy->getBodyPosition());
    ASSERT_EQ(shots.size(), 2U);
    EXPECT_GT(shots[0].time, raised[0].time);
}

TEST_F(SkillLifeCycle, ACooldownFromTheEndWaitsForTheLastWave) {
    enemyAt({0, 0, 0});
    const auto skill = armLoop("SkillEnd");
    skill->skillPosition = {1, 2, 3};
    ASSERT_TRUE(awaitEvents(3));
    EXPECT_EQ(raised[1].type, SkillEventType::SkillEnd);
    // Here the end event waits for the second wave and a further kQuarterWait, and the next cast
    // follows a full second after that.
    EXPECT_EQ(raised[1].time, shots.at(1).time + kQuarterWait);
    EXPECT_EQ(raised[1].data.originPosition, Vector3(1, 2, 3));
    EXPECT_EQ(raised[2].time, raised[1].time + 1.0F);
}

TEST_F(SkillLifeCycle, TheCooldownFollowsFireRateTheElementAndTheRecord) {
    addRows({.fields = "skillType: Active, skillCdType: SkillStart", .attributes = "Cd: 1000"});
    const auto weapon = addWeapon({.attributes = {{cfg::battle::AttributeType::FireRate, -5000}},
                                   .skillIds = {1},
                                   .element = cfg::battle::ElementalType::Fire});
    state.cooldownChanges[cfg::battle::ElementalType::Fire] = 0.5F;
    const Life<Attributer> unit = weaponNodes().back();
    // The record is changed before openFire() because the live skill takes over what is left of
    // its cooldown: it starts at 0.125 and not at a full cooldown.
    weapon->skills()[0]->cdCurrent = 0.125F;
    openFire();
    const auto skill = arsenal.skillOf(unit, weapon->skills()[0]);
    EXPECT_EQ(skill->skillCdTime, 0.5F);

    engine.stepSeconds(0.0625F);
    // The hud shows the share that is left. 0.125 - 0.0625 leaves 0.0625 seconds, and 0.0625 / 0.5
    // is 0.125. The pause that follows must leave those 0.0625 seconds as they are.
    EXPECT_EQ(hud.heroCooldown, 0.125F);
    setPaused(true);
    engine.stepSeconds(1.0F);
    EXPECT_EQ(skill->cdCurrent(), 0.0625F);
    setPaused(false);
    engine.stepSeconds(1.0F);
    EXPECT_TRUE(skill->isSkillReady) << "an active skill waits to be asked";

    // Setting the flag is the request to cast. One step uses up both the request and the readiness
    // and starts a new cooldown, which is 0.75 and not the 0.5 read after arming.
    skill->isActiveSkill = true;
    engine.step();
    EXPECT_FALSE(skill->isActiveSkill || skill->isSkillReady);
    EXPECT_EQ(skill->cdCurrent(), 0.75F);
}

TEST_F(SkillLifeCycle, NoCooldownShowsAsZero) {
    // The hud starts at 1 so that the 0 below proves a write. Without a Cd there is no full length
    // to take a share of, yet the hud must still get a number.
    hud.heroCooldown = 1.0F;
    makeArmedSkill({.fields = "skillType: Active, skillCdType: SkillEnd"});
    engine.step();
    EXPECT_EQ(hud.heroCooldown, 0.0F);
}

TEST_F(SkillLifeCycle, TheSearchHoldsTheCooldownUntilAnEnemyComes) {
    const auto skill = armLoop("SkillEnd");
    enemyAt({0, 0, 0});
    ASSERT_TRUE(awaitEvents(2));
    kill(field.getAllEnemy().front());
    engine.stepSeconds(1.5F);

    // What is left of the last cast must not be taken for this one.
    skill->stopSkill();
    engine.stepSeconds(2.0F);
    EXPECT_EQ(raised.size(), 2U);
    // The cooldown is already refilled to its full second but does not count down, since it waits
    // for the end of a cast that has no target yet. The newcomer is shot at within a quarter
    // second, so this second is not a wait it still has to serve.
    EXPECT_EQ(skill->cdCurrent(), 1.0F);

    const Life<EnemyNode> newcomer = enemyAt({400, 0, -500});
    engine.stepSeconds(0.25F);
    ASSERT_EQ(raised.size(), 3U);
    EXPECT_EQ(raised[2].data.triggerEnemy, newcomer);
    const Attributer& weapon = *skill->attributer;
    // Directions from the weapon are compared, not points, because the aimed position may lie at
    // another distance than the enemy.
    EXPECT_TRUE(isNear(math::normalized(weapon.getShootTowardPosition() - kWeaponPlace),
                       math::normalized(newcomer->getBodyPosition() - kWeaponPlace), 0.02F));
}

TEST_F(SkillLifeCycle, PursuitAimsAlongTheFingerOrByTheModulesSelector) {
    struct Farthest final : ICustomPursuitEnemySelector {
        // Ignores distance and hands over the enemy the test chose, so a cast at it can come from
        // nothing but this selector.
        void SelectEnemy(BaseSkill& skill) override { skill.enemyAndAngle.enemy = choice; }
        Life<EnemyNode> choice;
    };
    const Life<EnemyNode> nearest = enemyAt({0, 0, -300});
    const Life<EnemyNode> pointedAt = enemyAt({400, 0, 0});
    const auto selector = std::make_shared<Farthest>();
    selector->choice = enemyAt({-400, 0, 600});
    const auto skill = armLoop("SkillStart");

    // The flag is static and outlives the test, so it has to go back to false. Each wait below
    // covers one cast, since SkillStart raises both events together: the first cast follows the
    // pushed position, the second the selector, and the third picks the nearest enemy although the
    // selector is still installed.
    PursuitEnemyNode::isPursuit() = true;
    hud.setCurPushPosition(pointedAt->getBodyPosition());
    ASSERT_TRUE(awaitEvents(2));
    EXPECT_EQ(skill->pursuitEnemyAndAngle.enemy, pointedAt);
    pursuitSelector = selector;
    ASSERT_TRUE(awaitEvents(4));
    PursuitEnemyNode::isPursuit() = false;
    ASSERT_TRUE(awaitEvents(6));

    EXPECT_EQ(raised[0].data.triggerEnemy, pointedAt);
    EXPECT_EQ(raised[2].data.triggerEnemy, selector->choice);
    EXPECT_EQ(raised[4].data.triggerEnemy, nearest);
    EXPECT_FALSE(skill->pursuitEnemyAndAngle.enemy);
}

TEST_F(SkillLifeCycle, AStoppedCastRaisesNoEndEventAndFiresAgain) {
    enemyAt({0, 0, 0});
    const auto skill = armLoop("SkillEnd");
    ASSERT_TRUE(awaitShots(1));
    // Stopped between the waves, the cast loses its second shot and its end event. The cooldown
    // counts from the stop, which falls on the step of the first shot, hence shots[0].time + 1.
    skill->stopSkill();
    ASSERT_TRUE(awaitEvents(2));
    EXPECT_EQ(raised[1].type, SkillEventType::SkillStart);
    EXPECT_EQ(raised[1].time, shots[0].time + 1.0F);
    EXPECT_EQ(shots.size(), 1U);
}

TEST_F(SkillLifeCycle, ATriggeredUseWaitsItsDelayAndLeavesTheCooldownAlone) {
    const Life<EnemyNode> enemy = enemyAt({0, 0, 0});
    const auto skill = makeSkill({.fields = "skillAffectType: Bullet, skillEvent: [4, 5]"});
    const TriggerData trigger{
        .executePosition = {100, 0, -100}, .triggerDelay = 0.25F, .triggerEnemy = enemy};
    const float triggeredAt = BattleTime::time();
    // Set to false by hand so that the checks below can show that neither a triggered use nor
    // stopping one touches it.
    skill->isSkillDone = false;
    skill->runTriggerSkill(trigger);
    ASSERT_TRUE(awaitEvents(2));
    // The trigger's delay of 0.25 comes out as kQuarterWait on the battle clock. Start event and
    // shot then share a moment, unlike in a looped cast.
    EXPECT_EQ(raised[0].time, triggeredAt + kQuarterWait);
    EXPECT_EQ(shots.at(0).time, raised[0].time);
    EXPECT_EQ(raised[1].time, raised[0].time + kQuarterWait);
    EXPECT_EQ(raised[1].data.originPosition, trigger.executePosition);
    EXPECT_EQ(raised[1].data.triggerEnemy, enemy);
    EXPECT_FALSE(skill->isSkillDone);

    skill->runTriggerSkill(trigger);
    skill->stopSkill();
    EXPECT_FALSE(skill->isSkillDone);

    // Two ways to cancel a use during its delay: stopSkill() above, and here switching off the
    // unit that owns the skill. The unchanged count of events at the end covers both.
    skill->runTriggerSkill(trigger);
    skill->attributer->isActive(false);
    engine.stepSeconds(1.0F);
    EXPECT_EQ(raised.size(), 2U);
}

TEST_F(SkillLifeCycle, AHitFiresItsEventsSkillAtTheEnemy) {
    const Life<EnemyNode> enemy = enemyAt({0, 0, 0});
    addRows({.kind = "AffectCircle",
             .fields = "skillAffectType: Circle",
             .effectAttributes = "Damage: 20000, Radius: 80",
             .id = 2});
    // MaxUse: 1 lets a single hit raise the event, so the bullet fired at two seconds brings no
    // second circle.
    tables.event("id: 10, skillEventType: AffectHit, skillId: 2, eventSelectorType: [HitTarget], "
                 "attr: {MaxUse: 1}");
    const auto skill = makeArmedSkill(
        {.fields = "skillType: Loop, skillCdType: SkillStart, skillAffectType: Bullet",
         .attributes = "Cd: 1000",
         .effectEvents = ", 10"});
    addTemplate(*skill->attributer->attributerData()->getSkillData(tables.set().TbSkill()[2], {}),
                "AffectCircle");

    // Stops short of three seconds, when a third bullet would leave. The shots are bullet, circle,
    // bullet, and the health falls by 100, 200 and 100 to 600.
    engine.stepSeconds(2.9F);
    ASSERT_EQ(shots.size(), 3U);
    EXPECT_EQ(shots[1].kind, "AffectCircle");
    EXPECT_EQ(shots[1].config->originPosition, enemy->getBodyPosition());
    EXPECT_EQ(enemy->getHp(), 1000.0F - 100.0F - 200.0F - 100.0F);
}

TEST_F(SkillLifeCycle, CommonSkillsGoByTheirId) {
    namespace Id = BattleConstants::CommonSkillId;
    const Life<EnemyNode> enemy = enemyAt({0, 0, -500});
    const TriggerData onEnemy{.triggerEnemy = enemy};

    makeSkill({.kind = "AffectSingle", .id = Id::KillStoneRed})->runTriggerSkill(onEnemy);
    engine.stepSeconds(0.5F);
    EXPECT_EQ(enemy->getHp(), 900.0F);

    const auto teleport = makeSkill({.kind = "AffectSingle", .id = Id::Teleport});
    const float y = enemy->transform().localPosition().y;
    setPaused(true);
    teleport->runTriggerSkill(onEnemy);
    engine.stepSeconds(0.75F);
    EXPECT_FALSE(CoroutineMgr::Instance().isRunning(teleport->runSkillCor));
    setPaused(false);
    engine.stepSeconds(0.25F);
    EXPECT_NEAR(enemy->transform().localPosition().y, y + 1750.0F * 0.75F, 0.1F);

    const auto realKill = makeSkill({.kind = "AffectDeath", .id = Id::RealKill});
    realKill->runTriggerSkill(onEnemy);
    ASSERT_TRUE(engine.stepUntil([&] { return enemy->isDead(); }, 32));
    realKill->runTriggerSkill(onEnemy);
    // Four uses were triggered up to here but the total is 2: the use on the dead enemy adds no
    // shot.
    EXPECT_EQ(shots.size(), 2U);

    // A teleport without an enemy is logged as one fault, which is cleared for the sake of
    // TearDown().
    teleport->runTriggerSkill({});
    EXPECT_EQ(faults().size(), 1U);
    engine.clearLog();
}

TEST_F(SkillLifeCycle, ATriggerRecordFindsItsUnit) {
    const Life<EnemyNode> enemy = enemyAt({0, 0, 0});
    const auto skill = armLoop("SkillStart");
    ASSERT_TRUE(awaitShots(1));

    TriggerData ofSkill = DefenceUtil::getTriggerData(skill, {}, enemy);
    const TriggerData ofEffect{.triggerType = TriggerType::Affect, .affecter = shots[0].affect};
    EXPECT_EQ(ofSkill.attributer(), skill->attributer);
    EXPECT_EQ(ofEffect.attributer(), skill->attributer);
    // The trigger type decides which member is asked for the unit. With the default type neither
    // the skill nor the effect is looked at, though both are set.
    EXPECT_FALSE((TriggerData{.skiller = skill, .affecter = shots[0].affect}.attributer()));

    ofSkill.attributer(enemy);
    EXPECT_EQ(ofSkill.attributer(), enemy);
    kill(enemy);
    ASSERT_TRUE(engine.stepUntil([&] { return !enemy; }));
    // A unit set by hand comes first only while it lives. Once the handle to the enemy is empty
    // the record falls back to the owner of the skill.
    EXPECT_EQ(ofSkill.attributer(), skill->attributer);
}

} // namespace
} // namespace zel::test
