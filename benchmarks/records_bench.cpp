/*
 * Times three changes to battle records without stepping any frames: a hit on an enemy, a gain
 * whose stack count flips, and a buff that is put on and taken off. Each benchmark builds its own
 * battle and table rows, runs its operation untimed at least once, and only then measures it. The
 * operations give back what they took or flip between two states, so that late iterations do the
 * same work as early ones.
 */
#include "zel/battle/core/attributes/attributes_data.h"
#include "zel/battle/core/damage/damage_data.h"
#include "zel/battle/core/effects/buff_data.h"
#include "zel/battle/core/enemies/enemy_data.h"
#include "zel/battle/core/gains/gain_data.h"
#include "zel/battle/core/skills/skill_data.h"

#include "support/allocations.h"
#include "support/test_battle.h"

namespace zel::bench {
namespace {

using cfg::battle::AttributeType;
using test::TestBattle;

/// One bullet striking one enemy, by the number of modifiers on each attribute that the hit uses.
void hit(benchmark::State& state) {
    TestBattle battle;
    battle.addBasicRows();
    const auto weapon = battle.addWeapon({.skillIds = {TestBattle::kBasicSkill}});
    const auto enemy = battle.makeEnemy(TestBattle::kBasicMonster);
    // With Arg(0) the call is still made, but with a count of 0, which gives the baseline to set
    // against 200.
    const auto addModifiers = [&state](AttributerData& unit, AttributeType kind) {
        unit.attributes()->Item(kind).addStacks(ModifierType::Add, "Card|1", 1,
                                                static_cast<int>(state.range()));
    };
    for (const auto kind :
         {AttributeType::Attack, AttributeType::OutDamage, AttributeType::CriticalDamage}) {
        addModifiers(*weapon, kind);
    }
    addModifiers(*enemy, AttributeType::HealthPoint);
    addModifiers(*enemy, AttributeType::InDamage);

    AffectBaseData& bullet = *weapon->skills().front()->affectData();
    Numeric& health = enemy->attributes()->Item(AttributeType::HealthPoint);
    const auto strike = [&] {
        const TakeDamageData taken = enemy->takeDamage(bullet.getDamage(*enemy, {.hitCount = 1}));
        // Puts the damage back, since health would otherwise drain over the iterations and the
        // later hits would strike an enemy in another state.
        health.AddBase(taken.realDamageValue);
    };
    strike();
    measure(state, strike);
}

/// A change of a gain's stack count, by the number of its holders.
void changeStacks(benchmark::State& state) {
    TestBattle battle;
    battle.tables.gain("id: 1, skillGainTarget: [{type: Weapon, idType: All}], "
                       "baseAttrGain: [{attr: Attack, type: Fixed, value: 1}]");
    const auto gain = GainData::Create(battle.tables.set().TbSkillGain()[1], GainType::Card, 1);
    for (int holder = 0; holder < state.range(); ++holder) {
        battle.addWeapon({})->applyAttributerGain(*gain);
    }
    // Goes back and forth between 1 and 2, so that each call is a real change and the count never
    // grows.
    const auto flipStacks = [&gain] { gain->setStacks(gain->stacks() == 1 ? 2 : 1); };
    // An even number of flips brings a count of 1 back to 1, by way of 2, 1, 2, 1.
    for (int warmUp = 0; warmUp < 4; ++warmUp) {
        flipStacks();
    }
    measure(state, flipStacks);
}

/// A slowing stun put on an enemy and taken off again.
void addAndRemoveBuff(benchmark::State& state) {
    TestBattle battle;
    battle.addBasicRows();
    // The buff reaches its gain through the id 3000100, so the two rows must agree on it. The
    // gain's -5000 ten-thousandths are a change of -0.5.
    battle.tables.buff("id: 3000001, type: Debuff, attr: {StutasType: 2}, attrModifier: [3000100]")
        .gain("id: 3000100, skillGainTarget: [{type: Monster, idType: All}], "
              "baseAttrGain: [{attr: MoveSpeed, type: TenThousandths, value: -5000}]");
    const auto buff =
        battle.hero()->getBuffData(nullptr, battle.tables.set().TbBuff()[3000001], {});
    const auto enemy = battle.makeEnemy(TestBattle::kBasicMonster);
    // Adding and removing stay paired, or buffs would pile up on the enemy and each cycle would
    // cost more than the last. One buff record serves every cycle, so making it is not timed.
    const auto cycle = [&] {
        enemy->addBuff(*buff, 1);
        enemy->removeBuff(buff);
    };
    cycle();
    measure(state, cycle);
}

BENCHMARK(hit)->Name("Hit")->Arg(0)->Arg(200);
BENCHMARK(changeStacks)->Name("Stacks")->Arg(100)->Arg(1000);
BENCHMARK(addAndRemoveBuff)->Name("BuffCycle");

} // namespace
} // namespace zel::bench
