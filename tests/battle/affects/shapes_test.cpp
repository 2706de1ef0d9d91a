/*
 * Launches area, bullet, laser and lightning affects at enemies in known places and compares the
 * health lost, the events reported and whatever stays behind with what is expected. equip gives a
 * new weapon a record and a template, launch passes that record and the present enemies on through
 * a stage, and stepping the battle lets the affect run until it is pooled. EveryShape puts a whole
 * table of shapes through the same scenarios, including reuse from the pool and the loss of owner,
 * record or targets. The tests after it take up what is peculiar to one kind.
 */
#include "zel/battle/affects/areas/affect_black_hole.h"
#include "zel/battle/affects/areas/affect_circle.h"
#include "zel/battle/affects/areas/affect_drag.h"
#include "zel/battle/affects/areas/affect_full.h"
#include "zel/battle/affects/areas/affect_halo.h"
#include "zel/battle/affects/areas/affect_rectangle.h"
#include "zel/battle/affects/areas/affect_ring.h"
#include "zel/battle/affects/bullets/affect_bullet_area.h"
#include "zel/battle/affects/bullets/affect_bullet_track.h"
#include "zel/battle/affects/effects/battle_effect.h"
#include "zel/battle/affects/lasers/affect_laser.h"
#include "zel/battle/affects/lasers/affect_laser_connect.h"
#include "zel/battle/affects/lasers/affect_laser_diagonal.h"
#include "zel/battle/affects/lasers/affect_laser_once.h"
#include "zel/battle/affects/lasers/affect_laser_track.h"
#include "zel/battle/affects/lightning/affect_chain.h"
#include "zel/battle/affects/lightning/affect_electric_track.h"
#include "zel/battle/collision/controllers/collide_controller.h"
#include "zel/battle/core/constants/battle_audio.h"
#include "zel/battle/core/effects/affect_data.h"
#include "zel/battle/core/effects/bullet_data.h"
#include "zel/battle/core/effects/call_data.h"
#include "zel/platform/audio/audio_source.h"
#include "zel/platform/engine/time.h"
#include "zel/services/audio/audio_mgr.h"
#include "zel/services/routines/coroutine_mgr.h"

#include "affect_fixture.h"
#include "support/memory_resources.h"
#include "support/shape_table.h"
#include "support/test_wav.h"

namespace zel::test {
namespace {

/// Shapes start at (0, -300) and face up the field, past `near` at z = -200 to `far` at z = 0.
/// `aside` stands 300 to the right of that. Every hit deals 100.
class Shapes : public AffectFixture {
protected:
    Shapes() {
        // The aura has no end of its own, so one that is gone has been taken off. It stacks up to
        // five times, so a second giver would add to it. The doubled braces come out of formatText
        // as single ones.
        battle.tables.buff(formatText(
            "id: {0}, target: Target, durationType: Infinite, buffOverrideType: Stacking, "
            "attr: {{MaxStacks: 5}}",
            kAura));
        // Silent, yet enough for a laser's loop to be counted by loopingSounds.
        addAsset(BattleConstants::BattleAudio::weapon_judgement_fire_laser, silentWav(0.5F));
        lineUp();
        battle.engine.step(); // The grid learns of newcomers with the next frame.
    }

    // Puts unhurt enemies in the three places, so a test can start again from no losses. The Life
    // handles are replaced too; an older copy of one does not pass over to the newcomer, even if
    // that gets the same node.
    void lineUp() {
        clearField();
        near = battle.placeEnemy({0.0F, -200.0F}, statue);
        far = battle.placeEnemy({0.0F, 0.0F}, statue);
        aside = battle.placeEnemy({300.0F, 0.0F}, statue);
    }

    void clearField() {
        for (const Life<EnemyNode>& enemy : {near, far, aside}) {
            // A Life is empty once its enemy is gone, so a field that is already partly cleared
            // can be cleared again.
            if (enemy) {
                enemy->remove();
            }
        }
    }

    /// Gives a new weapon a record for that kind of affect, and the record a template.
    template <class Kind>
    void equip(std::string_view attributes, const AffectCollider& collider,
               const Moments& moments = {}, std::string_view zone = "All") {
        equip(setupOf<Kind>(std::string(attributes), collider), moments, zone);
    }

    // Writes the fields in the form that the shape's table wants. A Call record names a trap and
    // gets no damage here. The others get 10000, the 100 health of one hit, and name their target
    // under a key that differs between bullets and the rest.
    void equip(const ShapeSetup& shape, const Moments& moments, std::string_view zone = "All") {
        const std::string fields =
            shape.table == AffectType::Call
                ? formatText("callTargetType: Trap, attr: {{{0}}}", shape.attributes)
                : formatText("{0}: [Nearest], attr: {{Damage: 10000, {1}}}",
                             shape.table == AffectType::Bullet ? "target" : "selector",
                             shape.attributes);
        record = arm<AffectBaseData>(
            {.kind = shape.table, .fields = fields, .moments = moments, .zone = std::string(zone)});
        // The template is stored under the record's own path, so the record has to be armed first.
        addAffectTemplate(record->prefabPath(), shape.kind, shape.collider);
    }

