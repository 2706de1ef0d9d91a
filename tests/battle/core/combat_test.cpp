/*
 * Exercises a hit from both ends, and the spawning of the enemies that receive it. An effect's
 * getDamage turns the owner's attributes and the effect row into a request, and the target's
 * takeDamage applies its own increases, dodge, block and immunity before touching health. Rates in
 * the rows are ten-thousandths, so 2500 means 0.25. Tests add rows first, then create records from
 * them, and script the random draws just before the calls that consume them, since draws are taken
 * in order. The later tests cover group plans, lanes, scaling and death calls.
 */
#include "zel/battle/core/damage/damage_data.h"
#include "zel/battle/core/damage/heal_data.h"
#include "zel/battle/core/enemies/group_data.h"
#include "zel/config/rows/monster_attr_ratio.h"
#include "zel/platform/engine/random.h"
#include "zel/platform/storage/settings_store.h"

#include "records_fixture.h"

#include <algorithm>

namespace zel::test {
namespace {

using namespace cfg::battle;
using enum AttributeType;
using Bases = std::vector<std::pair<AttributeType, int>>;

// Ends in a comma and a space so that further fields of the row can follow directly.
constexpr std::string_view kFromAttack = "damageSource: {type: Self, attr: Attack}, ";

// Builds effects, plain hits and buffs on demand. Skills and buffs made here share one id counter,
// so rows do not collide, and tests that name an id outright rely on the order of the calls.
class DamageTest : public RecordsTest {
protected:
    using RecordsTest::RecordsTest;

    /// The effect of a new skill of branch 2.
    Ref<AffectBaseData> effectOf(AttributerData& owner, AffectType kind, std::string_view row,
                                 int damageAdd = 0) {
        // The leading digit of the id is the kind, which also indexes the table names below: kind
        // 2 with skill 1 gives 2000001. Index 0 is an unused slot, and a kind past the end throws
        // from at().
        const int effectId = static_cast<int>(kind) * 1'000'000 + ++m_lastSkillId;
        constexpr std::array kFiles{"", "battle_tbskillaffect", "battle_tbskillprojectileaffect",
                                    "battle_tbbuff", "battle_tbskillcall"};
        // The effect row and the skill row pointing to it are both added before the skill is
        // created. Doubled braces print as single ones, and damageAdd belongs to the skill, not to
        // the effect.
        tables.add(kFiles.at(static_cast<int>(kind)), formatText("id: {0}, {1}", effectId, row))
            .skill(formatText("id: {0}, branch: 2, affectGroup: {1}, attr: {{DamageAdd: {2}}}",
                              m_lastSkillId, effectId, damageAdd));
        return skillOf(owner, m_lastSkillId)->affectData();
    }

    /// An effect that starts from the `Attack` of a new science weapon, which is 100.
    Ref<AffectBaseData> weaponEffect(AffectType kind, std::string_view attributes,
                                     Bases weapon = {}, int damageAdd = 0) {
        // Each call adds a new weapon, so attributes given for one case do not leak into the next.
        return effectOf(
            *battle.addWeapon({.attributes = std::move(weapon), .weaponType = WeaponType::Science}),
            kind, formatText("{0}attr: {{{1}}}", kFromAttack, attributes), damageAdd);
    }

    // A request made by hand, bypassing getDamage: no attacker increases enter it, and with
    // criticals off it takes no critical draw.
    DamageData hit(int damage) {
        return {.attributerData = battle.hero(), .damageValue = damage, .canCrit = false};
    }

