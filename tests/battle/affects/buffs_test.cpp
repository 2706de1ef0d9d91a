/*
 * Runs buffs in a simulated battle and checks how they tick, stack, end and clean up, by comparing
 * health lost, moments reported and objects back in their pool. A test writes its buff as config
 * text, turns it into a record through the fixture, puts it on a unit and lets battle time pass.
 * give() goes through the enemy's own buff list, where a repeat can stack, while start() takes a
 * buff straight from the pool and supplies the end callback itself. Pooled buffs stay readable, so
 * a test can still inspect one that has ended. A second fixture turns on the debug switches to
 * cover the texts they produce.
 */
#include "zel/battle/affects/buffs/affect_buff.h"
#include "zel/battle/affects/effects/battle_effect.h"
#include "zel/battle/affects/numbers/damag_node.h"
#include "zel/battle/core/attributes/attributes_data.h"
#include "zel/battle/core/attributes/buff_attr_data.h"
#include "zel/battle/core/attributes/skill_attr_data.h"
#include "zel/battle/core/constants/battle_paths.h"
#include "zel/battle/core/damage/heal_data.h"
#include "zel/battle/core/effects/buff_data.h"
#include "zel/platform/engine/random.h"
#include "zel/platform/storage/settings_store.h"
#include "zel/platform/text/world_label.h"
#include "zel/services/routines/coroutine_mgr.h"

#include "affect_fixture.h"

namespace zel::test {
namespace {

using cfg::battle::AttributeType;
using cfg::battle::StatusType;
namespace Templates = BattleConstants::Prefab;

// Each test gets a fresh fixture, hence one enemy without buffs and an end count of zero. The
// owner and the reports that the tests read are kept by the base fixture.
class Buffs : public AffectFixture {
protected:
    /// A buff on its target that lasts for a time, unless `fields` come in place of that.
    static Effect buff(std::string_view attributes, const Moments& moments = {},
                       std::string_view fields = "durationType: Time, buffOverrideType: Stacking") {
        // The doubled braces come out as literal ones around the attributes, so "Duration: 0"
        // becomes "attr: {Duration: 0}". Whatever is passed as fields replaces the default
        // duration and override types together, so a test that still needs stacking must name it
        // again.
        return {AffectType::Buff,
                formatText("target: Target, {0}, attr: {{{1}}}", fields, attributes), moments};
    }

    /// The buff object, or null when the enemy has none of the record's.
    Ref<AffectBuff> give(const Ref<BuffData>& record, const Life<EnemyNode>& target) {
        // The lookup goes by buff id after the add, so a repeat that stacked yields the buff that
        // was already running and not a new one.
        target->addBuff(record, owner);
        const auto* const entry = target->buffs().first(record->buffId());
        return entry != nullptr ? entry->buff : nullptr;
    }

    /// Starts a buff as a module's own unit would, which counts its ends.
    Ref<AffectBuff> start(const Ref<BuffData>& record, const Life<Attributer>& target) {
        // This goes around the unit's buff list, so two buffs of one record can run on the same
        // target without stacking, and the target need not be an enemy.
        const auto started =
            UiUtil::outPool<AffectBuff>(Templates::AffectBuff, target->transform());
        // The callback has to return the object to the pool itself, because no buff list does it
        // for a buff started here. It captures the fixture, whose count it raises.
        started->activeBuff(record, owner, target, [this](AffectBuff& ended) {
            ++ends;
            UiUtil::enterPool(Templates::AffectBuff, ended.sceneObject(), true);
        });
        return started;
    }

