/*
 * Casts plain affects, plays effects and shows damage numbers in a test battle, and checks when
 * they act, what they report and what they leave behind. Blast takes its hits from its collider
 * and keeps a log of its own calls. armBlast stores the record and the template, so it has to come
 * before blast, which builds a config on that record. place hands out an idle affect and cast one
 * that already runs; the battle then moves on by steps and waits while reports gather. Affects are
 * pooled: a Ref still reaches the object after its use, but a Life ends with it.
 */
#include "zel/battle/affects/effects/battle_effect.h"
#include "zel/battle/affects/effects/core_effect_utils.h"
#include "zel/battle/affects/numbers/damag_node.h"
#include "zel/battle/affects/numbers/floating_text_helper.h"
#include "zel/battle/collision/controllers/collide_controller.h"
#include "zel/battle/core/constants/battle_paths.h"
#include "zel/battle/core/damage/heal_data.h"
#include "zel/battle/core/effects/affect_data.h"
#include "zel/platform/graphics/materials/material.h"
#include "zel/platform/graphics/materials/shader.h"
#include "zel/platform/graphics/particles/particle_system.h"
#include "zel/platform/graphics/particles/particle_system_renderer.h"
#include "zel/platform/graphics/renderers/sprite_renderer.h"
#include "zel/platform/text/world_label.h"
#include "zel/platform/ui/graphics/image.h"
#include "zel/presentation/digits/glyph_instance.h"
#include "zel/presentation/digits/gpu_floating_digits_anim.h"
#include "zel/services/routines/coroutine_mgr.h"

#include "affect_fixture.h"
#include "support/memory_resources.h"

namespace zel::test {
namespace {

/// The plainest kind that a module could write: it hits whatever stands in its collider.
class Blast : public BaseAffect {
public:
    // The tick times start afresh with each use, but the three counters go on through the uses of
    // the pooled object, so a test can compare them with its number of uses. The listeners are
    // added again each time; one left over from the last use would make a single entry count
    // twice.
    void activeAffect(Life<Attributer> caster, std::shared_ptr<BaseAffectConfig> config) override {
        BaseAffect::activeAffect(caster, std::move(config));
        tickTimes.clear();
        listenForEnter([this](Attributer&) { ++enters; });
        listenForExit([this](Attributer*) { ++exits; });
    }

    // onTick comes before the tick is built, so a handler can end or reuse the affect while its
    // routine is in the middle of a tick. Each enemy gathered from the collider gets a hit of its
    // own; with none there the list stays empty.
    AffectExecuteData executeAffect() override {
        tickTimes.push_back(BattleTime::time());
        onTick();
        AffectExecuteData tick = beginTick(mainTarget);
        for (const Life<EnemyNode>& enemy : gatherEnemies()) {
            tick.hitEnemyDataList.push_back({enemy, buildHit(*enemy)});
        }
        return tick;
    }

    using BaseAffect::playTween;

    Action<> onTick;
    Life<EnemyNode> mainTarget;
    std::vector<float> tickTimes;
    int enters = 0;
    int exits = 0;
    int cleanUps = 0;

private:
    void cleanUp() override { ++cleanUps; }
};

class Affects : public AffectFixture {
protected:
    // Damage is 10000 unless the effect brings its own fields, and such a hit takes 100 health in
    // the tests below. Own fields replace the default as a whole, so they have to state the damage
    // too.
    void armBlast(Effect effect = {}, const sample::DefenderSetup& setup = {}) {
        effect.kind = AffectType::Affect;
        if (effect.fields.empty()) {
            effect.fields = "attr: {Damage: 10000}";
        }
        record = arm<AffectData>(effect, setup);
        addAffectTemplate(record->prefabPath(), "", {.shape = CollideType::Circle});
    }

    /// Of radius 100 around the middle of the field.
    [[nodiscard]] std::shared_ptr<BaseAffectConfig> blast(int ticks = 0, float gap = 0.0F) const {
        // Without arguments the config asks for a single tick at once. A count needs a gap as
        // well, since a count without an interval does not tick at all.
        auto config = std::make_shared<BaseAffectConfig>(record);
        config->radius = 100.0F;
        config->attackCount = ticks;
        config->interval = gap;
        return config;
    }