    // Gathered anew for each launch, so it names the enemies and the record of that moment and not
    // those from before a lineUp or an equip.
    [[nodiscard]] ShapeStage stage() const { return {owner, record, near, far, aside}; }

    template <class Kind>
    [[nodiscard]] std::shared_ptr<ConfigOf<Kind>> configure() {
        return stage().configure<Kind>();
    }

    template <class Kind>
    Ref<Kind> launch(const Action<ConfigOf<Kind>&>& adjust = {}) {
        return stage().launch<Kind>(adjust);
    }

    // An enemy that is gone counts as a loss of 1000, so one that was killed or removed cannot
    // pass for unhurt.
    [[nodiscard]] Losses losses() const {
        const auto loss = [](const Life<EnemyNode>& enemy) {
            return enemy ? healthLost(enemy) : 1000;
        };
        return {loss(near), loss(far), loss(aside)};
    }

    [[nodiscard]] EnemyList reportedEnemies() const {
        EnemyList enemies;
        for (const Report& report : reports) {
            enemies.push_back(report.data.triggerEnemy);
        }
        return enemies;
    }

    [[nodiscard]] static bool hasAura(const Life<EnemyNode>& enemy) {
        return enemy && enemy->buffs().first(kAura) != nullptr;
    }

    // Counts the sources below the audio manager that loop and play at this moment; sounds that
    // play once are left out.
    [[nodiscard]] static int loopingSounds() {
        const auto sources =
            AudioMgr::Instance().sceneObject().getComponentsInChildren<AudioSource>();
        return static_cast<int>(std::count_if(sources.begin(), sources.end(), [](const auto& each) {
            return each->loop() && each->isPlaying();
        }));
    }

    [[nodiscard]] int hitEffects() {
        return countOf(battle.field.getEffectLayerTransform()
                           ->sceneObject()
                           .getComponentsInChildren<BattleEffect>());
    }

    // Set before the constructor's body runs, which places the first line with it.
    int statue = addMonster("MoveType: Ground"); ///< A monster without a speed.
    Ref<AffectBaseData> record;
    Life<EnemyNode> near;
    Life<EnemyNode> far;
    Life<EnemyNode> aside;
};

class EveryShape : public Shapes, public testing::WithParamInterface<ShapeCase> {
protected:
    void equipWithEveryEvent() {
        using enum Moment;
        equip(GetParam().setup, {EveryTargetFirst, TargetFirstHit, AffectHit, TargetMainHit,
                                 TargetOtherHit, CauseDamage, Kill, AffectSettleHit, AffectEnd});
    }

