/*
 * Runs the skill routines that emit battle effects, such as bullets, lasers, circles, rectangles,
 * strikes, lightning and mines, and checks what comes out. A test builds a skill from key strings,
 * starts one of its routines, steps the engine, then reads the recorded shots, their configs and
 * the enemies' health. Two parameterised tests put a table of emitters through the same life
 * cycles, and the tests after them pin the angles, positions, target order and pooling of single
 * routines. The recorded shots are shared state that take() empties, so a test that also indexes
 * them has to do that first.
 */
#include "zel/battle/affects/bullets/affect_bullet_track.h"
#include "zel/battle/affects/bullets/bullet_config.h"
#include "zel/battle/affects/lasers/affect_laser.h"
#include "zel/battle/affects/lasers/affect_laser_connect.h"
#include "zel/battle/affects/lightning/affect_electric.h"
#include "zel/battle/affects/lightning/affect_electric_track.h"
#include "zel/battle/affects/strikes/single_config.h"
#include "zel/platform/engine/random.h"
#include "zel/services/audio/acoustics_config.h"

#include "skill_battle.h"
#include "support/emitter_table.h"

#include <algorithm>

namespace zel::test {
namespace {

using sample::DefenderSkill;

// Takes the list by value, so a caller that passes a named list keeps its own, and what a routine
// adds to the shared one does not show up in it.
SharedEnemyList listOf(EnemyList enemies) {
    return std::make_shared<EnemyList>(std::move(enemies));
}

class Emitters : public testing::Test, public SkillBattle {
protected:
    // Runs after the test body, so a fault recorded at any point of the test fails it even when
    // its own expectations held.
    void TearDown() override { EXPECT_EQ(faults(), std::vector<std::string>{}); }

    /// Enemies whose bodies are at these places, the first of them the skill's target.
    EnemyList line(BaseSkill& skill, std::initializer_list<Vector3> places) {
        EnemyList enemies;
        for (const Vector3 place : places) {
            enemies.push_back(enemyAt(place));
        }
        // Needs at least one place, since front() of an empty list is undefined. Only this skill
        // gets the target; a second skill in the same test has to be given its own.
        skill.enemyAndAngle.enemy = enemies.front();
        return enemies;
    }

    // Gives up after 640 steps, so a routine that never ends fails the test and does not hang it.
    // The assertion returns from this helper alone, and the test goes on after it.
    void finish(const Delegate<bool()>& isRunning) {
        ASSERT_TRUE(engine.stepUntil([&] { return !isRunning(); }, 640));
    }
    void run(Routine routine) { finish(start(std::move(routine))); }

    /// What `read` gives for each shot so far, which are then forgotten.
    template <class Config = BaseAffectConfig, class Read>
    auto take(Read read) {
        // The decayed type makes the values copies. A reader such as a member pointer gives a
        // reference into a config, which could dangle once the shots taken out below are
        // destroyed.
        std::vector<std::decay_t<std::invoke_result_t<Read, const Config&>>> values;
        // The exchange empties the member before the loop, so the next take() sees just what was
        // emitted after this one.
        for (const Shot& shot : std::exchange(shots, {})) {
            values.push_back(std::invoke(read, shot.as<Config>()));
        }
        return values;
    }