    Ref<AffectData> record;
};

// Each row gives the tick times, the time of AffectEnd and the time of the return to the pool,
// measured from the cast. The finish is count times gap if there is a count, or else the duration;
// the return comes at the later of the finish and the end time. So 3 ticks 0.5 s apart finish at
// 1.5 s, and an end time of 3 s holds the object until then. A start delay is added to both.
TEST_F(Affects, EachTimingModeTicksFinishesAndRecoversOnTime) {
    struct Case {
        const char* name;
        Action<BaseAffectConfig&> configure;
        std::vector<float> ticks;
        float finish;
        float recovery;
    };
    using C = BaseAffectConfig;
    const auto timed = [](int count, float gap, float duration, float end = 1.0F) -> Action<C&> {
        return [=](C& config) {
            config.attackCount = count;
            config.interval = gap;
            config.duration = duration;
            config.endTime = end;
        };
    };
    // A tick that would fall on the finish itself is not made: a duration of 1.5 s with a gap of
    // 0.5 s ticks at 0, 0.5 and 1 s.
    const std::vector<Case> cases{
        {"a count beats a duration", timed(3, 0.5F, 2.0F), {0.0F, 0.5F, 1.0F}, 1.5F, 1.5F},
        {"a late end time", timed(3, 0.5F, 0.0F, 3.0F), {0.0F, 0.5F, 1.0F}, 1.5F, 3.0F},
        {"a duration", timed(0, 0.5F, 1.5F), {0.0F, 0.5F, 1.0F}, 1.5F, 1.5F},
        {"one tick", timed(0, 0.0F, 0.0F), {0.0F}, 0.0F, 1.0F},
        {"a count without an interval", timed(2, 0.0F, 0.0F), {}, 0.0F, 1.0F},
        {"standing", timed(0, 0.0F, 2.0F), {}, 2.0F, 2.0F},
        {"a start delay", [](C& config) { config.startAttackTime = 0.5F; }, {0.5F}, 0.5F, 1.5F},
        {"frames, not switched on", [](C& config) { config.frameExecute = true; }, {}, 0.0F, 1.0F},
    };
    armBlast({.moments = {Moment::AffectEnd}});
    constexpr float kSlack = 4.0F * kFrameSeconds; // Each wait ends up to a frame late.

    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        reports.clear();
        const auto config = blast();
        each.configure(*config);
        const float start = BattleTime::time();
        const Ref<Blast> affect = cast<Blast>(config);
        ASSERT_TRUE(battle.engine.stepUntil([&] { return isPooled(affect); }));

        // The pooled object can still be read, because its tick times are cleared at the start of
        // the next use and not at the end of this one.
        ASSERT_EQ(affect->tickTimes.size(), each.ticks.size());
        for (std::size_t index = 0; index < each.ticks.size(); ++index) {
            EXPECT_NEAR(affect->tickTimes[index] - start, each.ticks[index], kSlack);
        }
        ASSERT_EQ(reports.size(), 1U);
        EXPECT_NEAR(reports[0].time - start, each.finish, kSlack);
        EXPECT_NEAR(BattleTime::time() - start, each.recovery, kSlack);
    }
}

// The cast ticks once and each further frame ticks again, so four frames make five ticks. They hit
// nobody, and in this mode a tick without hits raises no settlement.
TEST_F(Affects, FrameModeSettlesOnlyWithHitsAndHoldsDuringAPause) {
    armBlast({.moments = {Moment::AffectSettlement}});
    const auto config = blast();
    config->frameExecute = config->continueExecuting = true;
    const Ref<Blast> affect = cast<Blast>(config);
    battle.engine.stepFrames(4);
    EXPECT_EQ(affect->tickTimes.size(), 5U);
    EXPECT_TRUE(reports.empty());

    const Life<EnemyNode> enemy = battle.placeEnemy({0.0F, 0.0F});
    battle.engine.stepFrames(2);
    // The pause has to stop the ticks, or the second that passes here would add many more
    // settlements to the two.
    TestBattle::setPaused(true);
    wait(1.0F);
    EXPECT_EQ(reports.size(), 2U);
    EXPECT_EQ(healthLost(enemy), 200);

    TestBattle::setPaused(false);
    // The running affect reads the shared config anew, so clearing the flag ends the run with the
    // next frame. The affect stays active, since its end time has not passed yet.
    config->continueExecuting = false;
    battle.engine.step();
    EXPECT_TRUE(affect->isActive && !affect->isRunning);
}

TEST_F(Affects, AKillingHitRaisesItsEventsInOrder) {
    using enum Moment;
    const Moments all{AffectStart,      EveryTargetFirst, AffectHit, TargetMainHit,
                      CauseDamage,      AffectCritical,   Kill,      KillEliteBoss,
                      AffectSettlement, AffectSettleHit,  AffectEnd};
    // TargetOtherHit is listened for as well so that its absence is tested: the boss is the main
    // target and stands alone.
    Moments listed = all;
    listed.push_back(TargetOtherHit);
    armBlast({.fields = "attr: {Damage: 200000}", .moments = listed},
             {.attributes = {{cfg::battle::AttributeType::CriticalRate, 10000},
                             {cfg::battle::AttributeType::CriticalDamage, 15000}}});
    const Life<EnemyNode> boss = battle.placeEnemy({30.0F, 40.0F}, addMonster("monsterType: Boss"));
    // A collider finds a newcomer one frame after it has been placed.
    battle.engine.step();

    const auto config = blast();
    config->originAngle = 45.0F;
    // place does not run the affect, which leaves room to set the main target before the first
    // tick.
    const Ref<Blast> affect = place<Blast>(config);
    affect->mainTarget = boss;
    affect->runAffect();

    ASSERT_EQ(reportedMoments(), all);
    // The indexes follow the order in all: 1 is EveryTargetFirst, 2 is AffectHit and 7 is
    // KillEliteBoss. The last of these carries a position in place of the enemy; the field's (30,
    // 40) is x and z in the world.
    EXPECT_EQ(reports[1].data.originAngle, 45.0F);
    EXPECT_EQ(reports[2].data.triggerEnemy, boss);
    EXPECT_FALSE(reports[7].data.triggerEnemy || reports[7].data.hitEnemyList);
    EXPECT_EQ(reports[7].data.triggerPosition, Vector3(30.0F, 0.0F, 40.0F));
    // At 100 health for 10000 the hit asks for at least 2000, yet 1000 is booked, so what goes
    // beyond the boss's health does not count.
    EXPECT_EQ(battle.state.damageByAttributerId.valueOr(owner->attributerId()), 1000);

    // A delayed trigger still finds the owner after the affect has gone.
    wait(2.0F);
    EXPECT_FALSE(reports[2].data.affecter);
    EXPECT_EQ(reports[2].data.attributer(), owner);
}

TEST_F(Affects, TheHitLimitCountsEnemiesAndNotTheirPooledNodes) {
    using enum Moment;
    armBlast({.fields = "attr: {Damage: 10000, SingleAttackCount: 2}",
              .moments = {EveryTargetFirst, TargetOtherHit, AffectSettleHit}});
    const Life<EnemyNode> first = battle.placeEnemy({0.0F, 0.0F});
    battle.engine.step();
    const Ref<Blast> affect = place<Blast>(blast(100, 0.25F));
    affect->mainTarget = first;
    affect->runAffect();
    // The ticks fall at 0, 0.25 and 0.5 s. The first two use up the limit of 2; the third hits
    // nobody and raises no TargetOtherHit, but AffectSettleHit still comes.
    wait(0.6F);
    EXPECT_EQ(healthLost(first), 200);
    EXPECT_EQ(reportedMoments(), (Moments{EveryTargetFirst, TargetOtherHit, AffectSettleHit,
                                          TargetOtherHit, AffectSettleHit, AffectSettleHit}));

    first->remove();
    const Life<EnemyNode> second = battle.placeEnemy({0.0F, 0.0F});
    // The newcomer gets the very node of the removed enemy. Hits have to be counted by the enemy's
    // life, since a count kept by node would be used up already and would leave the newcomer
    // unhurt.
    ASSERT_EQ(second.ref(), first.ref());
    wait(1.0F);
    EXPECT_EQ(healthLost(second), 200);
}

TEST_F(Affects, AnEnemyOutOfTheZoneIsToldImmuneAndLeftOut) {
    armBlast({.zone = "Ground"});
    const Life<EnemyNode> walker = battle.placeEnemy({-20.0F, 0.0F});
    const Life<EnemyNode> flier = battle.placeEnemy({20.0F, 0.0F}, addMonster("MoveType: Sky"));
    battle.engine.step();
    cast<Blast>(blast());
    EXPECT_EQ(healthLost(walker), 100);
    EXPECT_EQ(healthLost(flier), 0);
    // One text is the walker's damage, the other tells that the flier is immune.
    EXPECT_EQ(battle.field.floatingDigits->textCount(), 2);
}

TEST_F(Affects, EachEndEventComesAloneWithTheEnemiesThatItAsksFor) {
    armBlast({.moments = {Moment::AffectEnd},
              .events = {"skillEventType: AffectEnd, eventSelectorType: [HitTarget]"}});
    const Life<EnemyNode> enemy = battle.placeEnemy({0.0F, 0.0F});
    battle.engine.step();
    cast<Blast>(blast());
    // The single tick finishes within the cast, so no wait is needed. Events of one moment can
    // share a report, as those of TimePoint do, but these two come apart: one asks for the enemies
    // hit and gets them, the other gets a list that is empty but not null.
    ASSERT_EQ(reports.size(), 2U);
    EXPECT_EQ(reports[0].eventIds.size(), 1U);
    EXPECT_EQ(*reports[0].data.hitEnemyList, EnemyList{enemy});
    EXPECT_TRUE(reports[1].data.hitEnemyList->empty());
}

TEST_F(Affects, IntervalEventsKeepTheirOwnPaceAndForgetAnEarlierBattle) {
    armBlast({.events = {"skillEventType: Interval, attr: {Interval: 1000}",
                         "skillEventType: Interval, attr: {Interval: 3000}",
                         "skillEventType: Interval"}});
    // The second round follows a fresh battle start with the same record, so a time remembered
    // from the first round would spoil its counts.
    for (int battleNumber = 0; battleNumber < 2; ++battleNumber) {
        BattleTime::battleStart();
        reports.clear();
        // One tick with a gap of 10 s keeps the affect running past the wait of 3.9 s. Meanwhile
        // the event of 1000 comes at 1, 2 and 3 s and that of 3000 at 3 s, which makes four
        // reports; the event without an interval does not come.
        const Ref<Blast> affect = cast<Blast>(blast(1, 10.0F));
        wait(3.9F);
        affect->removeAffect();
        OrderedMap<int, int> counts;
        for (const Report& report : reports) {
            ++counts[report.eventIds.at(0)];
        }
        ASSERT_EQ(counts.size(), 2U);
        // The first report belongs to the shorter interval, so its id leads to the count of 3.
        EXPECT_EQ(counts.at(reports[0].eventIds[0]), 3);
        EXPECT_EQ(reports.size(), 4U);
    }
}

TEST_F(Affects, TimePointEventsComeTogetherEachQuarterOfAnEngineSecondWhileItRuns) {
    armBlast({.moments = {Moment::TimePoint, Moment::TimePoint}});
    BattleTime::setTimeScale("Test", 0.5F);
    // At half speed 0.45 s of battle time last 0.9 s of engine time. Four points a quarter of a
    // second apart span 0.75 s and fit into that; on the battle clock there would be room for two.
    cast<Blast>(blast(1, 0.45F));
    TestBattle::setPaused(true);
    wait(1.0F);
    EXPECT_TRUE(reports.empty());

    TestBattle::setPaused(false);
    wait(3.0F);
    ASSERT_EQ(reportedMoments(), Moments(4, Moment::TimePoint));
    // Both events are due at the same point and share one report.
    EXPECT_EQ(reports[3].eventIds.size(), 2U);
}

TEST_F(Affects, RemovalAndRecoveryLeaveNothingForTheNextUse) {
    armBlast({.moments = {Moment::AffectEnd}});
    const Life<EnemyNode> enemy = battle.placeEnemy({0.0F, 0.0F});
    battle.engine.step();
    // Taken before the first cast, so a routine that a use leaves behind shows as a higher count.
    const int routines = CoroutineMgr::Instance().getCoroutineCount();

    int uses = 0;
    for (const auto end : {&Blast::removeAffect, &Blast::recoveryAffect, &Blast::removeAffect}) {
        const Ref<Blast> affect = cast<Blast>(blast(5, 1.0F));
        const Life<Blast> life = affect;
        // Ten seconds long, so it is far from done when the affect ends. playTween hands it to the
        // affect, which then has to stop it.
        const Tween drift = Tween::move(affect->transform(), Vector3(500.0F), 10.0F);
        affect->playTween(drift);
        (*affect.*end)();
        (*affect.*end)();

        ++uses;
        // The second call of the same end must change nothing, so each counter rises by one per
        // use. The enemy does not walk out, so the exit counted here comes from the end of the
        // affect.
        EXPECT_EQ(std::vector({affect->enters, affect->exits, affect->cleanUps}),
                  std::vector(3, uses));
        EXPECT_EQ(healthLost(enemy), 100 * uses);
        EXPECT_FALSE(life || drift || affect->isActive || affect->isRunning);
        EXPECT_TRUE(affect->affectCollider()->OnCollideEnter.empty());
        EXPECT_EQ(CoroutineMgr::Instance().getCoroutineCount(), routines);
    }
    // Each use is cut off after the first of five ticks. AffectEnd belongs to the regular finish,
    // which none of them reaches.
    EXPECT_TRUE(reports.empty());
}

TEST_F(Affects, AnAffectGoesWithItsOwnerOrItsRecordWithoutAnEndEvent) {
    // The lambdas look up owner when they are called, so each acts on the owner that the fixture
    // holds by then.
    const std::vector<Action<>> departures{[this] { owner->isActive(false); },
                                           [this] { owner->sceneObject().destroyImmediate(); }};
    for (const Action<>& depart : departures) {
        armBlast({.moments = {Moment::AffectEnd}});
        const auto config = blast(5, 1.0F);
        // A fade out would normally delay the return, but with the owner gone a single frame has
        // to be enough.
        config->fadeOutEnable = true;
        const Ref<Blast> affect = cast<Blast>(config);
        depart();
        battle.engine.step();
        EXPECT_TRUE(isPooled(affect));
    }

    record = armEnemy<AffectData>({AffectType::Affect, "attr: {Damage: 0}"}, {400.0F, 0.0F});
    addAffectTemplate(record->prefabPath(), "");
    const Ref<Blast> affect = cast<Blast>(blast(5, 1.0F));
    // The node goes to a newcomer before the affect has had a frame, so asking whether the owner's
    // node is active would not tell that the owner is gone.
    owner.as<EnemyNode>()->remove();
    battle.placeEnemy({400.0F, 0.0F}); // The same node, and active again.
    battle.engine.step();
    EXPECT_TRUE(isPooled(affect));
    EXPECT_TRUE(reports.empty());
}

TEST_F(Affects, ARoutineDoesNotTouchTheNextUseOfItsObject) {
    armBlast({.moments = {Moment::AffectSettlement, Moment::AffectEnd}});
    const Ref<Blast> affect = place<Blast>(blast());
    // The first use returns its object to the pool in the middle of a tick and gets the same
    // object back for a second use. When the first routine goes on, it has to notice that its own
    // use is over.
    affect->onTick = [&] {
        affect->onTick = nullptr;
        affect->recoveryAffect();
        EXPECT_EQ(cast<Blast>(blast(2, 2.0F)), affect);
    };
    affect->runAffect();
    wait(3.0F);
    EXPECT_TRUE(affect->isRunning);
    // The second use ticks at 0 and 2 s and would finish at 4 s. A third settlement, an AffectEnd
    // or a cleared isRunning would be the work of the first routine.
    EXPECT_EQ(reportedMoments(), Moments(2, Moment::AffectSettlement));
}

TEST_F(Affects, RecoveryWaitsForTheLongerWayOutOnTheBattleClock) {
    armBlast();
    const auto config = blast(5, 1.0F);
    config->fadeInEnable = config->fadeOutEnable = config->scaleOutEnable = true;
    config->scaleOutTime = 0.5F;
    float announced = 0.0F;
    config->endStartAction = [&](float seconds) { announced = seconds; };
    const Ref<Blast> affect = cast<Blast>(config);
    const auto sprite = affect->sceneObject().getComponentInChildren<SpriteRenderer>();
    wait(0.125F);
    // The fade in takes 0.3 s, so after 0.125 s the alpha stands at about 0.42.
    EXPECT_NEAR(sprite->color.a, 0.125F / 0.3F, 1e-4F);

    affect->recoveryAffect();
    // The shrink of 0.5 s outlasts the fade out, and the action is told the longer time at once.
    EXPECT_EQ(announced, 0.5F);
    TestBattle::setPaused(true);
    wait(1.0F);
    TestBattle::setPaused(false);
    // The paused second does not count: 0.45 s of the 0.5 s have passed after this wait, and the
    // next 0.1 s completes them.
    wait(0.45F);
    EXPECT_FALSE(isPooled(affect));
    wait(0.1F);
    EXPECT_TRUE(isPooled(affect));
    EXPECT_EQ(sprite->color.a, 1.0F);
}

TEST_F(Affects, AColliderWithoutAShapeIsLoggedAndTheAffectStillReturns) {
    armBlast();
    // Replaces the template that armBlast has stored under this path with one whose collider has
    // no shape.
    addAsset(record->prefabPath(), R"({"children": [{"name": "model", "children": [
        {"name": "collider", "components": [{"type": "CollideController"}]}]}]})");
    // Three ticks a second apart are asked for, yet the affect is back in the pool as soon as cast
    // returns.
    EXPECT_TRUE(isPooled(cast<Blast>(blast(3, 1.0F))));
    EXPECT_NE(battle.engine.errors().at(0).find("AffectCollider is null"), std::string::npos);
    battle.engine.clearLog();
}

