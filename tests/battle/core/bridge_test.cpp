/*
 * Checks how a running battle is reached through global lookups, and how records in it resolve
 * effects, sounds, settings, damage and cards. Most tests add configuration rows, build a battle
 * over those tables, act through its units, and compare results worked out by hand. The tables
 * must hold a row before a unit or card refers to it. Two tests also close an inner scope to end
 * the battle, then look at what remains reachable or borrowed.
 */
#include "zel/battle/core/attributes/attributes_data.h"
#include "zel/battle/core/bridge/battle_aot.h"
#include "zel/battle/core/bridge/battle_audio_helper.h"
#include "zel/battle/core/bridge/default_defence_constants_helper.h"
#include "zel/battle/core/constants/battle_settings.h"
#include "zel/battle/core/damage/heal_data.h"
#include "zel/battle/core/effects/affect_base_data.h"
#include "zel/battle/core/enemies/enemy_data.h"
#include "zel/battle/core/skills/skill_data.h"
#include "zel/platform/storage/settings_store.h"
#include "zel/services/audio/acoustics_config.h"

#include "support/memory_resources.h"
#include "support/test_battle.h"

#include <gmock/gmock.h>

namespace zel {
namespace {

using cfg::battle::AttributeType;
using test::TestBattle;
using testing::Contains;
using testing::HasSubstr;

std::string asset(std::string_view path) {
    return std::string("Assets/HotModules/Games/Defence/Res/").append(path);
}

// The same skill can give different paths, because the owner creates the skill data and so decides
// which folder is searched.
std::string effectPathOf(AttributerData& owner, int skillId, TestBattle& battle) {
    const auto skill = owner.getSkillData(battle.tables.set().TbSkill()[skillId], {});
    return skill->affectData()->prefabPath();
}

TEST(BattleAotTest, AsksTheBridgeAnewAndNoticesItsEnd) {
    test::TestTables tables;
    // The engine and tables outlive the inner scope, so what changes after it is due to the end of
    // the battle alone.
    const test::TestEngine engine;
    {
        sample::SampleBattle battle(tables);
        EXPECT_EQ(&ServiceBridge::ConfigManager(), &tables);
        battle.setHero({.id = 7});
        EXPECT_EQ(BattleAOT::HeroData().getHeroId(), 7);
        EXPECT_EQ(BattleAOT::CustomPursuitEnemySelector(), nullptr);
    }
    // After the battle ends there are two ways to ask: the find function answers null, while the
    // plain accessors throw instead of returning a dangling reference.
    EXPECT_EQ(BattleAOT::findDefenceData(), nullptr);
    EXPECT_THROW((void)BattleAOT::DefenceData(), NullReferenceError);
    EXPECT_THROW((void)ServiceBridge::LanguageMgr(), NullReferenceError);
}

TEST(BattleAotTest, EffectPathsFollowTheOwnerAndFallBackToTheBaseType) {
    TestBattle battle;
    battle.addBasicRows();
    battle.tables.affect("id: 1000001")
        .affect("id: 1000002")
        .affect("id: 1000003")
        .affect("id: 1000004")
        .skill("id: 1, skillAffectType: Laser, affectGroup: 1000001")
        .skill("id: 2, skillAffectType: Laser, affectGroup: 1000002")
        .skill("id: 3, skillAffectType: Laser, affectGroup: 1000003, gemPrefab: Ruby")
        .skill("id: 200011, skillAffectType: Laser, affectGroup: 1000004");
    // The ids chosen here, 5 and 6, reappear in the expected folders Hero5 and Weapon6.
    AttributerData& hero = *battle.setHero({.id = 5});
    AttributerData& weapon = *battle.addWeapon({.id = 6});
    AttributerData& enemy = *battle.makeEnemy(TestBattle::kBasicMonster);

    struct Case {
        AttributerData& owner;
        int skillId;
        std::string_view path;
    };
    // A gem prefab replaces the usual "skill-effect" file name, so skill 3 ends in Ruby.prefab.
    // The wall has a folder without an id, and skill 200011 resolves to the common folder even for
    // an enemy.
    for (const Case& c : {Case{hero, 1, "Skill/Hero5/1-1000001.prefab"},
                          Case{weapon, 1, "Skill/Weapon6/1-1000001.prefab"},
                          Case{weapon, 3, "Skill/Weapon6/Ruby.prefab"},
                          Case{*battle.wall(), 1, "Skill/Defencer/1-1000001.prefab"},
                          Case{enemy, 1, "Model/Enemy/Enemy9001/1-1000001.prefab"},
                          Case{enemy, 200011, "Skill/Common/SkillCommon/200011-1000004.prefab"}}) {
        // The asset has to exist before the path is asked for, otherwise the lookup would fall
        // back to the default effect.
        test::addAsset(asset(c.path), "{}");
        EXPECT_EQ(effectPathOf(c.owner, c.skillId, battle), asset(c.path));
    }

    // Skill 2 has no asset of its own yet, so the path falls back to the base effect of its type,
    // Laser. Enemies have a separate base folder.
    const std::string fallback = asset("Skill/SkillBase/Laser/BaseLaser.prefab");
    EXPECT_EQ(effectPathOf(hero, 2, battle), fallback);
    EXPECT_EQ(effectPathOf(enemy, 2, battle), asset("Skill/SkillBase/Enemy/EnemyLaser.prefab"));
    EXPECT_THAT(battle.engine.messages(LogLevel::Info),
                Contains(HasSubstr("技能效果：" + asset("Skill/Hero5/2-1000002.prefab") +
                                   " 不存在 使用默认特效：" + fallback)));

    struct AllCommon final : DefaultDefenceConstantsHelper {
        bool IsCommonSkill(int) override { return true; }
    };
    // Replaced last, since from here on each skill counts as common and the owner folders tested
    // above would no longer be chosen. Skill 2 then resolves for the weapon as soon as the common
    // asset exists.
    BattleAOT::DefenceConstantsHelper() = std::make_shared<AllCommon>();
    test::addAsset(asset("Skill/Common/SkillCommon/2-1000002.prefab"), "{}");
    EXPECT_THAT(effectPathOf(weapon, 2, battle), HasSubstr("SkillCommon/2-"));
}

TEST(BattleAotTest, OnlySomeBossesHaveSounds) {
    const test::TestEngine engine;
    IBattleAudioHelper& sounds = *BattleAOT::AudioHelper();
    const AcousticsConfig* sound = nullptr;
    // An assertion rather than an expectation, because the next statement dereferences the pointer
    // that a successful lookup fills in.
    ASSERT_TRUE(sounds.TryGetEnemyMoveAudioConfig(30020, sound));
    EXPECT_THAT(sound->path(),
                testing::MatchesRegex(asset("Audio/monster_move_boss_chief_[123].wav")));
    EXPECT_TRUE(sounds.TryGetBuffAudioConfig(3300102, sound));
    // The pointer was last passed to a successful lookup, so null afterwards shows that a failed
    // one clears it.
    EXPECT_FALSE(sounds.TryGetEnemyAttackAudioConfig(30050, sound));
    EXPECT_EQ(sound, nullptr);
}

TEST(BattleSettingsTest, AreReadOnceAndOnlyInTheEditor) {
    test::TestEngine engine;
    SettingsStore::setInt("ShowDebugInfo", 1);
    SettingsStore::setInt("ShowBuffInfo", 2);
    // The stored 1 has no effect while the host is not an editor.
    EXPECT_FALSE(BattleSettings::IsDebug());

    // The restart discards what was read before, yet the stored settings survive it and are not
    // written again.
    engine.restart();
    engine.host().isEditor = true;
    EXPECT_TRUE(BattleSettings::IsDebug());
    // The earlier IsDebug call has already read both settings. ShowBuffInfo was 2 then, which does
    // not count as on, and this later 1 goes unnoticed.
    SettingsStore::setInt("ShowBuffInfo", 1);
    EXPECT_FALSE(BattleSettings::IsShowBuffInfo());
}

TEST(SampleBattleTest, LayersLieOnTheGround) {
    TestBattle battle;
    // A layer's local y axis lies along the world's z axis, so (3, 4, 0) becomes (3, 0, 4). The
    // comparison is approximate because the transform works in floats.
    const Vector3 point = battle.field.getAffectLayerTransform()->transformPoint({3, 4, 0});
    EXPECT_TRUE(math::approximately(point, Vector3(3, 0, 4)));
    EXPECT_EQ(battle.field.getEdgeReflexPoints()[1]->position(), Vector3(540, 0, 960));
}

TEST(SampleBattleTest, TheWallsHealthStaysWithinItsBounds) {
    TestBattle battle;
    EXPECT_EQ(battle.wall()->takeDamage({.damageValue = 300}).realDamageValue, 300);
    // Only 300 health was missing, so the real heal stops there while the shown one stays 500. The
    // wall is back at 1000, which is what the next blow can take.
    EXPECT_EQ(battle.wall()->takeHeal({.healValue = 500}).ToString(),
              "TakeHealData: finalHealValue=500, realHealValue=300, showHealValue=500");
    const TakeDamageData blow = battle.wall()->takeDamage({.damageValue = 5000});
    EXPECT_EQ(blow.realDamageValue, 1000);
    EXPECT_TRUE(blow.isKill);
}

TEST(SampleBattleTest, CardsReachPresentAndLaterWeaponsAndAllRecordsGoBack) {
    test::BattleGround ground({});
    ground.tables
        .gain("id: 5, skillGainTarget: [{type: Weapon, idType: All}], "
              "baseAttrGain: [{attr: Attack, type: Fixed, value: 10}]")
        .card("id: 1, targetType: Gain, targetId: 5, chooseNum: 3");
    // Counted after the rows are added and before the battle exists, so that an equal count later
    // means the battle returned what it borrowed.
    const int usedBefore = ReferencePool::usingCount();
    {
        sample::SampleBattle battle(ground.tables);
        battle.addWeapon({.id = 1});
        battle.pickCard(1);
        // The second weapon arrives between the picks: it receives the first card on joining and
        // the second directly. Both weapons therefore reach 100 + 10 + 10 = 120.
        battle.addWeapon({.id = 2});
        battle.pickCard(1);
        for (const auto& weapon : battle.weapons()) {
            EXPECT_EQ(weapon->attributes()->getAttrIntValue(AttributeType::Attack), 120);
        }
    }
    EXPECT_EQ(ReferencePool::usingCount(), usedBefore);
}

TEST(SampleBattleTest, ACalledEnemyIsDueAfterItsDelay) {
    TestBattle battle;
    battle.addBasicRows();
    const Ref<EnemyData> called = battle.makeEnemy(TestBattle::kBasicMonster);
    Ref<EnemyData> due;
    battle.enemyLogic.onEnemyDue.add([&](EnemyData& enemy) { due = enemy; });
    BattleAOT::DefenceOutEnemyLogic().addWaitCallEnemy(*called, {1, 0, 2}, 0.5F);
    // Two steps of 0.25 add up to 0.5 exactly in binary, so the enemy falls due on the second step
    // without rounding trouble.
    battle.engine.step(0.25F);
    EXPECT_FALSE(due);
    battle.engine.step(0.25F);
    EXPECT_EQ(due, called);
    EXPECT_EQ(called->appearPosition, Vector3(1, 0, 2));
    EXPECT_EQ(called->attributes()->getAttrIntValue(AttributeType::HealthPoint), 1000);
}

} // namespace
} // namespace zel