    // Rounds to a tenth of a degree so that angles can be compared exactly: 76.52 becomes 765 and
    // then 76.5.
    std::vector<float> takeAngles() {
        return take([](const auto& config) { return roundHalfEven(config.originAngle * 10) / 10; });
    }
};

/// The start delay, and the times in and out of what is switched on.
std::string timingOf(const BaseAffectConfig& config) {
    std::string text = formatText("{0}", config.startAttackTime);
    // A pair of times is written only when both its switches are on, so an emitter that turns on
    // just one of them gives the same text as one with neither.
    if (config.fadeInEnable && config.fadeOutEnable) {
        text += formatText(" fade {0} {1}", config.fadeInTime, config.fadeOutTime);
    }
    if (config.scaleInEnable && config.scaleOutEnable) {
        text += formatText(" scale {0} {1}", config.scaleInTime, config.scaleOutTime);
    }
    return text;
}

// One table row gives one skill, five enemies and one trigger record, built anew for each test.
// The row says which routine to start and what to expect of it.
class EveryEmitter : public Emitters, public testing::WithParamInterface<Emitter> {
protected:
    EveryEmitter() {
        // Projectiles go without the Count and Move keys, which the other kinds get appended to
        // the shared effect keys.
        const bool isProjectile =
            row.kind.starts_with("Bullet") || row.kind.starts_with("Laser") || row.kind == "Throw";
        const std::string effect =
            formatText("Damage: 100, Radius: 30, Width: 40, Height: 40, MoveSpeed: 1000, "
                       "Duration: 500, Interval: 250{0}",
                       isProjectile ? "" : ", Count: 1, Move: 200");
        skill = makeSkill({.kind = kind,
                           .attributes = "AffectWave: 2, AffectCount: 2, AffectAngle: 20",
                           .effectAttributes = effect});
        enemies =
            line(*skill, {{0, 0, 0}, {-200, 0, 100}, {200, 0, 200}, {-100, 0, 400}, {300, 0, 600}});
        // The record fills every source a triggered routine may start from: a position, an angle,
        // a single enemy, a hit list with the first enemy alone and a target list with all five.
        // The angle of 30 is far from 0, so a routine that ignores it can be told apart.
        trigger = {.m_attributer = skill->attributer,
                   .executePosition = {50, 0, -200},
                   .executeAngle = 30.0F,
                   .triggerEnemy = enemies[0],
                   .hitEnemyList = listOf({enemies[0]}),
                   .mainTargetList = listOf(enemies)};
    }

    // A cast routine takes no arguments and works from the skill's own target, while a triggered
    // one gets the record. A row without onCast must have onTrigger, as a null member pointer
    // cannot be called.
    Delegate<bool()> emit() {
        BaseSkill& emitter = *skill;
        return start(row.onCast != nullptr ? (emitter.*row.onCast)()
                                           : (emitter.*row.onTrigger)(trigger));
    }

    // Shots whose effect object has gone are skipped, as there is no flag left to read.
    [[nodiscard]] bool anyShot(bool BaseAffect::* flag) const {
        return std::ranges::any_of(
            shots, [flag](const Shot& shot) { return shot.affect && (*shot.affect).*flag; });
    }

    // Counts shots in slots of a quarter second from the first one. Shots at 0, 0 and 0.6 seconds
    // fall in slots 0, 0 and 2 and give {2, 0, 1}. The shots must be in order of time, because a
    // resize to an earlier slot would cut off later counts. With no shots the result is empty.
    [[nodiscard]] std::vector<int> shotsPerBeat() const {
        std::vector<int> counts;
        for (const Shot& shot : shots) {
            const auto beat = truncateToInt<std::size_t>((shot.time - shots[0].time) / 0.25F);
            counts.resize(beat + 1);
            ++counts[beat];
        }
        return counts;
    }

    // Waits 1.5 seconds for effects to wind down, then wants the routine ended, no coroutine left
    // in the manager and no effect object still alive. The coroutine count covers the whole
    // battle, so one left by anything else fails it too.
    void expectNothingLeft(const Delegate<bool()>& isRunning) {
        engine.stepSeconds(1.5F);
        EXPECT_FALSE(isRunning());
        EXPECT_EQ(CoroutineMgr::Instance().getCoroutineCount(), 0);
        EXPECT_TRUE(
            std::ranges::none_of(shots, [](const Shot& shot) { return bool(shot.affect); }));
    }

