/*
 * Checks how buffs are added, stacked, timed and undone on an enemy, and in one case on the
 * defenders' wall. A test writes a buff row into the tables, fetches the caster's record of it,
 * puts it on the target and steps the engine. It then compares the buff objects, the speed and the
 * debuff state with what should be left. Most cases turn on order: a second cast before the first
 * has run out, a caster or target that goes away, or an object reused from the pool.
 */
#include "zel/battle/affects/buffs/affect_buff.h"
#include "zel/battle/core/effects/buff_data.h"
#include "zel/config/aot_battle_config_util.h"
#include "zel/config/rows.h"

#include "enemy_fixture.h"
#include "support/affect_templates.h"

namespace zel::test {
namespace {

using cfg::battle::StatusType;

class EnemyBuffsTest : public EnemyFixture {
protected:
    EnemyBuffsTest() {
        // The slowing buffs name this row in attrModifier, and it takes a fixed 10 off any
        // monster's speed of 100.
        tables.gain("id: 1, skillGainTarget: [{type: Monster, idType: All}], "
                    "baseAttrGain: [{attr: MoveSpeed, type: Fixed, value: -10}]");
        // Every status gets a template for its effect, as any of them may be asked for and a
        // logged error would fail the test at TearDown.
        for (const StatusType status : enumValues<StatusType>()) {
            addEffectTemplate(AffectBuff::GetFrontEffectPrefabPath(status, heroNode()));
        }
    }

    /// Adds a row, and gives the hero's record of it.
    Ref<BuffData> makeBuff(std::string_view keys) {
        // The id goes up before its use, so each row has its own and lastBuffOf() finds the newest
        // one.
        tables.buff(formatText("id: {0}, {1}", ++m_lastBuffId, keys));
        return lastBuffOf(*hero());
    }

    // Gives another caster's record of the same row, which is how two casters come to share one
    // buff id. It has to be called before the next makeBuff().
    Ref<BuffData> lastBuffOf(AttributerData& caster) const {
        return caster.getBuffData(nullptr, *AotBattleConfigUtil::getBuffConfig(m_lastBuffId), {});
    }

    /// Takes 10 off the speed.
    Ref<BuffData> makeSlow(std::string_view overrideType, std::string_view durationType) {
        // The inner braces are doubled because the text goes through formatText. Duration is in
        // milliseconds, so a timed slow lasts 1 second.
        return makeBuff(
            formatText("type: Debuff, buffOverrideType: {0}, durationType: {1}, attrModifier: [1], "
                       "attr: {{Duration: 1000, MaxStacks: 5}}",
                       overrideType, durationType));
    }

    // The objects in the scene and the entries in the list must agree at every count, so an object
    // left behind by a removed entry is caught here.
    [[nodiscard]] int buffCount() const {
        EXPECT_EQ(enemy->buffList->childCount(), countOf(enemy->buffs().entries()));
        return enemy->buffList->childCount();
    }

    [[nodiscard]] int speed() const { return enemy->attributes()->getMoveSpeed(); }

