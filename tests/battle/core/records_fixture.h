#pragma once

#include "zel/base/format.h"
#include "zel/battle/core/attributes/attributes_data.h"
#include "zel/battle/core/effects/buff_data.h"
#include "zel/battle/core/enemies/enemy_data.h"
#include "zel/battle/core/enemies/level_data.h"
#include "zel/battle/core/skills/skill_data.h"
#include "zel/config/aot_battle_config_util.h"

#include "support/test_battle.h"

#include <gtest/gtest.h>

namespace zel::test {

/// A battle for tests of the records, which need no scene.
class RecordsTest : public testing::Test {
protected:
    using Texts = std::vector<std::string>;

    explicit RecordsTest(const Action<Host&>& configure = {}) : battle(configure) {}

    /// An enemy of new rows, with 10 `Attack`. `style` is added to its style's row.
    Ref<EnemyData> spawn(std::string_view style = "attr: {MoveSpeed: 100}", int health = 1000) {
        const int id = ++m_lastMonsterId;
        tables.style(formatText("id: {0}, {1}", id, style))
            .monster(formatText("id: {0}, type: {0}, attr: {{MaxHealthPoint: {1}, Attack: 10}}", id,
                                health));
        return battle.makeEnemy(id);
    }

    static void dismiss(const Ref<EnemyData>& enemy) {
        enemy->deactiveAttributer();
        ILevelData::removeEnemy(enemy);
        enemy->TryRelease();
    }

    static Ref<SkillData> skillOf(AttributerData& unit, int skillId) {
        return unit.getSkillData(deref(AotBattleConfigUtil::getSkillConfig(skillId)), {});
    }

    /// The caster's record of a buff, made without a skill.
    static Ref<BuffData> buffOf(AttributerData& caster, int buffId) {
        return caster.getBuffData(nullptr, deref(AotBattleConfigUtil::getBuffConfig(buffId)), {});
    }

    static int valueOf(const AttributerData& unit, cfg::battle::AttributeType kind) {
        return unit.attributes()->Item(kind).intValue();
    }

    /// The errors logged since the last call.
    Texts takeErrors() {
        Texts errors = battle.engine.errors();
        battle.engine.clearLog();
        return errors;
    }

    TestBattle battle;
    TestTables& tables = battle.tables;

private:
    int m_lastMonsterId = 500;
};

} // namespace zel::test