    Life<EnemyNode> enemy = battle.placeEnemy({100.0F, 200.0F});
    int ends = 0;
};

TEST_F(Buffs, EachKindOfDurationTicksAndEndsOnTime) {
    struct Case {
        std::string_view type;
        std::string_view attributes;
        int ticks;
        float seconds;
    };
    // The number of ticks comes from AttackCount, or else from the duration divided by the
    // interval and rounded up: 1200 / 500 gives 3 ticks, not 2. A duration without an interval
    // gives none. The seconds are the length of the series plus a tail of 0.05, so three ticks of
    // 0.5 end at 1.55.
    for (const Case& each : {Case{"Instant", "Duration: 0", 1, 0.05F},
                             Case{"Time", "AttackCount: 3, Interval: 1000", 3, 3.05F},
                             Case{"Time", "Duration: 1200, Interval: 500", 3, 1.55F},
                             Case{"Time", "Duration: 2000", 0, 2.05F}}) {
        SCOPED_TRACE(each.attributes);
        const auto record = arm<BuffData>(
            buff(formatText("Damage: 1000, {0}", each.attributes), {},
                 formatText("durationType: {0}, buffOverrideType: Independent", each.type)));
        // All cases hurt the same enemy, so the loss is measured from here and not from full
        // health.
        const int lostBefore = healthLost(enemy);
        const float begin = BattleTime::time();
        const Ref<AffectBuff> running = give(record, enemy);
        // Stepping until the buff is pooled, instead of waiting a fixed time, lets the check below
        // measure when it really ended, to within one frame.
        ASSERT_TRUE(battle.engine.stepUntil([&] { return isPooled(running); }));
        EXPECT_EQ(healthLost(enemy) - lostBefore, 10 * each.ticks);
        EXPECT_NEAR(BattleTime::time() - begin, each.seconds, kFrameSeconds);
    }
}

TEST_F(Buffs, StacksRaiseTheDamageUpToTheirLimitAndProlongTheSeries) {
    // At this scale a Damage of 1000 takes 10 health per tick while nothing is stacked.
    const auto record = arm<BuffData>(
        buff("Damage: 1000, Overlay: 1000, MaxStacks: 2, AttackCount: 2, Interval: 500"));
    const Ref<AffectBuff> running = give(record, enemy);
    // By 0.75 seconds one of the two ticks has come, at 0.5, so the repeats below arrive in the
    // middle of the series.
    wait(0.75F);
    EXPECT_EQ(healthLost(enemy), 10);

    // Two more gives make three in all, yet the stacking stays at the MaxStacks of 2.
    give(record, enemy);
    EXPECT_EQ(give(record, enemy), running);
    EXPECT_EQ(record->getStacking(running->indexId), 2);
    // The stacked hit is asked from the record under the buff's indexId, which is the key of its
    // stacking. The test then needs no copy of the damage formula and just checks that the hit
    // exceeds 10.
    const int stackedHit =
        record->getDamage(*enemy->attributerData(), {.indexId = running->indexId}).damageValue;
    EXPECT_GT(stackedHit, 10);
    wait(1.1F);
    // Two full hits follow the repeats. Without a renewed series one tick would have been left,
    // for a total of 10 + stackedHit.
    EXPECT_EQ(healthLost(enemy), 10 + 2 * stackedHit);
    EXPECT_TRUE(isPooled(running));
    // Once the buff has ended its stacking is gone, and reducing it answers with kNotStacked
    // instead of a number of stacks.
    EXPECT_EQ(running->reduceBuffStacking(), BuffData::kNotStacked);
}

TEST_F(Buffs, SeveralRunSideBySideAndEachStopsItsOwnRoutine) {
    // Taken before any buff runs, so the final comparison shows that both routines have stopped.
    const int routines = CoroutineMgr::Instance().getCoroutineCount();
    const auto record =
        arm<BuffData>(buff("Damage: 1000, Interval: 500", {}, "durationType: Infinite"));
    const Ref<AffectBuff> first = start(record, enemy);
    const Ref<AffectBuff> second = start(record, enemy);
    // Stopping one buff must leave the other's routine alone: the second still ticks at 0.5 and
    // 1.0 seconds, which makes the 20 below.
    first->removeBuff();
    wait(1.1F);
    EXPECT_EQ(healthLost(enemy), 20);
    second->removeBuff();
    EXPECT_EQ(CoroutineMgr::Instance().getCoroutineCount(), routines);
    // Removing a buff from outside does not run its end callback. That callback is for a buff that
    // completes.
    EXPECT_EQ(ends, 0);
}

TEST_F(Buffs, ResistanceShortensADebuffDownToNothing) {
    // The debuff lasts 4 seconds, and the caster's DebuffTimeRate of 5000 adds half of that, so 6
    // seconds is the length before resistance.
    const auto record = arm<BuffData>(buff("Duration: 4000, StutasType: 3",
                                           {Moment::AffectStart, Moment::AffectEnd},
                                           "durationType: Time, type: Debuff"),
                                      {.attributes = {{AttributeType::DebuffTimeRate, 5000}}});
    enemy->attributes()->Item(AttributeType::DebuffResistance).SetBase(2000);
    // The reports are cleared at each start, so the last check sees those of the final start
    // alone.
    const auto startAgainst = [&](int burnResistance) {
        reports.clear();
        enemy->attributes()->Item(AttributeType::BurnResistance).SetBase(burnResistance);
        return start(record, enemy);
    };
    // The general and the burn resistance add up: 2000 + 3000 is one half, and half of 6 seconds
    // is 3. The end time lies 0.05 later than the duration says.
    const Ref<AffectBuff> halved = startAgainst(3000);
    EXPECT_EQ(halved->duration, 3.0F);
    EXPECT_NEAR(halved->endTime - BattleTime::time(), 3.05F, 1e-4F);
    // The sum is 2000 - 6000, below zero, and counts as no resistance. It gives back the plain 6
    // seconds and does not lengthen the debuff further.
    EXPECT_NEAR(startAgainst(-6000)->duration, 6.0F, 1e-4F);
    // As floats 0.2 and 0.8 add up to 0.99999994, a whole 1 only when taken in whole units.
    EXPECT_TRUE(isPooled(startAgainst(8000)));
    // A sum of 12000 is beyond the whole and ends the debuff just as an exact 10000 does, within
    // the call that starts it.
    EXPECT_TRUE(isPooled(startAgainst(10000)));
    EXPECT_EQ(ends, 2);
    // A fully resisted debuff still reports its end, but no start, although both moments were
    // asked for.
    EXPECT_EQ(reportedMoments(), Moments{Moment::AffectEnd});
}

TEST_F(Buffs, AShieldCompletesOnceAndReportsWhereItStood) {
    const auto record = arm<BuffData>(buff("Duration: 5000, DefenceCount: 2", {Moment::AffectEnd}));
    const Ref<AffectBuff> shield = start(record, enemy);
    // Read while the shield stands, because the object is back in the pool by the time the report
    // is checked.
    const Vector3 place = shield->transform().position();
    // The buff named in a trigger must still be alive while handlers run, so reporting has to come
    // before pooling.
    battle.skillLogic.onTrigger.add(
        [&](const sample::Trigger& trigger) { EXPECT_TRUE(trigger.data.affecter); });
    shield->addDefenceCount();
    EXPECT_TRUE(shield->isAbleDefence());
    // The second count reaches DefenceCount and completes the shield. The third arrives after the
    // end, and the wait passes the 5 seconds of its duration; neither may end it again.
    shield->addDefenceCount();
    shield->addDefenceCount();
    wait(6.0F);

    EXPECT_EQ(ends, 1);
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0].data.originPosition, place);
    EXPECT_EQ(reports[0].data.triggerEnemy, enemy);
}

