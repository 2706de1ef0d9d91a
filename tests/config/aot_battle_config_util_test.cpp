/*
 * Checks the static lookups that fetch battle rows by id and the constants that are kept after
 * their first use. The calls reach the tables through the bridge, whose tables pointer the tests
 * redirect or clear to change what is behind it. A missing row is logged and comes back as null,
 * while a missing table or source throws.
 */
#include "zel/config/aot_battle_config_util.h"

#include "zel/services/log/log_util.h"

#include "support/tables/linked_rows.h"
#include "support/tables/table_bridge.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

namespace zel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Util = AotBattleConfigUtil;

class ConfigLookups : public testing::Test {
protected:
    // Printing is switched on because the tests read what the lookups log from engine.errors().
    ConfigLookups() { LogUtil::isPrint() = true; }

    test::TestEngine engine;
    // Declared before the bridge, which keeps a pointer to it and so must be destroyed first.
    test::TestTables tables;
    test::TableBridge bridge{&tables};
};

TEST_F(ConfigLookups, ServeTheRowsThatAMonsterLeadsTo) {
    test::addLinkedRows(tables, 0);

    // Follows the references from the monster down to the card and then compares addresses, so
    // each lookup must return the row inside the set and not a copy.
    const auto& style = deref(deref(Util::getEnemyConfig(14)).Type_Ref);
    const auto& skill = deref(style.SkillId_Ref.at(0));
    const auto& event = deref(skill.SkillEvent_Ref.at(0));
    const auto& buff = deref(event.BuffId_Ref);
    // Index 1 because the buff lists two modifiers and the first names no row, which leaves a null
    // at index 0.
    const auto& gain = deref(buff.AttrModifier_Ref.at(1));
    const auto& card = deref(gain.PreCard_Ref.at(0));

    EXPECT_EQ(Util::getSkillConfig(7), &skill);
    EXPECT_EQ(Util::getSkillEventConfig(2), &event);
    EXPECT_EQ(Util::getBuffConfig(3), &buff);
    EXPECT_EQ(Util::getSkillGain(5), &gain);
    EXPECT_EQ(Util::getEventUnlockCardId(event.Id), card.Id);
    EXPECT_EQ(Util::getAffectConfig(4), &tables.set().TbSkillAffect()[4]);
    EXPECT_EQ(Util::getBulletConfig(6), &tables.set().TbSkillProjectileAffect()[6]);
    EXPECT_EQ(Util::getCallConfig(11), &tables.set().TbSkillCall()[11]);
    EXPECT_THAT(engine.errors(), ElementsAre());
}

TEST_F(ConfigLookups, AMissingRowIsLoggedAndNull) {
    // The chain goes on only while each lookup gives null, so all eight run, and in the order of
    // the messages expected below. A different id in each call shows which one wrote which
    // message.
    EXPECT_FALSE(Util::getSkillGain(1) || Util::getAffectConfig(2) || Util::getBulletConfig(3) ||
                 Util::getBuffConfig(4) || Util::getCallConfig(5) || Util::getEnemyConfig(6) ||
                 Util::getSkillConfig(7) || Util::getSkillEventConfig(-8));
    EXPECT_THAT(
        engine.errors(),
        ElementsAre(HasSubstr("GainId: 1 is not exist!"), HasSubstr("AffectId: 2 is not exist!"),
                    HasSubstr("BulletId: 3 is not exist!"), HasSubstr("BuffId: 4 is not exist!"),
                    HasSubstr("CallId: 5 is not exist!"), HasSubstr("EnemyId: 6 is not exist!"),
                    HasSubstr("SkillId: 7 is not exist!"), HasSubstr("EventId: -8 is not exist!")));
}

TEST_F(ConfigLookups, AnEventIsUnlockedByItsFirstCardInFileOrder) {
    // Card 9 has the right number but targets a gain, so it is passed over. Of the other two, card
    // 7 wins by standing first, although 3 is the lower id.
    tables.card("id: 9, targetType: Gain, targetId: 50")
        .card("id: 7, targetType: Event, targetId: 50")
        .card("id: 3, targetType: Event, targetId: 50");

    EXPECT_EQ(Util::getEventUnlockCardId(50), 7);
    // An event without a card is a normal case: the answer is 0 and nothing is logged.
    EXPECT_EQ(Util::getEventUnlockCardId(51), 0);
    EXPECT_THAT(engine.errors(), ElementsAre());
}

TEST_F(ConfigLookups, ConstantsComeFromTheFirstRowAndAreKeptUnlessZero) {
    tables.constants("key: 2, monster_atk_min: 5, monster_create_audio_cd: 1500")
        .constants("key: 1, monster_atk_min: 6, monster_speed_min: 6");
    const auto constants = [] {
        return std::tuple{Util::MonsterAtkMin(), Util::MonsterSpeedMin(),
                          Util::MonsterCreateAudioCd()};
    };
    // The row with key 2 is used because it stands first. It names no speed, which reads as 0, and
    // 1500 milliseconds become 1.5 seconds.
    EXPECT_EQ(constants(), std::tuple(5, 0, 1.5F));

    test::TestTables later;
    later.constants("monster_atk_min: 8, monster_speed_min: 9, monster_create_audio_cd: 10");
    bridge.tables = &later;
    // Values that were not zero stay as first read even though the tables have changed. The speed
    // was 0 and is read again, which gives 9. SetUpFaultsThrow needs to start without such a kept
    // value, or its first check would not throw.
    EXPECT_EQ(constants(), std::tuple(5, 9, 1.5F));
}

TEST_F(ConfigLookups, SetUpFaultsThrow) {
    // A manager that knows one table, the constants, and that table has no rows. This tells an
    // empty table, which is out of range, from one that cannot be found, which is a null
    // reference.
    struct OnlyEmptyConstants final : IConfigManager {
        const cfg::ConfigTable* findTable(TypeKey type) override {
            return type == TypeKey::of<cfg::battle::TbConstantsBattle>() ? &constants : nullptr;
        }
        cfg::battle::TbConstantsBattle constants{Json()};
    } manager;
    bridge.tables = &manager;
    EXPECT_THROW((void)Util::MonsterAtkMin(), OutOfRangeError);
    EXPECT_THROW((void)Util::getBuffConfig(1), NullReferenceError);

    // The same error must come from each level that can be absent: the table, then the manager,
    // and at last the source of the bridge itself.
    bridge.tables = nullptr;
    EXPECT_THROW((void)Util::getBuffConfig(1), NullReferenceError);

    ServiceBridge::source() = nullptr;
    EXPECT_THROW((void)Util::getBuffConfig(1), NullReferenceError);
}

} // namespace
} // namespace zel
