/*
 * Shared ground for enemy tests: a battle with its basic rows loaded, and short helpers to define
 * monsters, hit them and read or set their state. Hits go through the hero, so the battle must
 * have one when they are made.
 */
#pragma once

#include "zel/battle/core/attributes/attributes_data.h"
#include "zel/battle/core/damage/damage_data.h"
#include "zel/battle/core/enemies/enemy_data.h"
#include "zel/battle/units/enemies/states/enemy_state_machine.h"

#include "support/test_battle.h"

#include <gtest/gtest.h>

namespace zel::test {

/// A battle with the basic rows, in which any logged error fails the test.
class EnemyFixture : public ::testing::Test, public TestBattle {
protected:
    using AttributeType = cfg::battle::AttributeType;

    EnemyFixture() { addBasicRows(); }

    void TearDown() override { EXPECT_EQ(engine.errors(), std::vector<std::string>{}); }

    /// A monster with 1000 health, 10 `Attack` and a speed of 100, and a style of the same id.
    void addMonster(int id, std::string_view styleKeys = "monsterType: Normal",
                    std::string_view monsterKeys = "monsterTag: None") {
        // The style and the monster are joined by the id, which also serves as the monster's type.
        // Literal braces are doubled for formatText.
        tables
            .style(formatText("id: {0}, size: 10000, MoveType: Ground, {1}, "
                              "attr: {{MoveSpeed: 100, HitRate: 10000}}",
                              id, styleKeys))
            .monster(
                formatText("id: {0}, type: {0}, {1}, attr: {{MaxHealthPoint: 1000, Attack: 10}}",
                           id, monsterKeys));
    }

    TakeDamageData hit(const Life<EnemyNode>& enemy, DamageData damage) {
        // Overwrites any caster the caller had set. The damage is a copy, so the caller's own
        // stays as it was.
        damage.attributerData = hero();
        return enemy->takeDamage(heroNode(), damage);
    }

    TakeDamageData hit(const Life<EnemyNode>& enemy, int damage) {
        return hit(enemy, DamageData{.damageValue = damage});
    }

    void killAndAwaitRelease(const Life<EnemyNode>& enemy) {
        // A million is far above the 1000 health of addMonster(), and the wait lasts until the
        // handle reads as empty, so the enemy must not be used afterwards.
        EXPECT_TRUE(hit(enemy, 1'000'000).isKill);
        EXPECT_TRUE(engine.stepUntil([&] { return !enemy; }));
    }

    static EnemyState stateOf(const Life<EnemyNode>& enemy) {
        return enemy->stateMachine().currentState();
    }

    static float zOf(const Life<EnemyNode>& enemy) { return enemy->getAttributerPosition().z; }

    static void setAttribute(const Life<EnemyNode>& enemy, AttributeType kind, int value) {
        // Sets the raw base value, where rates count in ten-thousandths: 4000 reads as 0.4.
        enemy->attributes()->Item(kind).SetBase(value);
    }
};

} // namespace zel::test