    const Emitter& row = GetParam();
    // Built from row, so it has to stay declared after it: members are initialised in the order of
    // their declaration, and the constructor body uses both.
    const std::string kind = formatText("Affect{0}", row.kind);
    std::shared_ptr<DefenderSkill> skill;
    EnemyList enemies;
    TriggerData trigger;
};

TEST_P(EveryEmitter, EmitsItsKindOnItsLayerInTime) {
    // Indexed below by the value of Starts, so the order here has to match that enum. The places
    // are read before the emission, which could move things.
    const std::array origins{skill->attributer->getSkillActivePosition(), trigger.executePosition,
                             enemies[0]->getBodyPosition()};
    // No clip can be loaded from this path, so an attempt to play it leaves an error line. The
    // test counts those lines below to learn whether the emitter made a sound.
    skill->affectWaveAudioConfig = std::make_shared<AcousticsConfig>("wave.wav");
    const float startedAt = BattleTime::time();
    const Delegate<bool()> isRunning = emit();
    ASSERT_TRUE(awaitShots(1));
    const Shot first = shots[0];
    EXPECT_EQ(first.kind, kind);
    EXPECT_EQ(first.layer, row.layer);
    EXPECT_EQ(timingOf(*first.config), row.timing);
    // A row without an end time compares the config's value with itself, which leaves it
    // unchecked.
    EXPECT_EQ(first.config->endTime, row.endTime.value_or(first.config->endTime));
    if (row.starts != Starts::Elsewhere) {
        EXPECT_EQ(first.config->originPosition, origins.at(static_cast<std::size_t>(row.starts)));
    }
    if (row.kind == "Rectangle") {
        // Of the rectangles, just the triggered ones that end when they stop hitting turn to the
        // record's angle of 30. The others must lie at 0.
        const bool faces = row.onTrigger != nullptr && row.ends == Ends::WhenItStopsHitting;
        EXPECT_EQ(first.affect->transform().localEulerAngles().z, faces ? 30.0F : 0.0F);
    }

    // The result is whether the routine ended within 256 steps. Emitters that last as long as
    // their owner must still be running then.
    const bool hasEnded = engine.stepUntil([&] { return !isRunning(); }, 256);
    EXPECT_EQ(hasEnded, row.ends != Ends::WithOwner);
    EXPECT_EQ(shotsPerBeat(), row.shotsPerBeat);
    // With AffectWave: 2 such a routine ends exactly two waits after its start, whether or not its
    // effects are over. The other routines that end must have outlived 0.15 seconds, with no
    // effect still active or running, depending on the row.
    if (row.ends == Ends::AfterWaves) {
        EXPECT_EQ(BattleTime::time(), startedAt + 2 * kQuarterWait);
    } else if (hasEnded) {
        EXPECT_GT(BattleTime::time(), startedAt + 0.15F);
        EXPECT_FALSE(anyShot(row.ends == Ends::WhenAllAreOver ? &BaseAffect::isActive
                                                              : &BaseAffect::isRunning));
    }
    const bool hasSound = row.kind.starts_with("Bullet") || row.kind == "ElectricTrack" ||
                          row.onTrigger == &BaseSkill::triggerLaserSkill;
    EXPECT_EQ(std::ranges::count(engine.errors(), "playAcoustics clip is null path = wave.wav") > 0,
              hasSound);

    // Switching the owner off must also stop the emitters that were still running above.
    skill->attributer->isActive(false);
    expectNothingLeft(isRunning);
}

TEST_P(EveryEmitter, EndsWhenTargetsAndOwnerGoUnderIt) {
    const Delegate<bool()> isRunning = emit();
    engine.step();
    // Every target is killed and removed one step after the start, while effects may still be on
    // their way to it. The second emission then starts with a target and a trigger record that
    // point at enemies already gone.
    for (const Life<EnemyNode>& enemy : enemies) {
        kill(enemy);
        enemy->remove();
    }
    engine.stepSeconds(0.25F);
    const Delegate<bool()> isRunningWithoutTargets = emit();
    engine.stepFrames(4);

    // The record is fetched while the owner still exists, since the next line destroys the object
    // it is reached through. The skill is dropped last, and both routines must then end without a
    // fault.
    const Ref<AttributerData> record = skill->attributer->attributerData();
    skill->attributer->sceneObject().destroyImmediate();
    record->TryRelease();
    skill = nullptr;
    expectNothingLeft(isRunning);
    EXPECT_FALSE(isRunningWithoutTargets());
}

// The row's name becomes part of the test's name, so names must be unique in the table and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, EveryEmitter, testing::ValuesIn(allEmitters()),
                         [](const auto& row) { return row.param.name; });

TEST_F(Emitters, TheCircleOnCooldownOnlyTakesAFrame) {
    const auto skill = makeSkill({.kind = "AffectCircle"});
    const Delegate<bool()> isRunning = start(skill->commonCircleSkill());
    EXPECT_TRUE(isRunning());
    engine.step();
    EXPECT_FALSE(isRunning());
    EXPECT_TRUE(shots.empty());
}

TEST_F(Emitters, FansAndRowsOfBullets) {
    const auto skill = makeSkill({.attributes = "AffectCount: 4, AffectAngle: 62"});
    const Vector3 ahead = skill->attributer->getSkillActivePosition() + Vector3(0, 0, 900);
    line(*skill, {ahead});

    run(skill->commonBulletSkill());
    // The target straight ahead gives 90, and the others fan out around it by 62 to alternate
    // sides: 90 + 62 = 152, 90 - 62 = 28, 90 + 124 = 214.
    EXPECT_EQ(takeAngles(), (std::vector<float>{90, 152, 28, 214}));
    run(skill->triggerBulletAverageSkill({.executeAngle = 100.0F}));
    // The spread of 62 around 100 begins at 69. The shots lie 15 apart and the first is half a
    // step in: 69 + 7.5 = 76.5.
    EXPECT_EQ(takeAngles(), (std::vector<float>{76.5F, 91.5F, 106.5F, 121.5F}));
    Random::script({0.5F});
    run(skill->triggerBulletAverageSkill({}));
    // The scripted draw of 0.5 stands for 180 degrees: 180 - 31 + 7.5 = 156.5.
    EXPECT_EQ(takeAngles().at(0), 156.5F) << "an angle of 0 is drawn at random";

    // A row keeps its bullets 216 apart and centred on x 0, whatever the spread angle.
    run(skill->triggerBulletTilingSkill({}));
    EXPECT_EQ(
        take(&BaseAffectConfig::originPosition),
        (std::vector<Vector3>{{-324, 0, -550}, {-108, 0, -550}, {108, 0, -550}, {324, 0, -550}}));
}

// An enemy due right lies at angle 0, which must not be mistaken for having found no target.
TEST_F(Emitters, AnEnemyDueRightIsATargetLikeAnyOther) {
    const auto bullets = makeSkill({.attributes = "AffectCount: 3"});
    const auto laser = makeSkill({.kind = "AffectLaser",
                                  .attributes = "AffectCount: 2",
                                  .effectAttributes = "Damage: 10000, Width: 20, Height: 1000",
                                  .id = 2});
    const Vector3 origin = laser->attributer->getSkillActivePosition();
    const EnemyList enemies =
        line(*laser, {origin + Vector3(0, 0, 200), origin + Vector3(400, 0, 0)});

    // Each finds the object of the last one in the pool, still turned.
    for (int use = 0; use < 2; ++use) {
        run(laser->triggerLaserSkill({}));
        engine.stepSeconds(0.5F);
        EXPECT_EQ(takeAngles(), (std::vector<float>{90, 0}));
    }
    // Each of the two uses hit this enemy once for 100, so 1000 went down to 800. A beam still
    // turned from its last use would have missed it.
    EXPECT_EQ(enemies[1]->getHp(), 800.0F);

    run(bullets->triggerBulletSkill({.executePosition = origin}));
    EXPECT_EQ(takeAngles(), (std::vector<float>{90, 0}));
    // With the weapon selector, the enemy in the hit list is passed over, which leaves the one at
    // angle 0.
    run(bullets->triggerBulletSkill({.selectorType = cfg::battle::EventSelectorType::Weapon,
                                     .hitEnemyList = listOf({enemies[0]})}));
    EXPECT_EQ(takeAngles(), std::vector<float>{0});
}

TEST_F(Emitters, ShotsGoFromTargetToTarget) {
    const auto strikes =
        makeSkill({.kind = "AffectSingle", .attributes = "AffectWave: 2, AffectCount: 4"});
    const EnemyList enemies = line(*strikes, {{0, 0, 400}, {0, 0, 200}, {0, 0, 0}});
    run(strikes->commonSingleSkill());
    // The first strike goes to the skill's own target at z 400, though it is the farthest up. Then
    // come z 0 and z 200, and the last one is struck again when no fresh target is left.
    EXPECT_EQ(take<SingleConfig>(&SingleConfig::targetAttributer),
              (std::vector<Life<Attributer>>{enemies[0], enemies[2], enemies[1], enemies[1]}));

    const auto homing =
        makeSkill({.kind = "AffectBulletTrack", .attributes = "AffectCount: 4", .id = 2});
    homing->enemyAndAngle.enemy = enemies[0];
    // Fixes the random draw so that the expected order of targets is repeatable.
    Random::script({0.5F});
    run(homing->commonBulletTrackSkill());
    EXPECT_EQ(take<BulletTrackConfig>(&BulletTrackConfig::targetEnemy),
              (EnemyList{enemies[0], enemies[2], enemies[1], enemies[2]}));
}

TEST_F(Emitters, ALaserReboundsFromTheEdges) {
    const auto skill = makeSkill(
        {.kind = "AffectLaser", .effectAttributes = "Damage: 100, Width: 20, EdgeRebound: 2"});
    const Vector3 origin = skill->attributer->getSkillActivePosition();
    line(*skill, {origin + Vector3(400, 0, 100)});
    run(skill->commonLaserSkill());

    const auto segments = take<LaserConfig>(std::identity());
    ASSERT_EQ(segments.size(), 3U);
    // The beam climbs 100 for each 400 it goes sideways. It meets the edge at x 540 after a climb
    // of 540 / 4 = 135, and crosses 1080 to the other edge for 270 more, which makes 405.
    EXPECT_TRUE(isNear(segments[0].endPosition, origin + Vector3(540, 0, 135)));
    EXPECT_EQ(segments[1].originPosition, segments[0].endPosition);
    EXPECT_TRUE(isNear(segments[1].endPosition, origin + Vector3(-540, 0, 405)));
    // Two rebounds give three segments, the last of which has counted both.
    EXPECT_EQ(segments[2].edgeReflexCount, 2);
}

TEST_F(Emitters, ABoomerangHitsOnBothWaysEvenWithoutASpeed) {
    const auto skill = makeSkill(
        {.kind = "AffectCircle",
         .effectAttributes = "Damage: 10000, Radius: 20, MoveSpeed: 500, SingleAttackCount: 1"});
    const Vector3 home = skill->attributer->getSkillActivePosition();
    const Life<EnemyNode> enemy = enemyAt(home + Vector3(0, 0, 500));
    const Delegate<bool()> isRunning =
        start(skill->triggerBoomerangSkill({.executePosition = home + Vector3(0, 0, 1000)}));
    // At a speed of 500, the 1000 to the far point take exactly 2 seconds, so this is the moment
    // of turning. The weapon stays hidden until the boomerang is back.
    engine.stepSeconds(2.0F);
    EXPECT_TRUE(isNear(shots.at(0).affect->transform().position(), home + Vector3(0, 0, 1000), 1));
    EXPECT_FALSE(weaponNodes()[0]->isWeaponVisible);
    finish(isRunning);
    // The enemy stands halfway and takes 100 on each way. SingleAttackCount: 1 therefore has to
    // hold for one way, not for the whole flight.
    EXPECT_EQ(enemy->getHp(), 800.0F);
    EXPECT_TRUE(weaponNodes()[0]->isWeaponVisible);

    const auto stuck =
        makeSkill({.kind = "AffectCircle", .effectAttributes = "Radius: 20", .id = 2});
    // Without a MoveSpeed the flight could never cover any distance. The routine must still end
    // and show the weapon again.
    run(stuck->triggerBoomerangSkill({}));
    EXPECT_TRUE(weaponNodes()[1]->isWeaponVisible);
}

TEST_F(Emitters, MovingAreasTravelOnBattleTime) {
    constexpr auto kMoves =
        "Radius: 20, Width: 9, Height: 9, MoveSpeed: 200, Move: 400, Duration: 1000";
    const auto circle = makeSkill({.kind = "AffectCircle", .effectAttributes = kMoves});
    const auto bar = makeSkill({.kind = "AffectRectangle", .effectAttributes = kMoves, .id = 2});
    const TriggerData trigger{.originAngle = 180.0F, .executePosition = {10, 0, 20}};
    const auto isCircleRunning = start(circle->triggerCircleMove(trigger));
    const auto isBarRunning = start(bar->triggerRectMoveSkill(trigger));

    engine.stepSeconds(0.5F);
    // The pause of 2 seconds outlasts the Duration of 1000, so both would be over if they ran on
    // engine time. Positions must be those of the first half second.
    setPaused(true);
    engine.stepSeconds(2.0F);
    EXPECT_TRUE(isCircleRunning() && isBarRunning());
    // The circle follows the record's originAngle of 180 and goes towards negative x. The bar
    // ignores it and goes up z, by half its Move of 400 in half its Duration.
    EXPECT_TRUE(isNear(shots.at(0).affect->transform().position(), {10 - 150, 0, 20}));
    EXPECT_TRUE(isNear(shots.at(1).affect->transform().position(), {10, 0, 20 + 200}));
}

TEST_F(Emitters, ARectangleIsNotLeftTurnedByItsLastEmitter) {
    const auto skill = makeSkill(
        {.kind = "AffectRectangle", .effectAttributes = "Damage: 10000, Width: 600, Height: 10"});
    const EnemyList enemies = line(*skill, {{250, 0, 0}, {0, 0, 250}});
    const TriggerData trigger{.executeAngle = 90.0F};

    // Turned by 90, the bar of 600 by 10 lies along z, so it hits the enemy at z 250 and misses
    // the one at x 250.
    run(skill->tiggerRectangleSkill(trigger));
    EXPECT_EQ(enemies[0]->getHp(), 1000.0F);
    engine.stepSeconds(0.5F);
    run(skill->triggerRectangleBoomSkill(trigger));
    // Proves that the second emitter got the same pooled object. It must lie along x again: had it
    // stayed turned, the health would read 1000 and 800, not 900 and 900.
    EXPECT_EQ(shots.at(0).affect.ref(), shots.at(1).affect.ref());
    EXPECT_EQ(enemies[0]->getHp(), 900.0F);
    EXPECT_EQ(enemies[1]->getHp(), 900.0F);
}

TEST_F(Emitters, OnlyWhatIsCastOnCooldownFollowsAnOwnerThatItsStartMoves) {
    constexpr auto kMoves =
        "Radius: 20, Width: 9, Height: 9, MoveSpeed: 1000, Move: 400, Duration: 500";
    const auto circle = makeSkill({.kind = "AffectCircle", .effectAttributes = kMoves});
    const auto bar = makeSkill({.kind = "AffectRectangle", .effectAttributes = kMoves, .id = 2});
    bar->enemyAndAngle.enemy = line(*circle, {{0, 0, 0}}).front();
    // Moves the owner by 100 whenever an event of the skill is triggered. The moves add up over
    // the four runs, which is why the drift is measured from each shot's own origin.
    skillLogic.onTrigger.add([](const sample::Trigger& trigger) {
        Transform& owner = trigger.owner.transform();
        owner.position(owner.position() + Vector3(100, 0, 0));
    });
    const auto driftOf = [&](Routine emitter) {
        run(std::move(emitter));
        return shots.back().affect->transform().position() - shots.back().config->originPosition;
    };

    // A returning boomerang ends where it began, so the 100 left over is the owner's move. The bar
    // adds its own Move of 400 along z.
    EXPECT_TRUE(isNear(driftOf(circle->commonBoomerangSkill()), {100, 0, 0}));
    EXPECT_TRUE(isNear(driftOf(circle->triggerBoomerangSkill({})), {}));
    EXPECT_TRUE(isNear(driftOf(bar->commonRectMoveSkill()), {100, 0, 400}));
    EXPECT_TRUE(isNear(driftOf(bar->triggerRectMoveSkill({})), {0, 0, 400}));
}

TEST_F(Emitters, TriggeredBulletsShareTheRecordsHitListOrAnEmptyOne) {
    const auto fan = makeSkill({.attributes = "AffectCount: 2"});
    const auto homing =
        makeSkill({.kind = "AffectBulletTrack", .attributes = "AffectCount: 2", .id = 2});
    const EnemyList enemies = line(*fan, {{300, 0, 800}, {-300, 0, 800}});

    for (const SharedEnemyList& given : {SharedEnemyList(), listOf({enemies[0]})}) {
        // The routine is started and not stepped, so both shots must be out by the time start()
        // returns.
        static_cast<void>(start(fan->triggerBulletAverageSkill({.hitEnemyList = given})));
        const auto ofFan = take<BulletConfig>(&BulletConfig::excludeEnemyList);
        static_cast<void>(start(homing->triggerBulletTrackSkill({.hitEnemyList = given})));
        const auto ofHoming = take<BulletTrackConfig>(&BulletTrackConfig::excludeEnemyList);
        // Lists are compared by pointer. With a list given, both bullets must hold that very one;
        // without it, the second must share the list of the first.
        EXPECT_EQ(ofFan, std::vector(2, given ? given : ofFan.at(0)));
        EXPECT_EQ(ofHoming, std::vector(2, given ? given : ofHoming.at(0)));
    }
}

TEST_F(Emitters, ATriggerThatRunsOutOfTargetsEndsWithoutWaitingForItsEffects) {
    const auto laser = makeSkill({.kind = "AffectLaser",
                                  .attributes = "AffectCount: 3",
                                  .effectAttributes = "Width: 20, Duration: 5000"});
    const auto strikes = makeSkill({.kind = "AffectSingle",
                                    .attributes = "AffectWave: 3",
                                    .effectAttributes = "Duration: 5000",
                                    .id = 2});
    const EnemyList enemies = line(*laser, {{0, 0, 0}, {200, 0, 0}});

    run(laser->triggerLaserSkill({}));
    // Three beams are asked for and there are two enemies, so the third search fails and ends the
    // routine while the beams still have most of their 5 seconds to run.
    ASSERT_EQ(shots.size(), 2U);
    EXPECT_TRUE(shots[1].affect->isRunning);
    EXPECT_EQ(engine.messages(LogLevel::Info).back(),
              "单次激光 skillId:1 affectAngle:0 未找到目标");

    const auto isStriking = start(strikes->triggerSingleSkill({.triggerEnemy = enemies[0]}));
    kill(enemies[0]);
    engine.stepSeconds(kQuarterWait);
    EXPECT_FALSE(isStriking());
    // Two beams and one strike: the wave due after the enemy's death must not add another.
    EXPECT_EQ(shots.size(), 3U);
}

TEST_F(Emitters, ARestoredBattleGetsBackOnlyTheMinesThatItHad) {
    const auto skill = makeSkill({.kind = "AffectTrap", .attributes = "AffectCount: 3"});
    static_cast<void>(start(skill->commonLandminesSkill()));
    EXPECT_EQ(state.getTrapPosList(), (std::vector<float>{-270, 0, 270}));

    shots.clear();
    // Takes the mine at x 0 off the record, as if it had gone off, so the resumed cast has two
    // left to put back.
    state.checkTrapPos(0.0F);
    state.isResuming = true;
    static_cast<void>(start(skill->commonLandminesSkill()));
    EXPECT_EQ(take(&BaseAffectConfig::originPosition),
              (std::vector<Vector3>{{-270, 0, -400}, {270, 0, -400}}));
    // Restored mines must not be recorded a second time, which would make this 4.
    EXPECT_EQ(state.getTrapPosList().size(), 2U);
}

TEST_F(Emitters, ChainLightningHopsInOrderWhenAnEnemyDiesOnTheWay) {
    const auto skill = makeSkill({.kind = "AffectElectricTrack",
                                  .effectAttributes = "Damage: 10000, MoveSpeed: 100, Count: 4"});
    const EnemyList enemies =
        line(*skill, {{0, 0, 0}, {150, 0, 100}, {350, 0, 200}, {350, 0, 500}, {-400, 0, 0}});
    const Delegate<bool()> isRunning = start(skill->commonElectricTrackSkill());
    ASSERT_TRUE(awaitShots(2));
    // Read before the kill, as the enemy cannot be asked for its place afterwards. The arc that
    // was heading for it must still arrive there, and the next one starts from this point with no
    // start target.
    const Vector3 lastSeen = enemies[1]->getBodyPosition();
    kill(enemies[1]);
    enemies[1]->remove();
    finish(isRunning);

    ASSERT_EQ(shots.size(), 4U);
    EXPECT_EQ(shots[1].as<ElectricTrackConfig>().startTarget->attributer, enemies[0]);
    EXPECT_FALSE(shots[2].as<ElectricTrackConfig>().startTarget);
    EXPECT_EQ(shots[2].as<ElectricTrackConfig>().startPosition, lastSeen);
    // Empties the shots, so it has to come after the checks that index them. Count: 4 is used up
    // by the first four enemies, the dead one included, and the fifth stays unhurt.
    EXPECT_EQ(take<ElectricTrackConfig>(&ElectricTrackConfig::endTarget),
              EnemyList(enemies.begin(), enemies.end() - 1));
    EXPECT_EQ(enemies[3]->getHp(), 900.0F);
    EXPECT_EQ(enemies[4]->getHp(), 1000.0F);
}

TEST_F(Emitters, AHopFromAnEnemyCountsItsChainAndAnyOtherTheWholeWave) {
    const auto skill =
        makeSkill({.kind = "AffectElectricTrack", .effectAttributes = "MoveSpeed: 100, Count: 2"});
    const EnemyList enemies = line(*skill, {{0, 0, 0}, {100, 0, 0}, {200, 0, 0}});
    // Calls the overload for an enemy, a place or an arc, and tells whether it added an arc to the
    // fresh list it was given.
    const auto hops = [&](auto from, EnemyList attacked, EnemyList excluded) {
        const auto arcs = std::make_shared<SharedAffectList::element_type>();
        skill->affectElectricTrack(from, arcs, listOf(attacked), listOf(excluded));
        return !arcs->empty();
    };
    // Two entries are as many as Count allows. From an enemy the attacked list is measured against
    // it, from a place or an arc the excluded list. The third enemy is in neither, so a refusal
    // does not come from a lack of targets.
    const EnemyList two{enemies[0], enemies[1]};

    ASSERT_TRUE(hops(enemies[0], {}, two));
    const Life<BaseAffect> arc = shots.at(0).affect;
    EXPECT_FALSE(hops(enemies[0], two, {}));
    EXPECT_FALSE(hops(Vector3{}, {}, two));
    EXPECT_TRUE(hops(Vector3{}, two, {}));
    EXPECT_FALSE(hops(arc, {}, two));
    EXPECT_TRUE(hops(arc, two, {}));
    EXPECT_EQ(shots.back().as<ElectricTrackConfig>().startTarget->affecter, arc);
}

TEST_F(Emitters, AnElectricLineSearchesAroundItsFirstEnemy) {
    const auto skill = makeSkill(
        {.kind = "AffectElectric", .effectAttributes = "Damage: 10000, Count: 3, Duration: 500"});
    const EnemyList enemies = line(*skill, {{0, 0, 0}, {100, 0, 0}, {-200, 0, 0}, {250, 0, 0}});
    const TriggerData trigger{.hitEnemyList = listOf({enemies[0]})};
    run(skill->triggerElectricSkill(trigger));
    // The routine adds to the record's own list. Measured from the first enemy, the others lie
    // 100, 200 and 250 away; a search from the latest one would go from x 100 to x 250 before x
    // -200.
    EXPECT_EQ(*trigger.hitEnemyList, enemies);
    EXPECT_EQ(take<ElectricConfig>(&ElectricConfig::startEnemy),
              EnemyList(enemies.begin(), enemies.end() - 1));

    // With no list or an empty one there is no first enemy, so both routines must be over as soon
    // as they are started.
    for (const SharedEnemyList& nobody : {SharedEnemyList(), listOf({})}) {
        EXPECT_FALSE(start(skill->triggerElectricSkill({.hitEnemyList = nobody}))());
        EXPECT_FALSE(start(skill->triggerElectricTrackSkill({.hitEnemyList = nobody}))());
    }
    EXPECT_TRUE(shots.empty());
}

} // namespace
} // namespace zel::test