    // Takes the next id of the shared counter, so in a test that has made no skills the first buff
    // is 1 and the second is 2.
    void give(AttributerData& unit, std::string_view buff) {
        tables.buff(formatText("id: {0}, {1}", ++m_lastSkillId, buff));
        unit.addBuff(*buffOf(*battle.hero(), m_lastSkillId), 1);
    }

private:
    int m_lastSkillId = 0;
};

TEST_F(DamageTest, AWeaponKillsInTheHandComputedNumberOfHits) {
    // A normal hit is 100 * 1.25 = 125. A critical is 125 * 1.5 = 187.5, rounded up to 188.
    const auto bullet =
        weaponEffect(AffectType::Bullet, "Damage: 10000",
                     {{OutDamage, 2500}, {CriticalRate, 2500}, {CriticalDamage, 15000}});
    // A dodge rate of 0.25 leaves a hit rate of 0.75, and BlockDamage 1 absorbs a single hit. The
    // 500 health then lasts for 125 + 188 + 125 = 438, leaving 62 for the last blow.
    const auto enemy = spawn("attr: {DodgeRate: 2500, BlockDamage: 1}", 500);
    const auto drawsBefore = Random::drawCount();
    // A draw equal to the hit rate hits, and one equal to the critical rate is no critical.
    Random::script({0.9F, 0.1F, 0.75F, 0.25F, 0.0F, 0.1F, 0.5F, 0.9F, 0.5F, 0.9F});

    Texts outcomes;
    // The bound of ten keeps the test finite should the enemy not die.
    for (bool isDead = false; !isDead && outcomes.size() < 10;) {
        const TakeDamageData taken = enemy->takeDamage(bullet->getDamage(*enemy, {.hitCount = 1}));
        outcomes.push_back(formatText("{0}{1}/{2}{3}", taken.takeDamageInfo, taken.realDamageValue,
                                      taken.showDamageValue, taken.isCrit ? "!" : ""));
        isDead = taken.isKill;
    }
    // The dodge and the block take one draw apiece because they end the hit before the critical
    // roll. The other four take two, which makes the ten draws. The last entry shows 125 although
    // only 62 health was left to take.
    EXPECT_EQ(outcomes, (Texts{"闪避0/0", "格挡0/0", "125/125", "188/188!", "125/125", "62/125"}));
    EXPECT_EQ(Random::drawCount() - drawsBefore, 10U);
    EXPECT_EQ(takeErrors(), Texts{});
}

TEST_F(DamageTest, TheAttackersIncreasesCountWhenTheirConditionsHold) {
    const auto enemy = spawn();
    // The enemy stands at half of its 1000 health, 300 in front of the defence line, and the hero
    // has a quarter of his health. The thresholds below sit exactly on these values or one step
    // beside them.
    enemy->attributes()->Item(HealthPoint).SetBase(500);
    enemy->position({0.0F, 0.0F, battle.field.getDefencerY() + 300.0F});
    battle.hero()->attributes()->Item(HealthPoint).SetBase(250);

    // Wrong weapon types, elements and monster classes are mixed in to show that they add nothing:
    // 0.5 counts and 0.25 does not. A threshold equal to the current value passes for the upper
    // conditions and for MonsterLowerHealth, while an upper wave of 0 switches its increase off.
    // An increase of -3 would make the factor negative, and the damage stops at 0. The 121 comes
    // from rounding 120 and a tiny excess up.
    const std::vector<std::pair<Bases, int>> cases{
        {{{OutScienceDamage, 5000}, {OutMagicDamage, 2500}}, 150},
        {{{OutIceDamage, 5000}, {OutFireDamage, 2500}, {OutPhysicalDamage, 2500}}, 150},
        {{{AgainstNormalMonsterDamage, 5000}, {AgainstEliteBossDamage, 2500}}, 150},
        {{{MonsterUpperWave, 1}, {MonsterUpperWaveDamageIncrease, 5000}}, 150},
        {{{MonsterUpperWave, 2}, {MonsterUpperWaveDamageIncrease, 5000}}, 100},
        {{{MonsterUpperWave, 0}, {MonsterUpperWaveDamageIncrease, 5000}}, 100},
        {{{MonsterLowerWave, 2}, {MonsterLowerWaveDamageIncrease, 5000}}, 150},
        {{{MonsterUpperHealth, 5000}, {MonsterUpperHealthDamageIncrease, 5000}}, 150},
        {{{MonsterUpperHealth, 5001}, {MonsterUpperHealthDamageIncrease, 5000}}, 100},
        {{{MonsterLowerHealth, 5000}, {MonsterLowerHealthDamageIncrease, 5000}}, 150},
        {{{MonsterLowerHealth, 4999}, {MonsterLowerHealthDamageIncrease, 5000}}, 100},
        {{{DefenseUpperHealth, 2500}, {DefenseUpperHealthDamageIncrease, 5000}}, 150},
        {{{DefenseUpperHealth, 2501}, {DefenseUpperHealthDamageIncrease, 5000}}, 100},
        {{{DefenseLowerHealth, 2501}, {DefenseLowerHealthDamageIncrease, 5000}}, 150},
        {{{MonsterUpperDistance, 300}, {MonsterUpperDistanceDamageIncrease, 5000}}, 150},
        {{{MonsterUpperDistance, 301}, {MonsterUpperDistanceDamageIncrease, 5000}}, 100},
        {{{MonsterLowerDistance, 301}, {MonsterLowerDistanceDamageIncrease, 5000}}, 150},
        {{{OutDamage, 2000}}, 121}, // 1.2 is a little more in single precision.
        {{{OutDamage, -30000}}, 0},
    };
    for (const auto& [bases, expected] : cases) {
        // The row carries element 2, for which the ice increase counts.
        const auto area = weaponEffect(AffectType::Affect, "Damage: 10000, Element: 2", bases);
        EXPECT_EQ(area->getDamage(*enemy, {}).damageValue, expected)
            << toText(bases[0].first) << " " << bases[0].second;
    }
    EXPECT_EQ(takeErrors(), Texts{});
}

TEST_F(DamageTest, CoefficientsLimitsAndDecays) {
    struct Case {
        AffectType kind;
        const char* attributes;
        DamageExtraData extra;
        int damage;
        bool canCrit;
    };
    // A decay is subtracted once however high its counter is, and the decays add up. Three hits
    // leave 1 - 0.5, so 150 of 300. Split level 2 with one rebound leaves 1 - 0.25 - 0.5 = 0.25,
    // so 75. With a second hit as well the sum is 1.25, and the result is held at 0.
    constexpr auto kDecays =
        "Damage: 20000, ThroughDecay: 5000, SplitDecay: 2500, EdgeReboundDecay: 5000";
    const auto enemy = spawn();
    // The skill adds half of the configured coefficient.
    for (const Case& test : std::vector<Case>{
             {AffectType::Affect, "Damage: 20000", {}, 300, true},
             {AffectType::Affect, "Damage: -10000", {}, 0, true},
             {AffectType::Affect, "Damage: 20000, DamageLimit: 12345", {}, 123, false},
             {AffectType::Affect, "Damage: 20000, DamageLimit: -1", {}, 300, false},
             {AffectType::Bullet, kDecays, {.hitCount = 1}, 300, true},
             {AffectType::Bullet, kDecays, {.hitCount = 3}, 150, true},
             {AffectType::Bullet, kDecays, {.splitLevel = 2, .edgeReboundCount = 1}, 75, true},
             {AffectType::Bullet,
              kDecays,
              {.hitCount = 2, .splitLevel = 1, .edgeReboundCount = 1},
              0,
              true},
         }) {
        // The skill's 0.5 multiplies the coefficient instead of being added to it: 2 * 1.5 * 100 =
        // 300, not 250. A limit of 1.2345 times Attack caps this at 123. A limit of -1 caps
        // nothing, yet like the positive one it turns criticals off.
        const DamageData request =
            weaponEffect(test.kind, test.attributes, {}, 5000)->getDamage(*enemy, test.extra);
        EXPECT_EQ(request.damageValue, test.damage) << test.attributes;
        EXPECT_EQ(request.canCrit, test.canCrit) << test.attributes;
        EXPECT_EQ(request.weaponType, WeaponType::Science);
        EXPECT_EQ(request.knockbackAngle, 0.0F);
    }
}

// Each result is one above the decimal one, which the other groupings of the same terms give.
TEST_F(DamageTest, SumsAndProductsKeepTheirGrouping) {
    // These increases belong to the target and do not show in the requests below. They first count
    // in takeDamage at the end.
    const auto enemy = spawn("attr: {InDamage: 5900, InMagicDamage: 6100, InFireDamage: 7300}");
    const auto asked = [&](const Ref<AffectBaseData>& effect, DamageExtraData extra = {}) {
        return effect->getDamage(*enemy, extra).damageValue;
    };

    // The attacker's increases form one sum: 1 + 0.12 + 0.55 + 0.79 + 0.07 = 2.53, in decimal 253.
    EXPECT_EQ(asked(weaponEffect(AffectType::Affect, "Damage: 10000, Element: 1",
                                 {{OutDamage, 1200},
                                  {OutScienceDamage, 5500},
                                  {OutFireDamage, 7900},
                                  {AgainstNormalMonsterDamage, 700}})),
              254);
    // Here the terms multiply: 1.25 for the row, 1.92 for the skill and 1.25 for the weapon give
    // 3, in decimal 300.
    EXPECT_EQ(asked(weaponEffect(AffectType::Affect, "Damage: 12500", {{OutDamage, 2500}}, 9200)),
              301);

    const auto bullet =
        weaponEffect(AffectType::Bullet,
                     "Damage: 10000, ThroughDecay: 2900, SplitDecay: 1400, EdgeReboundDecay: 700");
    // The three decays leave 1 - 0.29 - 0.14 - 0.07 = 0.5, in decimal 50.
    EXPECT_EQ(asked(bullet, {.hitCount = 2, .splitLevel = 1, .edgeReboundCount = 1}), 51);

    tables.buff(formatText("id: 90, buffOverrideType: Stacking, {0}attr: {{Damage: 10000, "
                           "Overlay: 2000, MaxStacks: 3}}",
                           kFromAttack));
    const auto buff = buffOf(*battle.addWeapon({.attributes = {{OutDamage, 2000}}}), 90);
    // The first stack is the plain hit and the two further ones add 0.2 each, so 1.4 * 1.2 = 1.68,
    // in decimal 168.
    for (int stack = 0; stack < 3; ++stack) {
        buff->addStacking(7);
    }
    EXPECT_EQ(asked(buff, {.indexId = 7}), 169);

    enemy->attributes()->Item(InPercentageDamage).SetBase(4100);
    give(*enemy, "type: Debuff, attr: {StutasType: 3}");
    DamageData damage = hit(100);
    damage.weaponType = WeaponType::Magic;
    damage.elementType = ElementalType::Fire;
    damage.damageSource = DamageSourceType::MaxHealthPoint;
    // Written as a single-precision product, because a decimal literal such as 0.12F might round
    // differently and shift the sum.
    damage.debuffDamageIncrease = 0.0001F * 1200.0F;
    damage.damageStatus = StatusType::Burn;
    damage.damageStatusIncrease = 0.0001F * 5600.0F;
    // The target's terms are added as well: 1 + 0.59 + 0.61 + 0.73 + 0.41 + 0.12 + 0.56 = 4.02, in
    // decimal 402. The debuff given above is what makes the last two count.
    EXPECT_EQ(enemy->takeDamage(damage).finalDamageValue, 403);
}

TEST_F(DamageTest, TheBaseValueComesFromTheConfiguredUnit) {
    const auto enemy = spawn();
    // An increase of 1 doubles whatever it applies to, so each expected value below shows whether
    // it was applied.
    battle.setHero({.attributes = {{Attack, 40}, {OutDamage, 10000}}});
    const auto damageOf = [&](AttributerData& owner, std::string_view row) {
        return effectOf(owner, AffectType::Affect, row)->getDamage(*enemy, {});
    };
    // The wall strikes with the hero's Attack but without his increase, which would have made it
    // 80.
    EXPECT_EQ(
        damageOf(*battle.wall(), formatText("{0}attr: {{Damage: 10000}}", kFromAttack)).damageValue,
        40);

    // A defender's share of an enemy's health takes no increases and is never critical.
    constexpr auto kQuarter =
        "damageSource: {type: Target, attr: MaxHealthPoint}, attr: {Damage: 2500}";
    const DamageData share = damageOf(*battle.hero(), kQuarter);
    // A quarter of 1000 stays 250 for the hero, while the enemy below has the same increase and
    // reaches 500.
    EXPECT_EQ(share.damageValue, 250);
    EXPECT_FALSE(share.canCrit);
    EXPECT_EQ(damageOf(*spawn("attr: {OutDamage: 10000}"), kQuarter).damageValue, 500);
    // The limit is measured in the owner's Attack even though the base is health: 2 * 40 = 80 cuts
    // the 250.
    EXPECT_EQ(damageOf(*battle.hero(), "damageSource: {type: Target, attr: HealthPoint}, attr: "
                                       "{Damage: 2500, DamageLimit: 20000}")
                  .damageValue,
              80);
}

TEST_F(DamageTest, ASuperCriticalIsRolledOnlyForTheWeaponsBranchAgainstNormalEnemies) {
    const auto effectFor = [&](int branch) {
        return weaponEffect(AffectType::Bullet, "Damage: 10000",
                            {{SuperCriticalBranch, branch},
                             {SuperCriticalRate, 5000},
                             {SuperCriticalMultiplier, 7}});
    };
    const auto bullet = effectFor(2);
    const auto enemy = spawn();
    const auto elite = spawn("monsterType: Elite");
    const auto drawsBefore = Random::drawCount();
    // An elite, the wall and a weapon set to another branch are turned away before the roll, so
    // the draw count stays put. A stray draw here would shift later scripted values.
    EXPECT_EQ(bullet->getDamage(*elite, {}).damageValue, 100);
    EXPECT_EQ(bullet->getDamage(*battle.wall(), {}).damageValue, 100);
    EXPECT_EQ(effectFor(3)->getDamage(*enemy, {}).damageValue, 100);
    EXPECT_EQ(Random::drawCount(), drawsBefore);

    // The roll happens in getDamage. A draw of 0.5 equals the rate and fails, while 0.4 passes and
    // multiplies the 100 by 7.
    Random::script({0.5F, 0.4F});
    EXPECT_EQ(bullet->getDamage(*enemy, {}).damageValue, 100);
    const DamageData request = bullet->getDamage(*enemy, {});
    EXPECT_EQ(request.damageValue, 700);
    // A super critical excludes an ordinary critical, so the two multipliers do not combine. The
    // flag travels in the request and comes back from takeDamage.
    EXPECT_FALSE(request.canCrit);
    EXPECT_TRUE(enemy->takeDamage(request).isSuperCrit);
}

TEST_F(DamageTest, ABuffWithoutASkillTicksByItsStacksAndHeals) {
    tables.buff(formatText("id: 90, buffOverrideType: Stacking, {0}attr: {{Damage: 10000, Overlay: "
                           "5000, MaxStacks: 3, Heal: 1250}}",
                           kFromAttack));
    const auto buff = buffOf(*battle.hero(), 90);
    const auto enemy = spawn();
    std::vector<int> ticks;
    // Four stacks are added although three is the maximum, so the last tick repeats 200. The ticks
    // follow 100 * (1 + 0.5 * (stacks - 1)).
    for (int stack = 0; stack < 4; ++stack) {
        buff->addStacking(7);
        ticks.push_back(buff->getDamage(*enemy, {.indexId = 7}).damageValue);
    }
    EXPECT_EQ(ticks, (std::vector{100, 150, 200, 200}));
    // Stacks are kept by index id. Index 8 has none and is treated as a single stack for damage,
    // while reducing it returns the marker -100.
    EXPECT_EQ(buff->getDamage(*enemy, {.indexId = 8}).damageValue, 100);
    EXPECT_EQ(buff->reduceStacking(7), 2);
    EXPECT_EQ(buff->reduceStacking(8), -100);
    // The heal is 100 * 0.125 = 12.5, rounded up.
    EXPECT_EQ(buff->getHeal(*enemy, {}).healValue, 13);
}

TEST_F(DamageTest, ASummonNeitherHurtsNorHeals) {
    const auto call = effectOf(*battle.addWeapon({.attributes = {{CriticalRate, 5000}}}),
                               AffectType::Call, "range: 5");
    // The request is still filled in from the weapon, as its critical rate shows, but it carries
    // no damage and may not be critical.
    const DamageData request = call->getDamage(*battle.wall(), {});
    EXPECT_EQ(request.damageValue, 0);
    EXPECT_EQ(request.critRate, 0.5F);
    EXPECT_FALSE(request.canCrit);
    EXPECT_EQ(call->getHeal(*battle.wall(), {}).healValue, 0);
    // Only the heal logs an error, whose text asks for an implementation in the subclass.
    EXPECT_EQ(takeErrors(), Texts{"AffectBaseData getHeal 请在子类中实现"});
}

TEST_F(DamageTest, ARecordThatCannotBeHitOrHealedSaysSoAndTakesNothing) {
    // Overrides neither takeDamage nor takeHeal, so the calls land in the base versions, which log
    // that they should not be reached and return zeros.
    class Bystander final : public AttributerData {};
    Bystander bystander;
    const TakeDamageData taken = bystander.takeDamage(hit(50));
    const TakeHealData healed = bystander.takeHeal({.healValue = 120});
    EXPECT_EQ(std::tuple(taken.finalDamageValue, taken.realDamageValue, taken.showDamageValue,
                         taken.isKill || taken.isDodge || taken.isBlock || taken.isImmune),
              std::tuple(0, 0, 0, false));
    EXPECT_EQ(std::tuple(healed.finalHealValue, healed.realHealValue, healed.showHealValue),
              std::tuple(0, 0, 0));
    EXPECT_EQ(takeErrors(), (Texts{"不该调用到这里", "不该调用到这里"}));
    EXPECT_EQ(HealData{.healValue = 120}.ToString(), "HealData: healValue=120");
}

TEST_F(DamageTest, AnEnemyDodgesBeforeItIsImmuneAndBlocksBeforeItIsExecuted) {
    const auto enemy = spawn("attr: {DodgeRate: 5000, BlockDamage: 1}", 4321);
    DamageData execution = hit(1);
    // An execution ignores the size of the hit, here 1, but still has to pass dodge, immunity and
    // block.
    execution.isDeathKill = true;
    // This buff gets id 1 and the next one id 2. The removals below depend on that order.
    give(*enemy, "attr: {StutasType: 16}");
    give(*enemy, "attr: {StutasType: 1}");
    // A draw of 0.9 exceeds the hit rate of 0.5 and dodges. The zeros let the following hits
    // through to the later checks.
    Random::script({0.9F, 0.0F, 0.0F, 0.0F, 0.0F});

    EXPECT_TRUE(enemy->takeDamage(execution).isDodge);
    // With both statuses present, status 1 answers first. Status 16 shows once buff 2 is gone.
    EXPECT_EQ(enemy->takeDamage(execution).takeDamageInfo, "无敌");
    enemy->removeBuff(buffOf(*battle.hero(), 2));
    EXPECT_EQ(enemy->takeDamage(execution).takeDamageInfo, "免伤");
    enemy->removeBuff(buffOf(*battle.hero(), 1));
    EXPECT_TRUE(enemy->takeDamage(execution).isBlock);

    const TakeDamageData taken = enemy->takeDamage(execution);
    // The health really taken is 4321, but the number shown is nines of the same length. It stops
    // at nine digits, since ten nines would not fit in an int.
    EXPECT_EQ(taken.realDamageValue, 4321);
    EXPECT_EQ(taken.showDamageValue, 9999);
    EXPECT_TRUE(taken.isKill && taken.isCrit && taken.isDeathKill);
    EXPECT_EQ(valueOf(*enemy, HealthPoint), 0);
    EXPECT_EQ(spawn("name: giant", 2'000'000'000)->takeDamage(execution).showDamageValue,
              999'999'999);
}

TEST_F(DamageTest, TheTargetsIncreasesAndStatusesShapeTheHit) {
    const auto enemy =
        spawn("attr: {InMagicDamage: 2500, InEnergyDamage: 5000, InFireDamage: 90000}", 100'000);
    // Counts only for damage based on maximum health, so it stays silent until damageSource
    // changes below.
    enemy->attributes()->Item(InPercentageDamage).SetBase(10000);
    // The request is made once and then altered field by field, so each step adds one increase to
    // the same hit. The health of 100,000 outlasts them together.
    DamageData damage =
        weaponEffect(AffectType::Affect,
                     "Damage: 10000, Element: 6, DamageStatus: 3, DamageStatusIncrease: 20000, "
                     "CriticalStatus: 3, CriticalStatusIncrease: 20000, "
                     "CriticalDamageStatus: 3, CriticalDamageStatusIncrease: 5000",
                     {{CriticalDamage, 15000}, {DebuffTargetDamageIncrease, 40000}})
            ->getDamage(*enemy, {});
    const auto dealt = [&] { return enemy->takeDamage(damage).finalDamageValue; };
    // The sums grow from 1 + 0.5 for energy, by 0.25 for magic, 1 for the health source and 4 for
    // the debuff. The large fire increase stays out because the element is 6.
    EXPECT_EQ(dealt(), 150);
    damage.weaponType = WeaponType::Magic;
    EXPECT_EQ(dealt(), 175);
    damage.damageSource = DamageSourceType::MaxHealthPoint;
    EXPECT_EQ(dealt(), 275);
    give(*enemy, "type: Debuff");
    EXPECT_EQ(dealt(), 675);
    give(*enemy, "attr: {StutasType: 3}");
    // Status 3 adds 2 to the factor, giving 875. It also lifts the critical rate to 2, so the roll
    // cannot fail, and the critical damage from 1.5 to 2. No scripted draw is needed.
    EXPECT_EQ(dealt(), 2 * 875);
}

TEST_F(DamageTest, HitsNeverHealAndHealsNeverHurt) {
    EXPECT_EQ(spawn("attr: {InDamage: 2000}")->takeDamage(hit(100)).finalDamageValue, 121);
    // A factor below zero is reported as immunity instead of as negative damage.
    EXPECT_TRUE(spawn("attr: {InDamage: -30000}")->takeDamage(hit(100)).isImmune);

    const auto enemy = spawn("attr: {InHealRate: 5000}");
    EXPECT_EQ(enemy->takeDamage(hit(-50)).finalDamageValue, 0);
    enemy->takeDamage(hit(100));
    // The enemy is at 900 and 41 * 1.5 = 61.5 rounds up to 62, reaching 962. The next heal is
    // worth 150 but finds only 38 missing.
    EXPECT_EQ(enemy->takeHeal({.healValue = 41}).realHealValue, 62);
    EXPECT_EQ(enemy->takeHeal({.healValue = 100}).ToString(),
              "TakeHealData: finalHealValue=150, realHealValue=38, showHealValue=150");

    enemy->attributes()->Item(InHealRate).SetBase(-30000);
    EXPECT_EQ(enemy->takeHeal({.healValue = 900}).finalHealValue, 0);
    EXPECT_EQ(valueOf(*enemy, HealthPoint), 1000);

    enemy->attributes()->Item(InHealRate).SetBase(0);
    // Health above the maximum is left as it is: the heal restores 0 and does not pull 1200 down
    // to 1000.
    enemy->attributes()->Item(HealthPoint).SetBase(1200);
    const TakeHealData overFull = enemy->takeHeal({.healValue = 50});
    EXPECT_EQ(overFull.finalHealValue, 50);
    EXPECT_EQ(overFull.realHealValue, 0);
    EXPECT_EQ(valueOf(*enemy, HealthPoint), 1200);

    // At zero health even the final heal is 0, so a heal cannot revive.
    const auto dead = spawn();
    dead->takeDamage(hit(1000));
    EXPECT_EQ(dead->takeHeal({.healValue = 10}).finalHealValue, 0);
}

class DamageTextTest : public DamageTest {
protected:
    // The host becomes an editor through the base constructor, before the engine is used. The
    // setting must be stored before battle settings are first read, as they are read once and
    // outside the editor not at all.
    DamageTextTest() : DamageTest([](Host& host) { host.isEditor = true; }) {
        SettingsStore::setInt("ShowDebugInfo", 1);
    }

    // Looks for the fragments independently, so neither their order nor the text between them is
    // checked.
    static void expectLines(const std::string& text, const Texts& lines) {
        for (const std::string& line : lines) {
            EXPECT_NE(text.find(line), std::string::npos) << line << " is not in\n" << text;
        }
    }
};

TEST_F(DamageTextTest, EveryPathExplainsItself) {
    const auto enemy = spawn();
    give(*enemy, "attr: {Element: 1, StutasType: 3}");
    // The expected 63 is 100 * 1.25 * 0.5 = 62.5 rounded up, well under the limit of 200. The
    // skill is number 2 because the buff before it took id 1.
    const DamageData shot =
        weaponEffect(AffectType::Bullet, "Damage: 10000, SplitDecay: 5000, DamageLimit: 20000",
                     {{OutScienceDamage, 2500}})
            ->getDamage(*enemy, {.splitLevel = 1});
    expectLines(shot.damageInfo,
                {"Attributer Weapon: 1,\nAttributer Gain: ,\nWeaponType: Science, ElementType: "
                 "None,\nSkill None: 2,\n",
                 "穿透衰减系数 0, 分裂衰减系数 0.5, 边缘反弹衰减系数 0,\n",
                 "WeaponTypeDamage:0.25 = TechDamage:0.25 + MagicDamage:0,\n",
                 "damageStatus None,\n", "DamageLimitValue:200 = Attack:100 * DamageLimit:2,\n",
                 "造成伤害值 DamageValue:63 = "});
    expectLines(
        enemy->takeDamage(shot).takeDamageInfo,
        {"当前元素及异常状态 元素：Fire, 异常状态：Burn, ,\n", "展示伤害 ShowDamageValue:63,\n"});

    tables.buff(formatText("id: 90, {0}attr: {{Damage: 10000, Heal: 5000}}", kFromAttack))
        .buff("id: 91, damageSource: {type: Target, attr: MaxHealthPoint}, attr: {Damage: 5000}");
    // No stacks were added, so the text reports one, and without a skill the buff id is printed
    // instead.
    const auto buff = buffOf(*battle.hero(), 90);
    expectLines(buff->getDamage(*enemy, {}).damageInfo,
                {"ElementType: None,\nAffect Buff: 90,\n", "层数 StackingLevel:1,\n"});
    expectLines(buff->getHeal(*enemy, {}).healInfo,
                {"治疗基准 HealBase:100,\n造成治疗值 HealValue:50 = "});
    expectLines(buffOf(*battle.hero(), 91)->getDamage(*enemy, {}).damageInfo,
                {"DamageBase Target|MaxHealthPoint|1000,\n", "PercentValue:500 = "});

    // The first draw, 0, wins against a rate of 0.0001. The second, 1, is left for the dodge at
    // the end, where it exceeds 1 - 0.25 = 0.75.
    Random::script({0.0F, 1.0F});
    expectLines(
        weaponEffect(
            AffectType::Affect, "Damage: 1",
            {{SuperCriticalBranch, 2}, {SuperCriticalRate, 1}, {SuperCriticalMultiplier, 3}})
            ->getDamage(*enemy, {})
            .damageInfo,
        {"SuperCriticalDamage:300 = Attack:100 * SuperCriticalMultiplier:3\n"});
    EXPECT_EQ(spawn("attr: {DodgeRate: 2500}")->takeDamage(shot).takeDamageInfo,
              "闪避 (命中率:1.0000, 闪避率:0.2500, 最终命中率:0.7500)");
}

// Supplies two usable styles and four monsters. Monster 102 has no attributes, 103 is a boss, and
// 104 points to a style that does not exist.
class SpawnTest : public RecordsTest {
protected:
    SpawnTest() {
        tables.style("id: 1")
            .style("id: 2, monsterType: Boss")
            .monster("id: 101, type: 1, attr: {MaxHealthPoint: 333, Attack: 10}")
            .monster("id: 102, type: 1")
            .monster("id: 103, type: 2")
            .monster("id: 104, type: 77");
    }

    // Group ids count up from 1 within a test, and groups start at time 10.
    Ref<GroupData> groupOf(std::string_view row) {
        tables.group(formatText("id: {0}, {1}", ++m_lastGroupId, row));
        return GroupData::Create(battle.looseGroup().waveData(),
                                 tables.set().TbMonsterGroup()[m_lastGroupId], 10.0F);
    }

private:
    int m_lastGroupId = 0;
};

TEST_F(SpawnTest, AGroupInterleavesItsKindsAndSharesItsRewards) {
    // Both kinds begin at 10 and keep their own interval of 2000 milliseconds. The rewards are
    // split among four: 43 experience gives 10 with the remainder dropped, while gold keeps its
    // fraction, 0.5.
    const auto group =
        groupOf("monsterId: [[101, 3], [102, 1]], monsterTime: 2000, exp: 43, silver: 8, gold: 2");
    Texts plan;
    for (const EnemySpawnData& due : group->enemyDataList()) {
        const auto enemy = EnemyData::Create(due);
        plan.push_back(formatText("{0} at {1}: {2} {3} {4}", enemy->enemyId(), enemy->startTime,
                                  enemy->exp, enemy->coin, enemy->gold));
    }
    EXPECT_EQ(plan, (Texts{"101 at 10: 10 2 0.5", "102 at 10: 10 2 0.5", "101 at 12: 10 2 0.5",
                           "101 at 14: 10 2 0.5"}));
    // A count of zero gives an empty group, even with a reward that nobody can share.
    EXPECT_EQ(groupOf("monsterId: [[101, 0]], exp: 5")->enemyCount(), 0);
    EXPECT_EQ(groupOf("monsterId: [[101, 2]]")->ToString(),
              "groupId:3, startTime:10, isFinalGroup:False, enemyDataList:[\n"
              "            EnemySpawnData,\n            EnemySpawnData\n        ]");
}

TEST_F(SpawnTest, LanesRepeatFromASeedAndNotWithinABag) {
    // Twenty-four enemies use up exactly two bags of twelve lanes, so a repeated run starts from a
    // fresh shuffle.
    const auto group = groupOf("monsterId: [[101, 24]]");
    const auto positionsFrom = [&](std::uint64_t seed) {
        battle.spawnDice.seed(seed);
        std::vector<int> positions;
        for (const EnemySpawnData& due : group->enemyDataList()) {
            positions.push_back(roundToInt(EnemyData::Create(due)->appearPosition.x));
        }
        return positions;
    };
    const std::vector<int> positions = positionsFrom(7);
    // Each shuffle takes one draw per lane, and each enemy two more: one for the lane and one for
    // the offset inside it.
    EXPECT_EQ(battle.spawnDice.drawCount(), 2 * 12 + 24 * 2);
    EXPECT_EQ(positionsFrom(7), positions);
    EXPECT_NE(positionsFrom(8), positions);
    for (const int first : {0, 12}) {
        OrderedSet<int> lanes;
        for (const int x : std::span(positions).subspan(first, 12)) {
            // Lanes are 85 wide and start at -510, so the whole division recovers the lane: 508
            // gives 1018 / 85 = 11.
            lanes.insert((x + 510) / 85);
        }
        EXPECT_EQ(lanes.size(), 12U);
    }
}

TEST_F(SpawnTest, ALaneIsDrawnFromTheShuffleAndThenAnOffset) {
    // The shuffle is 11, 9, 10.
    battle.spawnDice.script({2, 0, 0, 0, 83, 1, 0});
    EXPECT_EQ(ILevelData::getAppearPositionX(std::array{9, 11}), 508);
    EXPECT_EQ(ILevelData::getAppearPositionX(std::array{9, 11}), 340);
    // The map keeps the whole shuffle although two lanes are already used. A later bag needs its
    // last entry to avoid beginning with the same lane.
    EXPECT_EQ(ILevelData::lastCircleTableMap().at("9_11"), (std::vector{11, 9, 10}));

    // A range that runs backwards and one without an end are both rejected.
    EXPECT_THROW((void)ILevelData::getAppearPositionX(std::array{3, 2}), ArgumentError);
    EXPECT_THROW((void)ILevelData::getAppearPositionX(std::array{3}), ArgumentError);

    // A single lane always begins as the last bag ended, so the reshuffling has to give up.
    (void)ILevelData::getAppearPositionX(std::array{0, 0, 0, 0});
    const auto drawsBefore = battle.spawnDice.drawCount();
    (void)ILevelData::getAppearPositionX(std::array{0, 0, 0, 0});
    // Ten draws are ten shuffles of one lane, after which the repeat is accepted. The other two
    // choose lane and offset.
    EXPECT_EQ(battle.spawnDice.drawCount() - drawsBefore, 10 + 2);
}

TEST_F(SpawnTest, AMonsterWithoutRowsTakesNoRecordIndexOrLaneAndABossNoLane) {
    EXPECT_FALSE(battle.makeEnemy(999));
    EXPECT_FALSE(battle.makeEnemy(104));
    EXPECT_EQ(ReferencePool::usingCount<EnemyData>(), 0);

    const auto boss = battle.makeEnemy(103);
    // The first index is still free, so the two failed attempts did not use one up. The boss
    // appears in the middle without touching the dice.
    EXPECT_EQ(boss->indexId(), 1);
    EXPECT_EQ(boss->appearPosition, Vector3(0.0F, 0.0F, 900.0F));
    EXPECT_TRUE(boss->prefabPath().ends_with("/Model/Enemy/Enemy2/Enemy2.prefab"));
    EXPECT_EQ(battle.spawnDice.drawCount(), 0);
}

TEST_F(SpawnTest, ScalingMinimumsAndResuming) {
    tables.constants("key: 1, monster_atk_min: 7, monster_speed_min: 20");
    MonsterAttrRatio ratio;
    ratio.MaxHealthPointGain = 5000;
    ratio.AttackGain = -5000;
    // The map is given the address of the local ratio, and it has to be set before the enemy is
    // created to shape its attributes.
    ILevelData::attrRatioMap().set(101, &ratio);
    const auto enemy = battle.makeEnemy(101);
    // 333 * 1.5 = 499.5 loses its fraction. Attack would be 10 * 0.5 = 5 and is lifted to the
    // minimum 7, and the absent speed becomes 20.
    EXPECT_EQ(valueOf(*enemy, HealthPoint), 499);
    EXPECT_EQ(valueOf(*enemy, Attack), 7);
    EXPECT_EQ(valueOf(*enemy, MoveSpeed), 20);

    // Health resumes as a share of the scaled maximum: half of 499, cut to 249.
    enemy->resumeBattleState({.healthRatio = 0.5F, .psoitionX = 3, .positionZ = 4});
    EXPECT_EQ(valueOf(*enemy, HealthPoint), 249);
    EXPECT_EQ(enemy->appearPosition, Vector3(3.0F, 0.0F, 4.0F));

    ratio.MaxHealthPointGain = 10000;
    // Refreshing scales the configured 333 again, not the current 499, and fills health to the new
    // maximum of 666 instead of keeping the resumed share.
    enemy->refreshAttrRatio(&ratio);
    EXPECT_EQ(valueOf(*enemy, HealthPoint), 666);

    enemy->initDebugData();
    EXPECT_EQ(std::tuple(valueOf(*enemy, HealthPoint), valueOf(*enemy, MaxHealthPoint),
                         valueOf(*enemy, Attack)),
              std::tuple(10000, 10000, 100));
}

TEST_F(SpawnTest, SkillsSetTheReachAndDeathCallsInheritTheRewards) {
    // Ids 404 have no rows. They are left out of the skills and death calls, while the entries
    // after them are still taken.
    tables.skill("id: 1, affectGroup: 9000000, attr: {Range: 21}")
        .skill("id: 2, affectGroup: 9000000, attr: {Range: 20}")
        .style("id: 3, skillId: [1, 404, 2], eventId: [404]")
        .monster("id: 105, type: 3, deadCall: [101, 404, 102]")
        .monster("id: 106, type: 1, deadCall: [404]");
    // Both enemies below come from the same row, so their different reaches are due to these draws
    // alone.
    Random::script({0.0F, 0.0F, 1.0F, 0.25F});
    EXPECT_EQ(battle.makeEnemy(105)->attackRange, 1.0F);
    const auto parent = EnemyData::Create(battle.looseGroup(), 105, 90.0F, 0.0F, 0.0F, 0.0F);
    EXPECT_EQ(parent->attackRange, 27.5F);
    EXPECT_EQ(parent->skillList().size(), 2U);
    EXPECT_EQ(parent->deadCall().size(), 2U);
    // A monster with death calls gives no experience itself and sets the 90 aside for the enemies
    // it calls.
    EXPECT_EQ(parent->exp, 0.0F);
    EXPECT_EQ(parent->deadCallTotalExp, 90.0F);

    // Its one death call has no row, so there is nobody to pass the reward to and it keeps the 90.
    // Without skills the reach is 1000.
    const auto childless = EnemyData::Create(battle.looseGroup(), 106, 90.0F, 0.0F, 0.0F, 0.0F);
    EXPECT_EQ(childless->exp, 90.0F);
    EXPECT_EQ(childless->attackRange, 1000.0F);
}

} // namespace
} // namespace zel::test