    // Placed by its initialiser, which runs after the base constructor has added the basic rows
    // but before the body of this class's constructor.
    const Life<EnemyNode> enemy = placeEnemy({0.0F, 0.0F});

private:
    int m_lastBuffId = 3'000'000;
};

TEST_F(EnemyBuffsTest, ASecondCastStacksRefreshesOrRunsBesideTheFirst) {
    struct Case {
        std::string_view overrideType;
        int objects;
        int stacks;
    };
    for (const Case& each : {Case{"Stacking", 1, 2}, {"Overriding", 1, 1}, {"Independent", 2, 1}}) {
        SCOPED_TRACE(each.overrideType);
        const Ref<BuffData> slow = makeSlow(each.overrideType, "Time");
        enemy->addBuff(slow, heroNode());
        engine.stepSeconds(0.5F);
        enemy->addBuff(slow, heroNode());
        ASSERT_EQ(buffCount(), each.objects);
        const AffectBuff& newest = *enemy->buffs().entries().back().buff;
        EXPECT_EQ(slow->getStacking(newest.indexId), each.stacks);
        EXPECT_EQ(newest.name(), formatText("Buff_{0}_{1}", slow->buffId(), newest.indexId));
        // Each further object sits 20 higher than the one before, so the second independent buff
        // is at 20 and a lone one at 0.
        EXPECT_EQ(newest.transform().localPosition().y, 20.0F * toFloat(each.objects - 1));

        // Now at 1.25 seconds. The first of the independent buffs ended at 1.0, while a stacked or
        // overridden one was renewed at 0.5 and lasts until 1.5. By 1.75 nothing may be left.
        engine.stepSeconds(0.75F);
        EXPECT_EQ(buffCount(), 1);
        EXPECT_LT(speed(), 100);
        engine.stepSeconds(0.5F);
        EXPECT_EQ(buffCount(), 0);
        EXPECT_EQ(speed(), 100);
        EXPECT_FALSE(enemy->enemyData()->hasDebuff());
    }
}

TEST_F(EnemyBuffsTest, ImmunitiesAndFullResistanceRefuseABuff) {
    const auto burn = makeBuff("type: Debuff, buffOverrideType: Independent, durationType: Time, "
                               "attr: {Duration: 2000, StutasType: 3}");
    hero()->attributes()->Item(AttributeType::DebuffTimeRate).SetBase(5000);
    // These read as 0.39999998 and 0.59999996, which fall short of 1 unless taken whole.
    setAttribute(enemy, AttributeType::DebuffResistance, 4000);
    setAttribute(enemy, AttributeType::BurnResistance, 6000);
    enemy->addBuff(burn, heroNode());
    // Without a source, the buff finds out for itself and ends as it starts.
    enemy->addBuff(burn, nullptr);
    enemy->addBuff(makeSlow("None", "Time"), heroNode());
    EXPECT_EQ(buffCount(), 0);
    EXPECT_FALSE(enemy->enemyData()->hasDebuff());

    addMonster(2, "monsterType: Normal, statusImmunity: [Burn]");
    // This one has no resistance set, so the refusal can come only from the immunity in its style
    // row.
    const Life<EnemyNode> fireproof = placeEnemy({0.0F, 0.0F}, 2);
    fireproof->addBuff(burn, heroNode());
    EXPECT_EQ(fireproof->buffList->childCount(), 0);

    setAttribute(enemy, AttributeType::BurnResistance, 2000);
    enemy->addBuff(burn, heroNode());
    ASSERT_EQ(buffCount(), 1);
    // The caster's rate of 5000 lengthens 2 seconds by half to 3, and resistances of 0.4 and 0.2
    // leave 0.4 of that: 1.2 seconds.
    EXPECT_EQ(enemy->buffs().entries().back().buff->duration, 1.2F);
}

TEST_F(EnemyBuffsTest, AnAuraLastsUntilItsLastSourceLeaves) {
    const Ref<sample::WeaponRecord> weapon = addWeapon({});
    for (const std::string_view overrideType : {"Overriding", "Independent", "Stacking"}) {
        for (const bool hasTwoCasters : {false, true}) {
            SCOPED_TRACE(formatText("{0} {1}", overrideType, hasTwoCasters));
            const Ref<BuffData> first = makeSlow(overrideType, "Infinite");
            // The second source is either the same record again or the weapon's record of the same
            // row. Removing source 1 must leave the slow in place in both cases.
            const Ref<BuffData> second = hasTwoCasters ? lastBuffOf(*weapon) : first;
            enemy->addAuraBuff(1, first, heroNode());
            enemy->addAuraBuff(2, second, heroNode());
            enemy->removeAuraBuff(1, first);
            EXPECT_LT(speed(), 100);
            enemy->removeAuraBuff(2, second);
            EXPECT_EQ(buffCount(), 0);
            EXPECT_EQ(speed(), 100);
            EXPECT_FALSE(enemy->enemyData()->hasDebuff());
        }
    }
}

TEST_F(EnemyBuffsTest, BuffsAreUndoneAfterTheirCasterHasGone) {
    const Ref<BuffData> aura = makeSlow("Overriding", "Infinite");
    // Kept aside because the record goes with its caster, as the check below confirms. The aura
    // can then be removed only by its id.
    const int auraId = aura->buffId();
    enemy->addAuraBuff(1, aura, heroNode());
    enemy->addBuff(makeSlow("Overriding", "Time"), heroNode());
    setHero({});
    ASSERT_FALSE(aura);
    enemy->removeAuraBuff(1, auraId);
    // The timed slow outlives its caster and has to run out by itself and give the speed back.
    EXPECT_EQ(buffCount(), 1);
    engine.stepSeconds(1.25F);
    EXPECT_EQ(buffCount(), 0);
    EXPECT_EQ(speed(), 100);
}

TEST_F(EnemyBuffsTest, ABuffThatKillsAsItStartsIsPooledOnceAndNeverCounted) {
    const auto execution = makeBuff(
        "type: Debuff, buffOverrideType: Independent, durationType: Instant, "
        "target: Target, damageSource: {type: Self, attr: Attack}, attr: {Damage: 1000000}");
    enemy->addBuff(execution, heroNode());
    EXPECT_TRUE(enemy->isDead());
    EXPECT_EQ(buffCount(), 0);
    EXPECT_FALSE(enemy->enemyData()->hasDebuff());

    // Its object now serves another buff, which the old routine must not end.
    const Life<EnemyNode> other = placeEnemy({0.0F, 0.0F});
    // Had the object gone into the pool twice, both of these buffs would be handed the same one
    // and the count would be 1. The second of waiting gives a leftover routine time to end them.
    other->addBuff(makeSlow("Independent", "Infinite"), heroNode());
    other->addBuff(makeSlow("Independent", "Infinite"), heroNode());
    engine.stepSeconds(1.0F);
    EXPECT_EQ(other->buffList->childCount(), 2);
}

TEST_F(EnemyBuffsTest, AStunThatWasShakenOffIsNotCountedOutAgain) {
    const auto stun = makeBuff("type: Debuff, buffOverrideType: Independent, durationType: Time, "
                               "attr: {Duration: 1000, StutasType: 11}");
    const auto immunity =
        makeBuff("type: Buff, buffOverrideType: Independent, durationType: Infinite, "
                 "attr: {StutasType: 15}");
    enemy->addBuff(stun, heroNode());
    enemy->addBuff(immunity, heroNode());
    engine.stepSeconds(0.5F);
    // The immunity has already thrown off the first stun, and now it must refuse this one.
    enemy->addBuff(stun, heroNode());
    EXPECT_NE(stateOf(enemy), EnemyState::Ctrled);

    enemy->removeBuff(immunity, false);
    enemy->addBuff(stun, heroNode());
    // The last stun began at 0.5 and lasts until 1.5. The first would have ended at 1.0, so at
    // 1.25 a late end of it would wrongly have released the enemy.
    engine.stepSeconds(0.75F);
    EXPECT_EQ(buffCount(), 1);
    EXPECT_EQ(stateOf(enemy), EnemyState::Ctrled);
}

TEST_F(EnemyBuffsTest, ABuffWhoseStartEventTakesItsCasterOrItsTargetAwayNeverRuns) {
    tables.event("id: 1, skillEventType: AffectStart");
    Action<> atStart = [&] { setHero({}); };
    // The handler calls through a reference to atStart, so assigning a new action below changes
    // what the next start event does.
    skillLogic.onTrigger.add([&](const sample::Trigger&) { atStart(); });
    constexpr std::string_view kScatter =
        "buffOverrideType: Independent, spLogic: 1, skillEvent: [1], attr: {Interval: 500}";
    enemy->addBuff(makeBuff(kScatter), heroNode());
    EXPECT_EQ(buffCount(), 0);

    atStart = [&] { enemy->remove(); };
    // Taken before the buff is added, because the start event removes the enemy and the list could
    // not be reached through it afterwards.
    const Ref<Transform> buffList = enemy->buffList;
    enemy->addBuff(makeBuff(kScatter), heroNode());
    EXPECT_EQ(buffList->childCount(), 0);
}

TEST_F(EnemyBuffsTest, ADefenderCarriesBuffsToo) {
    const auto shelter = makeBuff("type: Buff, buffOverrideType: Overriding, durationType: Time, "
                                  "attr: {Duration: 1000, StutasType: 1}");
    wallNode()->addBuff(shelter, heroNode());
    // The second cast overrides the first, so a single expiry has to lift the immunity. If the two
    // were counted separately, the hit after 1.25 seconds could still be refused.
    wallNode()->addBuff(shelter, heroNode());
    EXPECT_TRUE(wallNode()->takeDamage(enemy, {.damageValue = 5}).isImmune);
    engine.stepSeconds(1.25F);
    EXPECT_EQ(wallNode()->takeDamage(enemy, {.damageValue = 5}).realDamageValue, 5);
    EXPECT_EQ(wallNode()->buffList->childCount(), 0);
}

} // namespace
} // namespace zel::test