TEST_F(Affects, AHitShowsTheTemplatesOwnEffectOrElseTheSharedOne) {
    armBlast();
    const Ref<Transform> layer = battle.field.getEffectLayerTransform();
    // A new effect becomes the last child of the layer, which is how it is found here.
    const auto lastEffect = [&] {
        return layer->child(layer->childCount() - 1).sceneObject().getComponent<BattleEffect>();
    };
    place<Blast>(blast())->affectHitEffect({5.0F, 0.0F, 7.0F});
    EXPECT_EQ(lastEffect()->prefabPath, BattleConstants::Prefab::BaseHit);

    std::string own = record->prefabPath();
    // The suffix goes before the extension, so X.prefab becomes X_hit.prefab. insert changes own
    // itself, so the checks below compare with the new path.
    addEffectTemplate(own.insert(own.rfind('.'), "_hit"));
    place<Blast>(blast())->affectHitEffect({5.0F, 0.0F, 7.0F});
    EXPECT_EQ(lastEffect()->prefabPath, own);
    EXPECT_EQ(lastEffect()->transform().position(), Vector3(5.0F, 0.0F, 7.0F));
    wait(0.5F);
    EXPECT_TRUE(isPooled(lastEffect()));
}

class Effects : public AffectFixture {
protected:
    static constexpr std::string_view kPath = "Assets/Spark.prefab";