    // Waits up to 640 frames, ten seconds, for the return to the pool, then one second more for
    // sounds and routines that outlast the affect. After that nothing may be left, down to a
    // coroutine count of zero. The ASSERT leaves just this helper, so the calling test goes on
    // after it fails.
    void expectNothingLeftOf(const Ref<BaseAffect>& affect) {
        ASSERT_TRUE(battle.engine.stepUntil([&] { return isPooled(affect); }, 640));
        wait(1.0F);
        EXPECT_FALSE(affect->isActive || affect->isRunning);
        EXPECT_TRUE(affect->affectCollider()->OnCollideEnter.empty());
        EXPECT_TRUE(affect->affectCollider()->OnCollideExit.empty());
        EXPECT_FALSE(hasAura(near) || hasAura(far) || hasAura(aside));
        EXPECT_EQ(loopingSounds(), 0);
        EXPECT_EQ(CoroutineMgr::Instance().getCoroutineCount(), 0);
    }
};

TEST_P(EveryShape, HitsWhatItShouldAndDoesTheSameFromItsPool) {
    const ShapeCase& shape = GetParam();
    equip(shape.setup, {Moment::AffectHit});
    // A hit takes 100 health, so losses of 100, 100 and 0 should bring two AffectHit reports. A
    // shape that reports differently states its own number.
    const int hits = (shape.losses[0] + shape.losses[1] + shape.losses[2]) / 100;

    Ref<BaseAffect> first;
    for (int use = 0; use < 2; ++use) {
        const Ref<BaseAffect> affect = shape.launch(stage());
        // The second use has to get the object of the first, or the round would say nothing about
        // reuse.
        EXPECT_TRUE(use == 0 || affect == first);
        first = affect;

        Vector3 lastPosition{};
        for (int frame = 0; frame < 640 && affect->isActive; ++frame) {
            // Noted before each frame, because the object may be elsewhere once it is pooled. A
            // shape without an arrival is compared with this very position, so the check passes
            // for it.
            lastPosition = affect->transform().position();
            battle.engine.step();
        }
        expectNothingLeftOf(affect);
        EXPECT_EQ(losses(), shape.losses) << use;
        EXPECT_EQ(countOf(reports), shape.hitReports.value_or(hits)) << use;
        EXPECT_LT(math::distance(lastPosition, shape.arrival.value_or(lastPosition)), 0.01F);
        reports.clear();
        lineUp();
    }
}

TEST_P(EveryShape, LeavesNothingWhenItsOwnerAndItsRecordGo) {
    equipWithEveryEvent();
    const Ref<BaseAffect> affect = GetParam().launch(stage());
    battle.engine.stepFrames(10);
    // First the owner goes, then the weapon lets go of the record. The empty record afterwards
    // shows that it is truly gone, so the affect has to end without either.
    battle.weaponNodes().back()->isActive(false);
    battle.weapons().back()->TryRelease();
    ASSERT_FALSE(record);

    const Losses before = losses();
    expectNothingLeftOf(affect);
    EXPECT_EQ(losses(), before);
}

TEST_P(EveryShape, LeavesNothingWhenItsStartEventReleasesItsRecord) {
    equip(GetParam().setup, {Moment::AffectStart});
    // Releases the record from within the launch, while the affect is still starting.
    battle.skillLogic.onTrigger.add(
        [&](const sample::Trigger&) { battle.weapons().back()->TryRelease(); });
    expectNothingLeftOf(GetParam().launch(stage()));
}

TEST_P(EveryShape, SurvivesItsTargetsBeingReleasedBeforeTheFirstTick) {
    equipWithEveryEvent();
    const Ref<BaseAffect> affect = GetParam().launch(stage());
    clearField();
    // Their nodes go to newcomers, who are none of its business.
    near = battle.placeEnemy({-500.0F, 2000.0F});
    far = battle.placeEnemy({0.0F, 2000.0F});
    aside = battle.placeEnemy({500.0F, 2000.0F});
    wait(2.0F);
    // These are the losses of the newcomers, so a hit passed on through a reused node would show
    // here.
    EXPECT_EQ(losses(), Losses{});

    affect->recoveryAffect(); // A trap would wait for ever.
    expectNothingLeftOf(affect);
}

TEST_P(EveryShape, SurvivesAHandlerThatReleasesEveryoneAndReusesIt) {
    equipWithEveryEvent();
    Ref<BaseAffect> affect = GetParam().launch(stage());
    bool isFirst = true;
    // Added after the launch, so affect is set by the time the handler runs. The flag is cleared
    // before anything else, since the second launch raises events too and they must not start a
    // third.
    battle.skillLogic.onTrigger.add([&](const sample::Trigger&) {
        if (std::exchange(isFirst, false)) {
            affect->removeAffect();
            lineUp();
            affect = GetParam().launch(stage());
        }
    });
    wait(4.0F);
    expectNothingLeftOf(affect);
    // The enemies are those of the new line. They have to bear one full use and nothing from the
    // first affect, which was ended in the midst of its own event.
    EXPECT_EQ(losses(), GetParam().losses);
}

// The kind becomes the name of the test, so the table may hold each kind once: googletest refuses
// duplicate names.
INSTANTIATE_TEST_SUITE_P(Shapes, EveryShape, testing::ValuesIn(everyShape()),
                         [](const auto& row) { return row.param.setup.kind; });

TEST_F(Shapes, EachPushesItsOwnWayAndEndsByItsOwnMargin) {
    struct Tick {
        DamageData damage;
        float endTime;
    };
    // The first argument carries nothing but the kind, as a templated lambda is awkward to call
    // with an explicit type. executeAffect is called without a run, because just the data that it
    // returns matters here.
    const auto tickOf = [&]<class Kind>(std::type_identity<Kind>, const AffectCollider& collider) {
        equip<Kind>("AttackCount: 3, Interval: 500, Knockback: 7, Radius: 150, Width: 300, "
                    "Height: 300",
                    collider);
        const auto config = configure<Kind>();
        config->originPosition = {60.0F, 0.0F, -280.0F};
        config->originAngle = 120.0F;
        config->knockbackAbsolute = true;
        const AffectExecuteData tick = place<Kind>(config)->executeAffect();
        return Tick{tick.hitEnemyDataList.at(0).damageData, config->endTime};
    };
    // From the origin at (60, -280) to near at (0, -200) is (-60, 80), which is 100 long and so
    // gives -0.6 and 0.8 in x and z.
    const Vector3 outwards{-0.6F, 0.0F, 0.8F};

    const Tick circle = tickOf(std::type_identity<AffectCircle>(), kCircle);
    EXPECT_LT(math::distance(circle.damage.knockbackDirection, outwards), 1e-4F);
    // The circle works out a direction of its own, so it drops the absolute mark of the config,
    // whereas the rectangle below keeps it.
    EXPECT_FALSE(circle.damage.knockbackAbsolute);
    // Three ticks 0.5 s apart make 1.5 s. To these the circle adds 0.1 s, the full field 0.25 s
    // and the hole nothing.
    EXPECT_FLOAT_EQ(circle.endTime, 1.6F);

    EXPECT_TRUE(tickOf(std::type_identity<AffectRectangle>(), kBox).damage.knockbackAbsolute);
    EXPECT_EQ(tickOf(std::type_identity<AffectLaser>(), kBeam).damage.knockbackAngle, 120.0F);
    // The drag and the hole carry no knockback, although the record gives 7.
    EXPECT_EQ(tickOf(std::type_identity<AffectDrag>(), kBox).damage.knockbackForce, 0);

    const Tick full = tickOf(std::type_identity<AffectFull>(), kCircle);
    EXPECT_EQ(full.damage.knockbackForce, 7);
    EXPECT_EQ(full.damage.knockbackDirection, Vector3{});
    EXPECT_FLOAT_EQ(full.endTime, 1.75F);

    const Tick hole = tickOf(std::type_identity<AffectBlackHole>(), kCircle);
    EXPECT_EQ(hole.damage.knockbackForce, 0);
    EXPECT_FLOAT_EQ(hole.endTime, 1.5F);
}

TEST_F(Shapes, ACrowdIsHurtInFullButShowsFewerHitEffects) {
    clearField();
    equip<AffectRectangle>("Width: 300, Height: 200", kBox, {Moment::AffectHit}, "Ground");
    for (int index = 0; index < 100; ++index) {
        battle.placeEnemy({toFloat(index), -300.0F});
    }
    const Life<EnemyNode> flier = battle.placeEnemy({0.0F, -300.0F}, addMonster("MoveType: Sky"));
    wait(2.0F);
    const int before = hitEffects();

    EXPECT_EQ(launch<AffectRectangle>()->effectLimit, 14);
    EXPECT_EQ(reports.size(), 100U);
    // 100 hits against a limit of 14 give a step of 8, and 100 / 8 leaves 12. Damage and events
    // are not thinned out.
    EXPECT_EQ(hitEffects() - before, 12); // Every eighth.
    EXPECT_EQ(healthLost(flier), 0);

    equip<AffectLaserOnce>("Width: 50", kBeam);
    const auto beam = launch<AffectLaserOnce>([](auto& config) { config.endPosition.z = 200.0F; });
    EXPECT_EQ(beam->effectLimit, 8); // 7.5, rounded to even.
}

TEST_F(Shapes, AnEnemysCircleHurtsTheWallOnceAndItsFellowsInItsOwnersName) {
    battle.enemyLook.layer = CollideLayer::Enemy; // The only layer of its own side that it meets.
    // Made again so that the new line stands on the layer set above.
    statue = addMonster("MoveType: Ground");
    lineUp();
    record = armEnemy<AffectData>(
        {AffectType::Affect, "attr: {Damage: 10000, Radius: 350, AttackCount: 3, Interval: 100}"},
        {100.0F, -300.0F});
    addAffectTemplate(record->prefabPath(), "AffectCircle",
                      {.shape = CollideType::Circle, .layer = CollideLayer::EnemySkill});
    std::vector<Life<Attributer>> attackers;
    battle.wallNode()->onHurt.add([&](const DamageData& damage, const TakeDamageData&) {
        attackers.push_back(damage.attributer);
    });

    battle.engine.step();
    // The record asks for three ticks, but the one that reaches the wall ends the affect, so it is
    // pooled by the time launch returns. The wait after this gives any later tick the chance to
    // show itself.
    EXPECT_TRUE(isPooled(launch<AffectCircle>()));
    wait(0.5F);
    EXPECT_EQ(attackers, std::vector{owner});
    // Fellow enemies lose 10 and not 100, while the owner is left out altogether.
    EXPECT_EQ(losses(), (Losses{10, 10, 0}));
    EXPECT_EQ(healthLost(owner.as<EnemyNode>()), 0);
}

TEST_F(Shapes, AHoleThatCastsAnotherAtAFirstHitLosesNoHit) {
    equip<AffectBlackHole>("Radius: 350", kCircle, {Moment::EveryTargetFirst});
    Life<Attributer> reporter;
    battle.skillLogic.onTrigger.add([&](const sample::Trigger& trigger) {
        // reporter is set before the second launch, whose own first hits would otherwise launch a
        // third hole.
        if (!reporter) {
            reporter = trigger.owner;
            launch<AffectBlackHole>();
        }
    });
    launch<AffectBlackHole>();
    // Each hole hurts near and far once. The second is launched while the first is still dealing
    // with its hits, and a loss of 100 would mean that this had cost one of them a hit.
    EXPECT_EQ(losses(), (Losses{200, 200, 0}));
    EXPECT_EQ(reporter, reports.at(0).data.triggerEnemy);
}

TEST_F(Shapes, AHoleChasesOnEngineTimeAndPulls) {
    equip<AffectBlackHole>(
        "Radius: 150, MoveSpeed: 320, Gravity: 40, Duration: 9000, Interval: 250", kCircle);
    BattleTime::setTimeScale("Fast", 2.0F);
    const auto hole = launch<AffectBlackHole>([&](auto& config) {
        config.isTrackEnemy = true;
        config.targetAttributer = far;
    });
    battle.engine.stepFrames(10);
    // Ten frames are 10/64 s, and 320 * 10 / 64 is 50 units on from z = -300. On the doubled
    // battle clock it would be 100.
    EXPECT_NEAR(hole->transform().position().z, -250.0F, 0.01F);
    EXPECT_LT(near->transform().position().z, -200.0F);

    near->remove();
    far->remove();
    // With its target and near gone, the hole turns to aside. About 390 units lie ahead, and 2 s
    // at 320 are enough for them.
    wait(2.0F);
    EXPECT_LT(math::distance(hole->transform().position(), aside->getBodyPosition()), 5.0F);
}

TEST_F(Shapes, NoDragOutlastsItsArea) {
    equip<AffectDrag>("Width: 100, Height: 300, Duration: 900, Gravity: 50, GravityTime: 800",
                      kBox);
    const auto drag = launch<AffectDrag>();
    const auto pull = [&] { return drag->executeAffect().hitEnemyDataList.at(0).damageData; };
    EXPECT_EQ(pull().gravityForce, 50);
    // The area still has longer to last than the 0.8 s of the pull, so the pull is given in full.
    // After 0.75 s it is cut to 0.25 s, which is 0.1 s more than what is left of the duration of
    // 0.9 s.
    EXPECT_FLOAT_EQ(pull().gravityDuration, 0.8F);
    wait(0.75F);
    EXPECT_FLOAT_EQ(pull().gravityDuration, 0.25F);
}

TEST_F(Shapes, ARingHitsOnItsWayOutAndOnItsWayBack) {
    equip<AffectRing>("Radius: 350, Duration: 2000, Interval: 10, SingleAttackCount: 1",
                      {.shape = CollideType::Ring});
    const auto ring = launch<AffectRing>();
    ring->runRingScaleBack();
    wait(2.5F);
    // SingleAttackCount is 1, yet near and far lose 200: the way back counts afresh. aside stands
    // about 424 from the start and is out of reach.
    EXPECT_EQ(losses(), (Losses{200, 200, 0}));

    // One that is cut short while it fades starts its next life in full colour.
    launch<AffectRing>()->runRingScaleOut(5, 400);
    wait(1.9F);
    // The launch above got the object of the first ring back from the pool, so ring still names
    // it.
    EXPECT_LT(ring->affectCollider()->getColor().a, 0.1F);
    ring->removeAffect();
    const auto reused = launch<AffectRing>();
    EXPECT_EQ(reused->affectCollider()->getColor().a, 1.0F);

    // The skill logic may also set it to its full size at once.
    const CollideConfig& shape = reused->affectCollider()->collideConfigs.front();
    EXPECT_EQ(shape.radius, reused->minRadius);
    reused->updateCollide();
    EXPECT_EQ(shape.radius, 350.0F);
}

TEST_F(Shapes, AHalosAuraComesAndGoesWithEachVisitAndEndsWithItsBearer) {
    equip<AffectHalo>(formatText("Radius: 100, Duration: 9000, AuraBuff: {0}", kAura), kCircle,
                      {Moment::EveryTargetFirst});
    const auto halo = launch<AffectHalo>([&](auto& config) {
        config.originPosition = aside->getBodyPosition();
        config.targetAttributer = aside;
    });
    wait(0.25F);
    const auto moveBearerTo = [&](float x) {
        aside->transform().position({x, 0.0F, 0.0F});
        wait(0.25F);
    };
    // far stands at x = 0, so with a radius of 100 the halo covers it from x = 50 and has left it
    // at 300.
    moveBearerTo(50.0F);
    EXPECT_TRUE(hasAura(far));
    moveBearerTo(300.0F);
    EXPECT_FALSE(hasAura(far));
    moveBearerTo(50.0F);
    EXPECT_TRUE(hasAura(far));
    // far is hurt once in each of two visits, and aside once although the halo stays on it. near
    // stays out of reach.
    EXPECT_EQ(losses(), (Losses{0, 200, 100}));
    // A first hit is first for the whole use, so the second visit to far reports none.
    EXPECT_EQ(reportedEnemies(), (EnemyList{aside, aside, far, far})); // Its own, and the hit's.

    // The death of the bearer has to end the halo, and that end has to take the aura off far,
    // which is still in range.
    aside->startDeath();
    battle.engine.step();
    EXPECT_TRUE(isPooled(halo));
    EXPECT_FALSE(hasAura(far));
}

TEST_F(Shapes, ALastingHaloEndsWithItsOwnerEvenIfATickNoticesFirst) {
    equip<AffectHalo>(
        formatText("Radius: 100, Duration: 3600000, Interval: 100, AuraBuff: {0}", kAura), kCircle);
    const auto halo = launch<AffectHalo>([&](auto& config) {
        config.endTime = 3600.0F;
        config.targetAttributer = far;
    });
    wait(0.25F);
    ASSERT_TRUE(hasAura(far));

    battle.state.isRunning = false; // Holds the halo's frames, but not its ticks.
    // The owner goes while ticks alone are running, so a tick is the first to meet its absence.
    // That must not leave the halo half ended: the next frame still has to pool it and take the
    // aura off.
    owner->isActive(false);
    wait(0.25F);
    battle.state.isRunning = true;
    battle.engine.step();
    EXPECT_TRUE(isPooled(halo));
    EXPECT_FALSE(hasAura(far));
}

TEST_F(Shapes, AHaloTakesOffNoAuraThatItDidNotGive) {
    const std::string attributes = formatText("Radius: 150, Duration: 9000, AuraBuff: {0}", kAura);
    equip<AffectHalo>(attributes, kCircle);
    launch<AffectHalo>();
    // This halo covers near as well but passes over it, as near is on the ground. Its end must not
    // take the aura that the first halo gave, and the single loss of 100 is the first halo's too.
    equip<AffectHalo>(attributes, kCircle, {}, "Sky");
    const auto overhead = launch<AffectHalo>();
    wait(0.25F);
    overhead->recoveryAffect();
    EXPECT_TRUE(hasAura(near));
    EXPECT_EQ(healthLost(near), 100);
}

TEST_F(Shapes, AChainFollowsItsObjectsAndOnlyTheirLossRaisesItsEnd) {
    equip<AffectChain>("Width: 20, Duration: 9000", kBox, {Moment::AffectEnd});
    // Told to end while both its objects are still there, the chain raises no AffectEnd.
    launch<AffectChain>()->recoveryAffect();
    EXPECT_TRUE(reports.empty());

    const auto chain = launch<AffectChain>();
    aside->transform().position({0.0F, 0.0F, 200.0F});
    wait(0.125F);
    // The chain spans far at z = 0 and aside at z = 200, so its middle is at 100 and its length,
    // the x of the collider, is 200.
    EXPECT_NEAR(chain->transform().position().z, 100.0F, 0.01F);
    EXPECT_NEAR(chain->collideConfig().size.x, 200.0F, 0.01F);
    aside->remove();
    battle.engine.step();
    EXPECT_TRUE(isPooled(chain));
    EXPECT_EQ(reports.size(), 1U);
}

TEST_F(Shapes, AChainBetweenPointsLiesBetweenThemUnlessAnEndIsUnset) {
    equip<AffectChain>("Width: 20, Duration: 9000", kBox);
    const auto between = [](Vector3 start, Vector3 end, bool recoversItself) {
        return [=](ChainConfig& config) {
            // Builds the config anew from two points but keeps the record that it already held.
            config = ChainConfig(config.affectData, start, end, recoversItself);
        };
    };
    const auto laid = launch<AffectChain>(between({-100, 0, 50}, {100, 0, 50}, false));
    // Vector3(1) has a 1 in each coordinate and counts as unset. Taken for a point, it would put
    // the middle at (-49.5, 0.5, 25.5), which is what must not happen.
    const auto unset = launch<AffectChain>(between({-100, 0, 50}, Vector3(1), false));
    const auto once = launch<AffectChain>(between({-100, 0, 50}, {100, 0, 50}, true));
    EXPECT_EQ(laid->transform().position(), Vector3(0, 0, 50));
    EXPECT_NEAR(laid->collideConfig().size.x, 200.0F, 0.01F);
    EXPECT_NE(unset->transform().position(), Vector3(-49.5F, 0.5F, 25.5F));
    EXPECT_NE(unset->collideConfig().size.x, math::distance(Vector3(-100, 0, 50), Vector3(1)));
    battle.engine.step();
    EXPECT_FALSE(isPooled(laid));
    EXPECT_TRUE(isPooled(once)) << "having no objects, it is done at once";
}

TEST_F(Shapes, AnArcCallsItsNextHopOnceWhateverHappens) {
    struct Case {
        int speed;
        float frameSeconds;
        bool losesTarget;
        int callFrame;
    };
    // 400 units at a speed of 100 take 0.2 s, and the call is due 0.03 s after that.
    equip<AffectElectricTrack>("MoveSpeed: 100", kBeam, {Moment::AffectEnd});
    // Due at 0.23 s, the call falls on frame 15 of 1/64 s, as 14 frames reach just 0.219 s, or on
    // frame 2 of 0.21 s. Losing the target does not shift it, and a speed of 0 still leads to a
    // call.
    for (const Case& each :
         {Case{100, kFrameSeconds, false, 15}, Case{100, 0.21F, false, 2},
          Case{100, kFrameSeconds, true, 15}, Case{0, kFrameSeconds, false, 8}}) {
        lineUp();
        reports.clear();
        int frame = 0;
        std::vector<int> callFrames;
        const auto arc = launch<AffectElectricTrack>([&](auto& config) {
            config.sqrtSpeed = each.speed;
            config.startPosition = {0.0F, 0.0F, -400.0F};
            config.endTarget = far;
            // frame is captured by reference, so a call notes the frame under way. A list with
            // exactly one entry then proves both the time and that there was no second call.
            config.nextConnectCallback = [&] { callFrames.push_back(frame); };
        });
        if (each.losesTarget) {
            far->startDeath();
        }
        for (frame = 1; frame < 100 && !isPooled(arc); ++frame) {
            battle.engine.step(each.frameSeconds);
        }
        EXPECT_EQ(callFrames, std::vector{each.callFrame});
        EXPECT_EQ(reports.size(), 1U);
        EXPECT_TRUE(each.losesTarget || healthLost(far) == 100);
    }
}

TEST_F(Shapes, AnArcLivesForItsTravelItsShrinkAndTheLastFlareEvenInLongFrames) {
    // 400 units at a speed of 100: 0.2 s there, 0.2 s shrinking back, then the end flare's 0.15 s.
    equip<AffectElectricTrack>("MoveSpeed: 100", kBeam);
    for (const float frameSeconds : {kFrameSeconds, 0.125F, 0.21F}) {
        lineUp();
        const auto arc = launch<AffectElectricTrack>([&](auto& config) {
            config.sqrtSpeed = 100;
            config.startPosition = {0.0F, 0.0F, -400.0F};
            config.endTarget = far;
        });
        const float start = Time::time();
        for (int frame = 0; frame < 100 && !isPooled(arc); ++frame) {
            battle.engine.step(frameSeconds);
        }
        const float life = Time::time() - start;
        // A long frame may overshoot a stage but must not skip one, so the life is never shorter
        // than the three stages together. The overshoot stays below two frames.
        EXPECT_GE(life, 0.55F) << "in frames of " << frameSeconds << " s";
        EXPECT_LT(life, 0.55F + 2.0F * frameSeconds) << "in frames of " << frameSeconds << " s";
    }
}

TEST_F(Shapes, ALaserHitsNearestFirstAndKeepsTheCollidersOrderInATie) {
    equip<AffectLaser>("Height: 500, Width: 200", kBeam, {Moment::AffectHit});
    // All forty stand 200 from the start, between near at 100 and far at 300, so distance alone
    // cannot order them.
    for (int index = 0; index < 40; ++index) {
        battle.placeEnemy({0.0F, -100.0F});
    }
    battle.engine.step();
    const auto laser = launch<AffectLaser>();

    EnemyList expected{near};
    // The tied enemies are expected in the order in which the collider lists them; a sort that is
    // not stable could shuffle them.
    for (const Life<Attributer>& unit : laser->affectCollider()->GetCurrentCollisions()) {
        if (unit != near && unit != far) {
            expected.push_back(unit.as<EnemyNode>());
        }
    }
    expected.push_back(far);
    EXPECT_EQ(expected.size(), 42U);
    EXPECT_EQ(reportedEnemies(), expected);
}

TEST_F(Shapes, AReflectedSegmentAlongXIsTurnedThereAndDoesNotSettle) {
    equip<AffectLaser>("Height: 50, Width: 20", kBeam, {Moment::AffectSettlement});
    const auto laser = launch<AffectLaser>();
    laser->removeAffect();
    // The same object is now laid along x from -200 to 540, past far at 0 and aside at 300. The
    // record's Height of 50 would end before either, so the end point sets the length.
    EXPECT_EQ(laser, launch<AffectLaser>([](auto& config) {
                  config.originPosition = {-200.0F, 0.0F, 0.0F};
                  config.originAngle = 0.0F;
                  config.endPosition = {540.0F, 0.0F, 0.0F};
                  config.edgeReflexCount = 1;
              }));
    EXPECT_EQ(losses(), (Losses{0, 100, 100}));
    // The one report is the first laser's, which settled without hitting anyone. The second, with
    // an edgeReflexCount of 1, hits two enemies and raises none.
    EXPECT_EQ(reports.size(), 1U);
}

TEST_F(Shapes, ATrackingLaserRetargetsAndIdlesNoLouderThanThePlayerWants) {
    equip<AffectLaserTrack>("Width: 20, Duration: 9000", kBeam);
    const auto laser = launch<AffectLaserTrack>([&](auto& config) {
        config.targetAttributer = near;
        // With aside excluded, far is the last enemy that the laser can turn to, and once that is
        // removed no target is left.
        config.excludeEnemyList = std::make_shared<EnemyList>(EnemyList{aside});
    });
    near->startDeath();
    wait(0.25F);
    EXPECT_NEAR(laser->collideConfig().size.x, 600.0F, 0.01F);
    EXPECT_EQ(loopingSounds(), 1);

    far->remove();
    // Without a target the laser plays at 0.1 at most: a setting of 0.8 gives 0.1, and a setting
    // of 0 stays at 0.
    for (const float setting : {0.8F, 0.0F}) {
        AudioMgr::Instance().setAcousticsVolume(setting);
        battle.engine.stepFrames(16);
        laser->updateTarget();
        EXPECT_EQ(laser->collideConfig().size.x, 0.0F);
        EXPECT_EQ(laser->acousticsPlayer->volume(), std::min(setting, 0.1F));
    }
    // The loop stops with the finish itself, before another frame has passed.
    laser->finishAffect(false);
    EXPECT_EQ(loopingSounds(), 0);
}

TEST_F(Shapes, ALinkedLaserFreezesWhenAnEndIsLostAndGoesOnHitting) {
    equip<AffectLaserConnect>("AttackCount: 2, Interval: 500", kBeam);
    const auto link = launch<AffectLaserConnect>([&](auto& config) {
        config.startTarget = far;
        config.endTarget = aside;
    });
    far->remove();
    aside->transform().position({310.0F, 0.0F, 0.0F});
    wait(0.25F);
    aside->transform().position({320.0F, 0.0F, 0.0F});
    wait(0.5F);
    // The lost end keeps its place at x = 0, and the laser still follows aside to 310. Then it is
    // frozen, so the move to 320 does not show: 0.31 is 310 at 1000 units to a scale of 1.
    EXPECT_NEAR(link->mainEffNode()->localScale().x, 0.31F, 1e-4F);
    // The second tick, at 0.5 s, hits aside although the other end is gone.
    EXPECT_EQ(healthLost(aside), 200);
}

TEST_F(Shapes, DiagonalLasersShareOneChoiceOfEnemy) {
    equip<AffectLaserDiagonal>("Width: 20, Duration: 9000", kBeam);
    const auto skill = std::make_shared<Judgement>();
    const auto share = [&](LaserDiagonalConfig& config) { config.skillController = skill; };
    const auto left = launch<AffectLaserDiagonal>(share);
    const auto right = launch<AffectLaserDiagonal>(share);
    far->startDeath();
    wait(0.25F);
    // One choice at the start and one after the death of far serve both lasers. If each chose for
    // itself, there would be four.
    EXPECT_EQ(skill->choices, 2);
    EXPECT_EQ(left->targetIndexId, near->indexId());
    EXPECT_EQ(right->targetIndexId, near->indexId());

    clearField();
    wait(0.25F);
    EXPECT_EQ(left->collideConfig().size.x, 0.0F);
}

TEST_F(Shapes, AHomingBulletTurnsFasterEachFrameAndIgnoresWhatIsNoEnemy) {
    equip<AffectBulletTrack>("MoveSpeed: 100", {});
    const auto bullet =
        launch<AffectBulletTrack>([&](auto& config) { config.targetEnemy = aside; });
    battle.engine.stepFrames(3);
    // aside lies to the right, so the angle falls from 90. The turn starts at 60 degrees a second
    // and gains 2 with each frame of 1/64 s, so three frames take off 186 / 64, about 2.9 degrees.
    EXPECT_FLOAT_EQ(bullet->curAngle, 90.0F - (60.0F + 62.0F + 64.0F) / 64.0F);

    // Reports a collision with the wall by hand. It must neither end the bullet nor enter the list
    // of enemies hit.
    bullet->collisionEnemy(*battle.wallNode());
    EXPECT_TRUE(bullet->isActive && bullet->hitEnemyList->empty());
}

TEST_F(Shapes, AHomingBulletCountsOnlyItsTargetsAndStartsOverWhenNoneIsLeft) {
    using enum Moment;
    aside->remove();
    equip<AffectBulletTrack>("MoveSpeed: 500, TargetCount: 2", {}, {TargetMainHit, TargetOtherHit});
    for (const bool givesUp : {true, false}) {
        reports.clear();
        const auto bullet = launch<AffectBulletTrack>([&](auto& config) {
            config.targetEnemy = far;
            config.autoRecoveryNoTarget = givesUp;
            config.deltaAngle = 300.0F;
            config.excludeEnemyList = nullptr;
        });
        ASSERT_TRUE(battle.engine.stepUntil([&] { return isPooled(bullet); }));
        // near stands in the way and is hit first, as an other target that does not count towards
        // the 2. far follows as the main target. The bullet that gives up ends there; the other
        // starts over, comes back to far and so uses up its count.
        EXPECT_EQ(reportedMoments(),
                  (givesUp ? Moments{TargetOtherHit, TargetMainHit}
                           : Moments{TargetOtherHit, TargetMainHit, TargetMainHit}));
        // Each main hit adds an entry, so far is listed twice for the bullet that has hit it
        // twice.
        EXPECT_EQ(*reports.back().data.mainTargetList, EnemyList(givesUp ? 1 : 2, far));
    }
}

TEST_F(Shapes, AnAreaBulletHurtsAtEveryEntryButReportsAFirstHitOnce) {
    using enum Moment;
    clearField();
    near = battle.placeEnemy({300.0F, -300.0F});
    equip<AffectBulletArea>("MoveSpeed: 1000, EdgeRebound: 1", {.shape = CollideType::Circle},
                            {EveryTargetFirst, TargetFirstHit, AffectHit, AffectEnd});
    // Angle 0 leads along x at z = -300, straight through near. After its one rebound the bullet
    // comes back through it, which makes the second entry.
    launch<AffectBulletArea>([](auto& config) { config.originAngle = 0.0F; });
    wait(3.0F);
    EXPECT_EQ(healthLost(near), 200);
    // Both entries raise AffectHit, but the two moments of a first hit come with the first entry
    // alone.
    EXPECT_EQ(reportedMoments(),
              (Moments{EveryTargetFirst, TargetFirstHit, AffectHit, AffectHit, AffectEnd}));
}

} // namespace
} // namespace zel::test
