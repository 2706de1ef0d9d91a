/*
 * Gives a monster a single skill, lets it attack by itself or triggers it by hand, and checks the
 * effects that start, the damage done and the time until the node is released. The base battle
 * collects the started effects in `shots`, with their kind, layer and time, while damage is read
 * from the wall's health. A running use of a skill holds its owner's node, so a hold that was not
 * given back shows up as a late release after a kill. Errors left in the log fail a test at its
 * end.
 */
#include "zel/battle/units/skills/enemy_skill.h"

#include "zel/battle/affects/strikes/single_config.h"
#include "zel/battle/core/attributes/attributes_data.h"
#include "zel/battle/units/skills/enemy_skill_ids.h"
#include "zel/platform/engine/random.h"
#include "zel/services/math/vector_util.h"

#include "skill_battle.h"

namespace zel::test {
namespace {

class EnemySkills : public testing::Test, public SkillBattle {
protected:
    static constexpr int kAttacker = 2;
    // Each use starts two effects, which is why the tests expect shots in pairs and 20 damage for
    // one use.
    static constexpr std::string_view kTwoWaves = "Cd: 500, Range: 400, AffectWave: 2";

    // A test that provokes errors on purpose has to check them and clear the log before it ends.
    void TearDown() override { EXPECT_EQ(faults(), std::vector<std::string>{}); }

    /// Stands in range of the wall, with 10 `Attack` and the one skill.
    Life<EnemyNode> placeAttacker(int skillId, std::string_view kind) {
        tables
            .style(formatText("id: 2, size: 10000, monsterType: Normal, MoveType: Ground, "
                              "skillId: [{0}], attr: {{HitRate: 10000}}",
                              skillId))
            .monster("id: 2, type: 2, attr: {MaxHealthPoint: 1000, Attack: 10}");
        const Life<EnemyNode> enemy = enemyAt({100, 0, -400}, kAttacker);
        // A skill without an effect of its own, such as a summons, passes an empty kind and needs
        // no template.
        if (!kind.empty()) {
            addTemplate(*enemy->enemyData()->skillList().front(), kind, CollideLayer::EnemySkill);
        }
        return enemy;
    }

    // Writes the skill's rows first, because the enemy made by the other overload reads them. With
    // the type `Passive` the skill waits to be triggered.
    Life<EnemyNode> placeAttacker(int skillId, std::string_view kind, std::string_view affectType,
                                  std::string_view type = "Loop") {
        const std::string fields = formatText(
            "skillType: {0}, skillCdType: SkillEnd, skillAffectType: {1}", type, affectType);
        addRows({.kind = kind,
                 .fields = fields,
                 .attributes = kTwoWaves,
                 .effectAttributes = "Damage: 10000, Radius: 300, MoveSpeed: 1000",
                 .id = skillId});
        return placeAttacker(skillId, kind);
    }

    [[nodiscard]] int wallHealth() const {
        return wall()->attributes()->getAttrIntValue(cfg::battle::AttributeType::HealthPoint);
    }

    static void trigger(const Life<EnemyNode>& enemy, const TriggerData& data = {}) {
        enemy->runTriggerSkill(enemy->enemyData()->skillList().front(), data);
    }