    Effects() { addEffectTemplate(kPath); }

    // A negative time sets no timer, so the effect stays until it is told to go.
    Ref<BattleEffect> play(float seconds) {
        const auto effect = UiUtil::outPool<BattleEffect>(kPath, battle.field.enemyLayer());
        effect->playEffect(kPath, seconds, true);
        return effect;
    }
};

TEST_F(Effects, TheTimerRunsOnEngineTimeForAsLongAsItWasLastTold) {
    TestBattle::setPaused(true);
    const Ref<BattleEffect> effect = play(-1.0F);
    // Gives a timer to an effect that was played without one. The battle stays paused, so the
    // effect can go only if the timer follows the engine's clock, and it must go on the very frame
    // that completes the 1.5 s.
    effect->recovery(1.5F);
    wait(1.5F - kFrameSeconds);
    EXPECT_FALSE(isPooled(effect));
    battle.engine.step();
    EXPECT_TRUE(isPooled(effect));
}

TEST_F(Effects, AnEarlyEndLeavesNoTimerForTheNextPlay) {
    const Ref<BattleEffect> effect = play(1.5F);
    int recoveries = 0;
    effect->recoveryCallBack = [&] { ++recoveries; };
    // The animation event ends the effect, and the recovery after it finds nothing left to do, so
    // the callback runs once.
    effect->callAnimationEvent("onAnimEvent", "effectEnd");
    effect->recovery();

    // The same object plays again before its first timer of 1.5 s would have run out. The wait of
    // 2 s goes past that moment, so a timer left over would end the new play.
    ASSERT_EQ(play(-1.0F), effect);
    wait(2.0F);
    EXPECT_FALSE(isPooled(effect));
    EXPECT_EQ(recoveries, 1);
}