TEST_F(Buffs, OneWhoseCasterIsGoneStopsTickingButEndsAndIsUndone) {
    // This gain adds a fixed 5 to the Attack of monsters. The buff carries it through
    // attrModifier, so the enemy goes from 10 to 15 and must return to 10 at the end.
    battle.tables.gain("id: 7, skillGainTarget: [{type: Monster, idType: All}], "
                       "baseAttrGain: [{attr: Attack, type: Fixed, value: 5}]");
    const auto record = armEnemy<BuffData>(
        buff("Damage: 10000, AttackCount: 4, Interval: 500", {Moment::AffectEnd},
             "durationType: Time, buffOverrideType: Stacking, attrModifier: [7]"),
        {-300.0F, 0.0F});
    const Ref<AffectBuff> running = give(record, enemy);
    wait(0.75F);
    EXPECT_EQ(enemy->attributes()->getAttrIntValue(AttributeType::Attack), 15);

    // Removing the caster takes the record with it, as the next line asserts, so the running buff
    // has to finish without reading its record.
    owner.as<EnemyNode>()->remove();
    ASSERT_FALSE(record);
    wait(1.0F);
    // At 1.75 seconds the buff is still on, since four intervals of 0.5 have not passed. The next
    // wait leads past 2.05, where it ends on its original schedule.
    EXPECT_TRUE(running->isActive);
    wait(0.5F);
    // Still the one tick from before the caster left.
    EXPECT_EQ(healthLost(enemy), 10);
    EXPECT_TRUE(isPooled(running) && enemy->buffs().entries().empty());
    EXPECT_EQ(enemy->attributes()->getAttrIntValue(AttributeType::Attack), 10);
}