    /// Kills it, and gives the seconds until its node is back in the pool.
    float secondsToRelease(const Life<EnemyNode>& enemy) {
        // Measured in battle time from the killing hit, so it covers the death and any hold that
        // outlasts it. Callers compare it with 3 seconds, or with the length of a use they left
        // running.
        const float killedAt = BattleTime::time();
        kill(enemy);
        EXPECT_TRUE(engine.stepUntil([&] { return !enemy; }, 1280));
        return BattleTime::time() - killedAt;
    }
};

struct Attack {
    const char* name;
    int skillId;
    std::string_view affectType;
    std::string_view kind;
    std::string_view layer;
    float startAttackTime;
};

class EnemyAttacks : public EnemySkills, public testing::WithParamInterface<Attack> {};

TEST_P(EnemyAttacks, HurtTheWallInWaves) {
    const Attack& attack = GetParam();
    const Life<EnemyNode> enemy = placeAttacker(attack.skillId, attack.kind, attack.affectType);
    ASSERT_TRUE(awaitShots(2));
    EXPECT_EQ(shots[1].kind, attack.kind);
    EXPECT_EQ(shots[1].layer, attack.layer);
    EXPECT_EQ(shots[1].config->startAttackTime, attack.startAttackTime);
    // The second wave follows a quarter of a second after the first, plus the frame in which that
    // wait ends.
    EXPECT_EQ(shots[1].time, shots[0].time + kQuarterWait);

    if (attack.layer == "DamageLayer") {
        // A beam is turned and stretched to reach from the muzzle to the wall's body. Its art is
        // 1000 units long at scale 1, so a distance of 500 gives a scale of 0.5.
        BaseAffect& beam = *shots[1].affect;
        const Vector3 muzzle = enemy->getSkillActivePosition(0);
        const Vector3 target = field.wallUnit->getBodyPosition();
        EXPECT_EQ(beam.transform().localEulerAngles().z, VectorUtil::getAngle(muzzle, target));
        EXPECT_EQ(beam.mainEffNode()->localScale().x, math::distance(muzzle, target) / 1000.0F);
        EXPECT_TRUE(isNear(beam.endEffect()->position(), target));
    }
    // Long enough for both waves to land and too short for damage from another use: 1000 - 2 * 10
    // = 980.
    engine.stepSeconds(0.625F);
    EXPECT_EQ(wallHealth(), 980);
}

// The prefix is left empty, and the names of the rows become part of the test names, so they must
// be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    , EnemyAttacks,
    testing::Values(
        Attack{"Single", 1, "Single", "AffectSingle", "AffectLayer", 0.2F},
        Attack{"Bullet", 1, "Bullet", "AffectBullet", "AffectLayer", 0.0F},
        Attack{"Strike", EnemySkillId::Strike, "Circle", "AffectSingle", "AffectLayer", 0.2F},
        Attack{"Laser", EnemySkillId::Laser, "Laser", "AffectSingle", "DamageLayer", 0.2F},
        Attack{"Necromancer", EnemySkillId::NecromancerLaser, "Laser", "AffectSingle",
               "DamageLayer", 0.0F},
        Attack{"Doctor", EnemySkillId::BigHeadDoctorBullet, "None", "AffectBullet", "AffectLayer",
               0.0F}),
    [](const auto& row) { return row.param.name; });

TEST_F(EnemySkills, ASuicideKillsItsOwnerWhichIsReleasedOnce) {
    int deaths = 0;
    enemyLogic.onEnemyDead.add([&](EnemyNode&, EnemyData&, Attributer*) { ++deaths; });
    const Life<EnemyNode> enemy = placeAttacker(EnemySkillId::Suicide, "AffectSuicide", "Suicide");
    // Keeps a reference to the record, to see afterwards that it was released along with its
    // owner.
    const Ref<EnemyData> record = enemy->enemyData();
    ASSERT_TRUE(engine.stepUntil([&] { return !enemy; }, 640));
    // One more second gives a second death or release the time to show itself.
    engine.stepSeconds(1.0F);
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(record);
    EXPECT_EQ(CoroutineMgr::Instance().getCoroutineCount(), 0);
}

TEST_F(EnemySkills, ATriggeredBlastIsCentredOnItsOwnerAndCreditedToIt) {
    // Set before either monster is made, so the owner stands on the same layer as the bystander.
    // That it keeps 1000 health shows that the blast spares its owner.
    enemyLook.layer = CollideLayer::Enemy;
    const Life<EnemyNode> bystander = enemyAt({200, 0, -300});
    bystander->attributes()->Item(cfg::battle::AttributeType::HealthPoint).SetBase(5);
    const Life<EnemyNode> enemy =
        placeAttacker(EnemySkillId::CircleBoom, "AffectCircle", "Circle", "Passive");
    Attributer* killer = nullptr;
    enemyLogic.onEnemyDead.add([&](EnemyNode&, EnemyData&, Attributer* by) { killer = by; });

    // The given position is far from everything and must be ignored. The bystander stands about
    // 141 from the owner, within the radius of 300, and its 5 health do not survive a wave of 10.
    trigger(enemy, {.executePosition = {-500, 0, 800}});
    engine.stepSeconds(1.0F);
    EXPECT_EQ(killer, enemy.get());
    EXPECT_EQ(enemy->getHp(), 1000.0F);
    EXPECT_EQ(wallHealth(), 980);
}

TEST_F(EnemySkills, ATriggeredHaloFollowsItsOwnerAndLetsGoWhenThatDies) {
    const Life<EnemyNode> enemy = placeAttacker(1, "AffectHalo", "Halo", "Passive");
    trigger(enemy, {.m_attributer = enemy});
    // After three seconds the halo is still active, so it does not run out by itself; the quick
    // release after the kill shows that it gave up its hold.
    engine.stepSeconds(3.0F);
    ASSERT_EQ(shots.size(), 2U);
    EXPECT_TRUE(shots[0].affect && shots[0].affect->isActive);
    EXPECT_LT(secondsToRelease(enemy), 3.0F);
}

TEST_F(EnemySkills, ASummonerCallsItsMonstersOneAfterAnother) {
    tables.call("id: 4000001, callTargetType: Monster, range: 100, targetId: [1, 1, 1]")
        .skill("id: 1, skillType: Passive, skillAffectType: Call, affectGroup: 4000001");
    const Life<EnemyNode> summoner = placeAttacker(1, "");
    const Vector3 point = summoner->getSkillActivePosition();
    std::vector<Vector3> places;
    std::vector<float> times;
    enemyLogic.onEnemyDue.add([&](EnemyData& due) {
        places.push_back(due.appearPosition - point);
        times.push_back(BattleTime::time());
    });

    // One value for each monster, spread over the range of 100 to both sides: 0 gives -100, 0.5
    // gives 0 and 1 gives 100.
    Random::script({0.0F, 0.5F, 1.0F});
    trigger(summoner);
    // The whole summons is counted at once, before the first monster is due.
    EXPECT_EQ(state.summonedEnemyCount, 3);
    engine.stepSeconds(0.25F);
    EXPECT_EQ(places, (std::vector<Vector3>{{-100, 0, 0}, {0, 0, 0}, {100, 0, 0}}));
    // Two gaps of 0.05 seconds lie between the first and the third. Each wait ends on a frame,
    // hence the tolerance of two frames.
    EXPECT_NEAR(times.at(2) - times.at(0), 0.1F, 2 * kFrameSeconds);
    EXPECT_EQ(field.getAllEnmeyCount(), 4);
}

TEST_F(EnemySkills, AStunCutsTheAttackShortButDoesNotDisableIt) {
    tables.buff(
        "id: 3000001, type: Debuff, durationType: Time, "
        "buffOverrideType: Independent, attr: {Duration: 1000, StutasType: 2, MaxStacks: 1}");
    const Life<EnemyNode> enemy = placeAttacker(1, "AffectSingle", "Single");
    ASSERT_TRUE(awaitShots(1));
    enemy->addBuff(hero()->getBuffData(nullptr, tables.set().TbBuff()[3000001], {}), heroNode());
    // The second wave was due after a quarter of a second. A count that is still one shows that
    // the stun ended this use.
    engine.stepSeconds(1.0F);
    EXPECT_EQ(shots.size(), 1U);

    EXPECT_TRUE(awaitShots(3));
    EXPECT_LT(secondsToRelease(enemy), 3.0F) << "the stopped attack has given its hold back";
}

Routine linger(float seconds) {
    co_await BattleTime::waitForSeconds(seconds);
}

Routine failLater() {
    // Waiting a frame first makes the exception come out of the running routine, not out of the
    // call that starts it.
    co_await nextFrame();
    throw InvalidOperationError("The runner failed.");
}

TEST_F(EnemySkills, EachUseHoldsTheNodeUntilItEndsOrIsStopped) {
    // The second registration replaces the first. If the failing runner were still used, its error
    // would reach the log and fail the test in TearDown.
    EnemySkill::RegisterCustomSkill(EnemySkillId::Strike, [](EnemySkill&) { return failLater(); });
    EnemySkill::RegisterCustomSkill(EnemySkillId::Strike, [](EnemySkill&) { return linger(5.0F); });
    const Life<EnemyNode> enemy =
        placeAttacker(EnemySkillId::Strike, "AffectSingle", "Single", "Passive");
    const Life<EnemyNode> victim = enemyAt({0, 0, 0});
    trigger(enemy, {.triggerEnemy = victim});
    engine.step();
    EXPECT_EQ(shots.size(), 1U) << "a runner does not replace triggered uses";

    // Of these overlapping uses the long one, which is not the latest, keeps its hold.
    const std::shared_ptr<BaseSkill> skill = enemy->enemySkillMap.at(EnemySkillId::Strike);
    // This use goes through the registered runner and lingers for five seconds. Each stop below
    // ends the triggered use started just before it and leaves this one running.
    skill->runBeginningSkill();
    trigger(enemy, {.triggerEnemy = victim});
    skill->stopSkill();
    trigger(enemy, {.triggerDelay = 1.0F});
    skill->stopSkill();
    // No frame passes between the start of the long use and the kill, so the release comes after
    // its full five seconds.
    EXPECT_NEAR(secondsToRelease(enemy), 5.0F, 2 * kFrameSeconds);
}

TEST_F(EnemySkills, TheModuleGetsTheRunnerOfASkillBoundToThatSkill) {
    std::vector<EnemySkill*> ranFor;
    EnemySkill::RegisterCustomSkill(1, [&ranFor](EnemySkill& skill) {
        ranFor.push_back(&skill);
        return linger(0.0F);
    });
    const Life<EnemyNode> enemy = placeAttacker(1, "AffectSingle", "Single", "Passive");
    const auto skill = std::static_pointer_cast<EnemySkill>(enemy->enemySkillMap.at(1));
    Delegate<Routine()> factory;
    ASSERT_TRUE(skill->TryGetCustomSkillRunner(1, factory));
    // Fetching the runner does not start it; the registered function is called when the factory
    // is.
    EXPECT_TRUE(ranFor.empty());
    (void)factory();
    EXPECT_EQ(ranFor, std::vector<EnemySkill*>{skill.get()});

    // For an id without a runner the call fails and also empties the factory that the earlier
    // success had filled.
    EXPECT_FALSE(skill->TryGetCustomSkillRunner(2, factory));
    EXPECT_FALSE(factory);
}

TEST_F(EnemySkills, AUseThatFailsGivesItsHoldBack) {
    const Life<EnemyNode> enemy = placeAttacker(1, "AffectSingle", "Sector", "Passive");
    trigger(enemy);
    const std::shared_ptr<BaseSkill> skill = enemy->enemySkillMap.at(1);
    // Three uses go wrong: a triggered one and a begun one with an effect type that the skill does
    // not handle, then a runner that throws a frame later. A single kept hold would delay the
    // release.
    skill->runBeginningSkill();
    EnemySkill::RegisterCustomSkill(1, [](EnemySkill&) { return failLater(); });
    skill->runBeginningSkill();

    EXPECT_LT(secondsToRelease(enemy), 3.0F);
    ASSERT_EQ(faults().size(), 2U);
    EXPECT_NE(faults()[0].find("未处理的技能 skillId:1"), std::string::npos);
    // These errors were expected and have been checked, so they are dropped before TearDown looks
    // at the log.
    engine.clearLog();
}

} // namespace
} // namespace zel::test