TEST_F(Effects, OneThatIsPooledInMidFadeLooksAsBefore) {
    const Ref<BattleEffect> effect = play(-1.0F);
    const auto sprite = effect->sceneObject().getComponent<SpriteRenderer>();
    sprite->color.a = 0.8F;
    effect->sceneObject().addComponent<ParticleSystem>();
    const auto particles = effect->sceneObject().addComponent<ParticleSystemRenderer>();
    const PropertyId tint("_TintColor");
    particles->sharedMaterial(Material::create(Shader::kParticleAdditive));
    particles->sharedMaterial()->setColor(tint, {1.0F, 0.0F, 0.0F, 0.5F});

    // The sprite's alpha was changed and the particles were added after play, so the group of
    // things to fade is taken again.
    effect->refreshFadeInOutGroup();
    effect->fadeInOutConfig.fadeOutEnable = true;
    effect->scaleInOutConfig = {.scaleOutEnable = true, .scaleOutTime = 0.5F};
    effect->recovery(2.0F);
    // At 1.7 s of 2 both the fade and the shrink are under way: they lie within the time given to
    // recovery and do not follow it.
    wait(1.7F);
    EXPECT_LT(sprite->color.a, 0.4F);
    // The fade is read from the renderer's own property block. It starts from the 0.5 set on the
    // shared material, so below 0.25 it is more than half done.
    EXPECT_LT(particles->propertyBlock().getColor(tint).a, 0.25F);
    EXPECT_LT(effect->transform().localScale().x, 1.0F);

    TestBattle::setPaused(true); // Holds the tweens, but not the timer.
    // 1.7 s and 0.32 s make 2.02 s, so the timer runs out while the tweens stand still. The return
    // to the pool itself has to bring back alpha, tint and scale.
    wait(0.32F);
    EXPECT_TRUE(isPooled(effect));
    EXPECT_EQ(sprite->color.a, 0.8F);
    EXPECT_EQ(particles->propertyBlock().getColor(tint).a, 0.5F);
    EXPECT_EQ(effect->transform().localScale(), Vector3(1.0F));
}