TEST_F(Buffs, ATickThatKillsReportsTheDeathAndLeavesNoRoutine) {
    using enum Moment;
    const int routines = CoroutineMgr::Instance().getCoroutineCount();
    // One tick of 100000 takes more health than the enemy has, so the first of three kills it.
    const auto record = arm<BuffData>(buff("Damage: 100000, AttackCount: 3, Interval: 250",
                                           {AffectStart, AffectHit, BuffDead, Kill, AffectEnd}));
    const Ref<AffectBuff> running = give(record, enemy);
    wait(2.0F);
    // AffectEnd was asked for but is not reported when the target dies. The buff still returns to
    // its pool and its routine stops.
    EXPECT_EQ(reportedMoments(), (Moments{AffectStart, AffectHit, BuffDead, Kill}));
    EXPECT_TRUE(isPooled(running));
    EXPECT_EQ(CoroutineMgr::Instance().getCoroutineCount(), routines);
}

TEST_F(Buffs, AKillIsReportedEvenWhenTheDeathStartsAnotherBuffAndReleasesTheEnemy) {
    using enum Moment;
    const auto spreading = arm<BuffData>(buff("Duration: 5000"));
    const auto deadly = arm<BuffData>(buff("Damage: 100000, AttackCount: 3, Interval: 250",
                                           {CauseDamage, Kill, AffectSettleHit}));
    const Life<EnemyNode> neighbour = battle.placeEnemy({-200.0F, 0.0F});
    // Held by its life and not as a plain reference, so that the handle turns false once this run
    // is over, even though the pooled object lives on.
    const Life<AffectBuff> killer = give(deadly, enemy);
    // Half an interval, so the handlers below are in place before the deadly tick. The body
    // position is read now because the enemy is released during its death.
    wait(0.125F);
    const Vector3 body = enemy->getBodyPosition();
    // The handler does the two things most likely to upset the tick that is still in progress: it
    // takes another buff from the pool and releases the enemy being hurt.
    battle.enemyLogic.onEnemyDead.add([&](EnemyNode& dead, EnemyData&, Attributer*) {
        give(spreading, neighbour);
        dead.remove();
    });
    battle.skillLogic.onTrigger.add(
        [&](const sample::Trigger& trigger) { EXPECT_TRUE(trigger.data.affecter); });
    wait(0.25F);

    ASSERT_EQ(reportedMoments(), (Moments{CauseDamage, Kill, AffectSettleHit}));
    // The kill report carries the position of the body although the enemy is already gone, so the
    // position must be taken before the death is announced.
    EXPECT_EQ(reports[1].data.triggerPosition, body);
    EXPECT_FALSE(killer);
    EXPECT_EQ(give(deadly, neighbour), killer.ref()) << "it is back in its pool";
}

TEST_F(Buffs, ItRaisesIntervalEventsButNoTimePoints) {
    Effect effect = buff("Duration: 1400", {Moment::TimePoint});
    // The interval belongs to the event and not to the buff, which therefore ticks no damage of
    // its own.
    effect.events = {"skillEventType: Interval, attr: {Interval: 450}"};
    give(arm<BuffData>(effect), enemy);
    // The wait goes well past the buff's 1.4 seconds, so an interval raised after its end would
    // show as an extra report.
    wait(3.0F);
    EXPECT_EQ(reportedMoments(), Moments(2, Moment::Interval));
}

TEST_F(Buffs, ItsSoundPlaysWhenItStartsAndNotWhenItStacks) {
    constexpr int kNoisyBuff = 3300102;
    battle.tables.buff(formatText(
        "id: {0}, durationType: Time, buffOverrideType: Stacking, attr: {{Duration: 5000}}",
        kNoisyBuff));
    // The record comes from the hero, so the hero's node has to be the one who gives the buff.
    owner = battle.heroNode();
    const auto record =
        battle.hero()->getBuffData(nullptr, battle.tables.set().TbBuff()[kNoisyBuff], {});
    give(record, enemy);
    // Two of the buff's five seconds, so the next give meets it still running and stacks.
    wait(2.0F);
    give(record, enemy);

    // This battle has no sound files, so each attempt shows in the log.
    ASSERT_EQ(battle.engine.errors().size(), 1U);
    EXPECT_TRUE(battle.engine.errors()[0].starts_with("playAcoustics"));
    battle.engine.clearLog();
}

