#pragma once

#include "zel/config/rows/monster_group.h"

#include "sample/battle/sample_battle.h"
#include "support/test_engine.h"
#include "support/test_tables.h"
#include "support/unit_templates.h"

namespace zel::test {

/// What a battle stands on. It is a base of `TestBattle` so as to be made first and go last.
struct BattleGround {
    explicit BattleGround(const Action<Host&>& configure);

    TestTables tables;
    TestEngine engine;
};

/// The sample's battle on a test engine with the game's log on, over tables that start empty.
///
///     TestBattle battle;
///     battle.addBasicRows();
///     const auto weapon = battle.addWeapon({.skillIds = {TestBattle::kBasicSkill}});
///     const auto enemy = battle.makeEnemy(TestBattle::kBasicMonster);
///     battle.engine.stepSeconds(1.0F); // Battle time follows.
class TestBattle : public BattleGround, public sample::SampleBattle {
public:
    /// Fires a bullet of the owner's full `Attack` every second.
    static constexpr int kBasicSkill = 9001;
    static constexpr int kBasicBullet = 2009001;

    /// Has 1000 health, 10 `Attack`, a speed of 100 and no skills. Its style has the same id.
    static constexpr int kBasicMonster = 9001;

    explicit TestBattle(const Action<Host&>& configure = {});
    ~TestBattle() override;

    void addBasicRows();

    /// The record of an enemy without rewards or a node, in wave 1 and on any of the twelve lanes.
    [[nodiscard]] Ref<EnemyData> makeEnemy(int monsterId);

    /// An enemy that can be hit at once: it skips its appearance, which draws once from the dice.
    /// One without skills has a range of 1000, so below z = 400 it stands where it is put, at (x,
    /// z).
    Life<EnemyNode> placeEnemy(Vector2 position, int monsterId = kBasicMonster);

    /// Where the test has added no template for the record, it gets one of `enemyLook`.
    Life<EnemyNode> spawnEnemy(EnemyData& record, Vector3 position) override;

    /// The group of the enemies from `makeEnemy`.
    [[nodiscard]] GroupData& looseGroup();

    EnemyLook enemyLook;

private:
    cfg::battle::MonsterGroup m_looseGroupRow;
    Ref<GroupData> m_looseGroup;
};

} // namespace zel::test