TEST_F(Effects, AnInterfaceImageFadesEvenWhileHidden) {
    const Ref<BattleEffect> effect = play(-1.0F);
    const Ref<SceneObject> hidden = SceneObject::create("hidden", effect->transform());
    hidden->setActive(false);
    const auto image = hidden->addComponent<Image>();
    image->color({0.2F, 0.4F, 0.6F, 0.6F});
    // The group takes in images on inactive objects and remembers their colours as they are now,
    // here with an alpha of 0.6.
    const FadeInOutGroup group = BattleEffect::getFadeInOutGroup(effect->sceneObject());
    ASSERT_EQ(group.images.size(), 1U);

    BattleEffect::affectFadeIn(group, {.fadeInTime = 1.0F}, nullptr);
    EXPECT_EQ(image->color().a, 0.0F);
    wait(0.5F);
    // This is halfway from 0 to the image's own 0.6; a fade towards 1 would stand at 0.5.
    EXPECT_NEAR(image->color().a, 0.3F, 0.02F);
    wait(0.6F);
    EXPECT_EQ(image->color(), Color(0.2F, 0.4F, 0.6F, 0.6F));

    image->color(image->color().withAlpha(0.4F)); // The fade out starts from what is shown.
    BattleEffect::affectFadeOut(group, {.fadeOutTime = 1.0F}, nullptr);
    wait(0.5F);
    EXPECT_NEAR(image->color().a, 0.2F, 0.02F);
    wait(0.6F);
    // The end gives back the 0.6 that the group remembers, not the 0.4 from which the fade
    // started.
    EXPECT_EQ(image->color(), Color(0.2F, 0.4F, 0.6F, 0.6F));
}