TEST_F(Buffs, ItHealsAndHurtsAUnitThatIsNoEnemyDirectly) {
    const auto record =
        arm<BuffData>(buff("Damage: 5000, Heal: 2000", {}, "durationType: Instant"));
    // The wall is given the buff through start() because give() takes enemies only.
    start(record, battle.wallNode());
    // By the scale of 1000 to 10, the damage is 50 and the healing 20, a net loss of 30 from a
    // single instant tick.
    EXPECT_EQ(battle.wall()->attributes()->getAttrIntValue(AttributeType::HealthPoint), 970);
    // The logged text says that the buff's target is Target. A unit that is no enemy draws this
    // error, yet the buff works on it all the same.
    EXPECT_NE(battle.engine.errors().at(0).find("Buff目标为Target"), std::string::npos);
    battle.engine.clearLog();
}

TEST_F(Buffs, StatusEffectsComeAndGoWithItButOnlyItsOwn) {
    const std::string front = formatText(Templates::EnemyStatus, "Burn");
    addEffectTemplate(front);
    addEffectTemplate(formatText(Templates::EnemyStatus, "Burn_back"));
    const auto record = arm<BuffData>(buff("Duration: 1000, StutasType: 3"));
    give(record, enemy);
    const auto flame = enemy->effectFrontNode->sceneObject().getComponentInChildren<BattleEffect>();
    const auto glow = enemy->effectBackNode->sceneObject().getComponentInChildren<BattleEffect>();

    // The flame ends by itself and passes to another enemy's buff.
    wait(0.5F);
    flame->onAnimEvent("effectEnd");
    // The second enemy's buff takes the flame out of the pool while the first buff, which once
    // owned it, is still running.
    give(record, battle.placeEnemy({-200.0F, 0.0F}));
    wait(0.75F);
    // At 1.25 seconds the first buff is over and has returned its glow. It must leave the flame,
    // which now belongs to the second buff until about 1.55.
    EXPECT_TRUE(isPooled(glow));
    EXPECT_FALSE(isPooled(flame));
    wait(0.5F);
    EXPECT_TRUE(isPooled(flame));
}

TEST_F(Buffs, EachCasterHasItsOwnStatusTemplateOrTheSharedOne) {
    arm<BuffData>(buff("Duration: 1000"));
    const std::string shared = formatText(Templates::EnemyStatus, "Burn");
    const std::string heros = formatText(Templates::EnemyStatusHero, 1, "Burn");
    const std::string weapons =
        formatText(Templates::EnemyStatusWeapon, owner->attributerId(), "Burn_back");
    addEffectTemplate(heros);
    addEffectTemplate(weapons);

    // The hero has a front template of its own. The weapon has one for the back alone, so its
    // front falls to the shared path.
    EXPECT_EQ(AffectBuff::GetFrontEffectPrefabPath(StatusType::Burn, battle.heroNode()), heros);
    EXPECT_EQ(AffectBuff::GetFrontEffectPrefabPath(StatusType::Burn, enemy), shared);
    EXPECT_EQ(AffectBuff::GetFrontEffectPrefabPath(StatusType::Burn, owner), shared);
    EXPECT_EQ(AffectBuff::GetBackEffectPrefabPath(StatusType::Burn, owner), weapons);
    // The front and back differ here: an enemy gets the shared front path even though this test
    // adds no such template, but an empty path for the back.
    EXPECT_EQ(AffectBuff::GetBackEffectPrefabPath(StatusType::Burn, enemy), "");

    EXPECT_EQ(AffectBuff::GetFrontEffectPrefabPath(12), "");
    // The overload that takes a number answers with a path once a template stands there, and with
    // an empty string before.
    addEffectTemplate(formatText(BattleConstants::Path::Buff, 12));
    EXPECT_NE(AffectBuff::GetFrontEffectPrefabPath(12), "");
}

TEST_F(Buffs, SpecialLogicsShuffleAndScatterEveryEnemy) {
    const Life<EnemyNode> other = battle.placeEnemy({-200.0F, -100.0F});
    const auto runOnce = [&](int logic, std::vector<float> dice) {
        const auto record = arm<BuffData>(
            buff("Interval: 1000", {}, formatText("durationType: Infinite, spLogic: {0}", logic)));
        const Ref<AffectBuff> running = start(record, battle.wallNode());
        // The dice are set just before the logic is due, so that draws made during the first
        // second do not use them up. Removal at 1.6 seconds comes before a second round could move
        // the enemies again.
        wait(1.0F);
        Random::script(std::move(dice));
        wait(0.6F);
        running->removeBuff();
    };
    const auto isAt = [](const Life<EnemyNode>& moved, float x, float z) {
        return math::distance(moved->transform().position(), Vector3(x, 0.0F, z)) < 0.01F;
    };

    wait(0.25F); // Both come to a stand.
    const float upper = enemy->transform().position().z;
    const float lower = other->transform().position().z;
    // The shuffle exchanges whole places: each enemy takes over both the x and the z of the other.
    runOnce(3, {0.9F, 0.0F});
    EXPECT_TRUE(isAt(enemy, -200.0F, lower) && isAt(other, 100.0F, upper));
    // Scattering uses two dice for an enemy, first for x and then for z. The pairs (0, 0) and (1,
    // 0) lead to the left and right ends, -490 and 490, both at the lowest row.
    runOnce(1, {0.0F, 0.0F, 1.0F, 0.0F});
    const float lowest = battle.field.getBulletTilingPoint()->position().z + 100.0F;
    EXPECT_TRUE(isAt(enemy, -490.0F, lowest) && isAt(other, 490.0F, lowest));
}

/// In the editor, with the debug switches on.
class DebuggedAffects : public AffectFixture {
protected:
    DebuggedAffects() {
        // Set in the constructor, so the switches are on before a test creates its first buff.
        battle.engine.host().isEditor = true;
        SettingsStore::setInt("ShowDebugInfo", 1);
        SettingsStore::setInt("ShowBuffInfo", 1);
    }

    Ref<AffectBuff> start(const std::string& fields) {
        const auto record = arm<BuffData>({AffectType::Buff, fields});
        // A new enemy for each start, so its first entry is sure to be the buff just added.
        const Life<EnemyNode> enemy = battle.placeEnemy({0.0F, 0.0F});
        enemy->addBuff(record, owner);
        return enemy->buffs().entries().at(0).buff;
    }
};

TEST_F(DebuggedAffects, ABuffShowsItsTimeLeftAndListsItsAttributes) {
    const Ref<AffectBuff> timed =
        start("durationType: Time, buffOverrideType: Overriding, attr: {Duration: 1980}");
    EXPECT_TRUE(timed->lblText().sceneObject().activeInHierarchy());
    EXPECT_EQ(timed->lblText().text(), formatText("{0}:2.0", timed->buffId()));
    wait(0.6F);
    // About 1.4 seconds are left by now, so the label trails the true time and is not rewritten on
    // every frame.
    EXPECT_EQ(timed->lblText().text(), formatText("{0}:1.5", timed->buffId()));
    // A refresh restarts the duration and rewrites the label at once, without waiting for its next
    // turn.
    timed->refreshBuff();
    EXPECT_EQ(timed->lblText().text(), formatText("{0}:2.0", timed->buffId()));

    const Ref<AffectBuff> lasting = start("durationType: Infinite, buffOverrideType: Overriding");
    EXPECT_EQ(lasting->lblText().text(), formatText("{0}:Infinite", lasting->buffId()));

    const BuffData& record = *timed->buffData;
    // The three gain sections keep their headings even when they are empty, as they are for this
    // record.
    EXPECT_EQ(timed->attributesInfo,
              formatText("BaseAttributes:\n{0}\nBaseAttributesGain:\n\n"
                         "SkillAttributes:\n{1}\nSkillAttributesGain:\n\n"
                         "BuffAttributes:\n{2}\nBuffAttributesGain:\n\n",
                         record.baseAttributes()->ToString(), record.skillAttributes()->ToString(),
                         record.attributes()->ToString()));
}

TEST_F(DebuggedAffects, ADamageLabelKeepsTheAccountsOfBothRecords) {
    const Ref<SceneObject> object = SceneObject::create("label");
    const auto label = object->addComponent<DamagNode>();
    // The label is put together by hand on a bare object, so its model and text have to be
    // assigned before it is used.
    label->model = object;
    label->lbl = object->addComponent<WorldLabel>();
    label->setDamageText({.damageInfo = "asked"}, {.takeDamageInfo = "taken"});
    // The Chinese headings introduce the account of the damage dealt and then of the damage taken;
    // those further down do so for healing. The second call replaces the first text and does not
    // add to it.
    EXPECT_EQ(label->damageInfo, "造成伤害信息:\nasked\n\n接受伤害信息:\ntaken");
    label->playHealEnemyEffect({.healInfo = "asked"}, {.takeHealInfo = "taken"});
    EXPECT_EQ(label->damageInfo, "造成治疗信息:\nasked\n\n接受治疗信息:\ntaken");
}

} // namespace
} // namespace zel::test