TEST_F(Effects, AShrinkRestoresTheScaleBeforeItReportsItsEnd) {
    const Ref<BattleEffect> effect = play(-1.0F);
    Transform& transform = effect->transform();
    // The callback notes the scale that it sees, so a single entry of 1 shows that it ran once and
    // that the scale had been restored by then.
    std::vector<Vector3> scalesAtEnd;
    BattleEffect::affectScaleOut(
        transform, {.scaleOutTime = 0.5F}, [&] { scalesAtEnd.push_back(transform.localScale()); },
        nullptr);
    wait(0.25F);
    EXPECT_LT(transform.localScale().x, 1.0F);
    EXPECT_TRUE(scalesAtEnd.empty());
    wait(0.3F);
    EXPECT_EQ(scalesAtEnd, std::vector<Vector3>{Vector3(1.0F)});
}

TEST_F(Effects, BulletTimeLastsItsDurationOnTheSlowedClock) {
    CoreEffectUtils::bulletTimeEffect(0.25F, 1.0F);
    // One second on a clock slowed to a quarter takes 4 s of engine time. 3.9 s lie within it and
    // 4.1 s beyond it.
    wait(3.9F);
    EXPECT_EQ(BattleTime::timeScale(), 0.25F);
    wait(0.2F);
    EXPECT_EQ(BattleTime::timeScale(), 1.0F);
}

using DamageNumbers = AffectFixture;
using TextType = GpuFloatingDigitsAnim::FloatingTextType;

TEST_F(DamageNumbers, EachOutcomeGetsItsFloatingText) {
    // Texts of one, two and three characters let the number of glyphs tell which of them is shown.
    battle.player.texts = {
        {"/battle/hit/immunity", "1"}, {"/battle/hit/miss", "22"}, {"/battle/hit/block", "333"}};
    GpuFloatingDigitsAnim& digits = *battle.field.floatingDigits;
    // Looks at the newest text, whose first glyph carries the type in timeMode.z.
    const auto expectLast = [&](TextType type, std::size_t glyphs) {
        const auto text = digits.glyphsOfText(digits.textCount() - 1);
        ASSERT_EQ(text.size(), glyphs) << enumName(type);
        EXPECT_EQ(text[0].timeMode.z, toFloat(type));
    };

    // The immune mark is on the second argument and not on the outcome, and neither call has a
    // value to show, so no text appears.
    FloatingTextHelper::ShowEnemyHurt({}, {.isImmune = true}, {});
    FloatingTextHelper::ShowWallHeal({}, {}, {.isCritHeal = true});
    EXPECT_EQ(digits.textCount(), 0);

    struct Hurt {
        TakeDamageData outcome;
        TextType overEnemy;
        TextType overWall;
        std::size_t glyphs;
    };
    using enum TextType;
    // The rows go down in rank: immune beats dodge, dodge beats block, and block beats a critical
    // value. Without these marks the value is shown, and a death kill looks critical. The wall has
    // types of its own for values but shares the other three.
    for (const Hurt& hurt : std::vector<Hurt>{
             {{.isBlock = true, .isDodge = true, .isImmune = true}, Immune, Immune, 1},
             {{.isBlock = true, .isDodge = true}, Dodge, Dodge, 2},
             {{.showDamageValue = 5, .isCrit = true, .isBlock = true}, Block, Block, 3},
             {{.showDamageValue = 5, .isDeathKill = true},
              CriticalDamage,
              DefenderCriticalDamage,
              1},
             {{.showDamageValue = 2500}, NormalDamage, DefenderNormalDamage, 4}}) {
        FloatingTextHelper::ShowEnemyHurt({}, {}, hurt.outcome);
        expectLast(hurt.overEnemy, hurt.glyphs);
        FloatingTextHelper::ShowWallHurt({}, {}, hurt.outcome);
        expectLast(hurt.overWall, hurt.glyphs);
    }

    // Over an enemy a super critical adds a glyph to the 5. Over the wall the same outcome shows
    // as normal damage.
    FloatingTextHelper::ShowEnemyHurt({}, {}, {.showDamageValue = 5, .isSuperCrit = true});
    expectLast(SuperCriticalDamage, 2);
    FloatingTextHelper::ShowWallHurt({}, {}, {.showDamageValue = 5, .isSuperCrit = true});
    expectLast(DefenderNormalDamage, 1);
    // With both marks set the enemy's text is the critical one. Over the wall an over-heal still
    // counts as a normal heal.
    FloatingTextHelper::ShowEnemyHeal({}, {},
                                      {.showHealValue = 5, .isCritHeal = true, .isOverHeal = true});
    expectLast(CriticalHeal, 1);
    FloatingTextHelper::ShowWallHeal({}, {}, {.showHealValue = 5, .isOverHeal = true});
    expectLast(DefenderNormalHeal, 1);
}

TEST_F(DamageNumbers, EachLabelPlaysForItsTimeAndReturnsFadedOut) {
    addAsset(BattleConstants::Prefab::HurtNum, R"({
        "components": [{"type": "DamagNode", "model": "model", "lbl": "model"}],
        "children": [{"name": "model", "components": [{"type": "WorldLabel"}]}]})");
    // Turns a member function and an outcome into the action of a row. The value goes into this
    // copy of the outcome, so a row states just its marks, and 2500 appears as 2.5K.
    const auto hurt = [](auto play, TakeDamageData outcome) -> Action<DamagNode&> {
        outcome.showDamageValue = 2500;
        return [=](DamagNode& label) { (label.*play)({}, outcome); };
    };
    const auto heal = [](auto play, TakeHealData outcome) -> Action<DamagNode&> {
        outcome.showHealValue = 2500;
        return [=](DamagNode& label) { (label.*play)({}, outcome); };
    };
    struct Case {
        Action<DamagNode&> play;
        std::string_view text;
        float fontSize;
        float seconds;
    };
    using N = DamagNode;
    // A dodge shows its word and drops the value. One mark follows a super critical over an enemy
    // or a critical heal, and two follow an over-heal.
    const std::vector<Case> cases{
        {hurt(&N::playHurtEnemyEffect, {}), "2.5K", 50.0F, 1.45F},
        {hurt(&N::playHurtEnemyEffect, {.isDeathKill = true}), "2.5K", 70.0F, 1.6F},
        {hurt(&N::playHurtEnemyEffect, {.isSuperCrit = true}), "2.5K!", 70.0F, 2.1F},
        {hurt(&N::playHurtDefencerEffect, {.isDodge = true}), "Miss", 50.0F, 1.2F},
        {hurt(&N::playHurtDefencerEffect, {.isCrit = true}), "2.5K", 70.0F, 1.45F},
        {heal(&N::playHealEnemyEffect, {}), "+2.5K", 50.0F, 1.4F},
        {heal(&N::playHealEnemyEffect, {.isCritHeal = true}), "+2.5K!", 65.0F, 2.4F},
        {heal(&N::playHealEnemyEffect, {.isOverHeal = true}), "+2.5K!!", 70.0F, 2.05F},
        {heal(&N::playHealDefencerEffect, {}), "+2.5K", 50.0F, 1.3F},
        {heal(&N::playHealDefencerEffect, {.isCritHeal = true}), "+2.5K!", 65.0F, 1.5F},
    };
    for (const Case& each : cases) {
        // The difference of the addresses is the row's index, which holds because each is a
        // reference into cases.
        SCOPED_TRACE(&each - cases.data());
        const auto label = UiUtil::outPool<DamagNode>(BattleConstants::Prefab::HurtNum,
                                                      battle.field.getDamageLayerTransform());
        const float start = BattleTime::time();
        each.play(*label);
        EXPECT_EQ(label->lbl->text(), each.text);
        EXPECT_EQ(label->lbl->fontSize(), each.fontSize);
        ASSERT_TRUE(battle.engine.stepUntil([&] { return isPooled(label); }));
        // The times are those of the battle clock, and a label may be a frame off, since it
        // returns on a whole frame.
        EXPECT_NEAR(BattleTime::time() - start, each.seconds, kFrameSeconds);
        EXPECT_EQ(label->lbl->alpha(), 0.0F);
    }
}

} // namespace
} // namespace zel::test
