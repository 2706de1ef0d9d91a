/*
 * Checks how gains, skill events, buffs, kill counts and pooled records behave by building a small
 * battle from text rows and comparing whole results. A test adds rows to the tables, asks a unit
 * for its records, which pulls in the skills, effects, buffs and events the rows refer to, then
 * applies, changes and removes gains or buffs. Results are read back as attribute values, event
 * ids, state strings and logged messages. Rows have to be in place before the record that looks
 * them up is made. Many tests also read the registries that link a gain to its holders, since a
 * stack change travels through them.
 */
#include "zel/battle/core/attributers/attributer_kill_data.h"
#include "zel/battle/core/attributes/affect_attr_data.h"
#include "zel/battle/core/attributes/bullet_attr_data.h"
#include "zel/battle/core/attributes/call_attr_data.h"
#include "zel/battle/core/attributes/event_attr_data.h"
#include "zel/battle/core/attributes/skill_attr_data.h"
#include "zel/battle/core/damage/damage_data.h"
#include "zel/battle/core/effects/affect_data.h"
#include "zel/battle/core/effects/bullet_data.h"
#include "zel/battle/core/effects/call_data.h"
#include "zel/battle/core/gains/card_data.h"
#include "zel/battle/core/gains/gain_data.h"
#include "zel/battle/core/gains/gain_rules.h"
#include "zel/battle/core/gains/gain_target_data.h"
#include "zel/battle/core/record_handles.h"
#include "zel/battle/core/skills/skill_event_data.h"

#include "records_fixture.h"

namespace zel::test {
namespace {

using namespace cfg::battle;
using enum AttributeType;
using Ids = std::vector<int>;

// Makes the gain record directly from its row, without picking a card. A nonzero mark becomes part
// of the record's text, so gainOf(1001, 2001) prints as `{Card|1001|2001|...`. A test that changes
// stacks later has to keep the handle it applied, because the change is made on that record.
Ref<GainData> gainOf(int gainId, int mark = 0) {
    return GainData::Create(deref(AotBattleConfigUtil::getSkillGain(gainId)), GainType::Card, mark);
}

// Returns the ids in the order the owner lists them, so the tests check order as well as
// membership. When hasTriggerEvent returns false the list is not read and the result is empty.
Ids firingEvents(const EventOwner& owner, SkillEventType moment) {
    Ids ids;
    if (SharedEventList events; owner.hasTriggerEvent(moment, events)) {
        for (const Ref<EventData>& event : *events) {
            ids.push_back(event->eventId());
        }
    }
    return ids;
}

class GainTest : public RecordsTest {
protected:
    // Gain 1 adds 10 `Attack` per stack to heroes, weapons, monsters and walls alike. A unit with
    // 100 reads 110 at one stack, and a spawned enemy with 10 reads 20.
    static constexpr int kAttackGain = 1;

    GainTest() {
        tables.gain(
            "id: 1, baseAttrGain: [{attr: Attack, type: Fixed, value: 10}], skillGainTarget: "
            "[{type: Hero, idType: All}, {type: Weapon, idType: All}, "
            "{type: Monster, idType: All}, {type: Wall, idType: All}]");
    }
};

// Picking one card of `preCard` is enough: 12 is picked, 11 is not. After that a target matches by
// its own rule, where an id is compared with the source's id and a tag only with the tags passed
// in.
TEST_F(GainTest, TargetsMatchByIdTagOrAllOnceAPrerequisiteIsUnlocked) {
    tables
        .gain("id: 2, preCard: [11, 12], skillGainTarget: [{type: Hero, idType: Id, targetId: 5}, "
              "{type: Hero, idType: Tag, targetId: 3}, {type: Hero, idType: None, targetId: 6}, "
              "{type: Wall, idType: All}]")
        .card("id: 12, chooseNum: 1");
    const auto gain = gainOf(2);
    // The wall is targeted with idType All, yet it is refused while the prerequisite is still
    // locked.
    EXPECT_FALSE(isGainCanApply(*gain, GainSourceType::Wall, 1));
    battle.pickCard(12);
    EXPECT_TRUE(isGainCanApply(*gain, GainSourceType::Wall, 1));
    EXPECT_TRUE(isGainCanApply(*gain, GainSourceType::Hero, 5));
    // Hero 1 matches through tag 3 in {2, 3}. The next line passes 3 as the hero's id with no tags
    // and fails, so ids and tags are not mixed up.
    EXPECT_TRUE(isGainCanApply(*gain, GainSourceType::Hero, 1, Ids{2, 3}));
    EXPECT_FALSE(isGainCanApply(*gain, GainSourceType::Hero, 3));
    // A target of idType None matches nothing, even when both the id and a tag equal its targetId
    // of 6.
    EXPECT_FALSE(isGainCanApply(*gain, GainSourceType::Hero, 6, Ids{6}));
    EXPECT_FALSE(isGainCanApply(*gain, GainSourceType::Weapon, 5));
}

// One gain is routed from the weapon to seven kinds of record. Groups 1000001, 2000001, 3000001
// and 4000001 lead to an affect, a bullet, a buff and a call, and skill 1 also brings event 1. The
// gain gives each kind a different amount, 1 to 7, so a value that lands on the wrong record shows
// up in the comparison.
TEST_F(GainTest, ARoutedGainReachesEveryKindOfRecordOnceAndLeavesThemAll) {
    tables.skill("id: 1, affectGroup: 1000001, skillEvent: [1]")
        .skill("id: 2, affectGroup: 2000001")
        .skill("id: 3, affectGroup: 3000001")
        .skill("id: 4, affectGroup: 4000001")
        .skill("id: 5, affectGroup: 1000001")
        .affect("id: 1000001, groupType: [3]")
        .bullet("id: 2000001")
        .buff("id: 3000001")
        .call("id: 4000001")
        .event("id: 1")
        .gain("id: 2, skillGainTarget: [{type: Weapon, idType: Type, targetId: 1}, {type: Skill, "
              "idType: All}, "
              "{type: Affect, idType: Tag, targetId: 3}, {type: Bullet, idType: Id, targetId: "
              "2000001}, "
              "{type: Buff, idType: All}, {type: Call, idType: All}, {type: EventValue, idType: "
              "Id, targetId: 1}], "
              "baseAttrGain: [{attr: Attack, type: Fixed, value: 1}], skillAttrGain: [{attr: "
              "Range, type: Fixed, value: 2}], "
              "affectAttrGain: [{attr: Radius, type: Fixed, value: 3}], bulletAttrGain: [{attr: "
              "MoveSpeed, type: Fixed, value: 4}], "
              "buffAttrGain: [{attr: MaxStacks, type: Fixed, value: 5}], callAttrGain: [{attr: "
              "Radius, type: Fixed, value: 6}], "
              "eventAttrGain: [{attr: Count, type: Fixed, value: 7}]");
    const auto weapon =
        battle.addWeapon({.skillIds = {1, 2, 3, 4}, .weaponType = WeaponType::Science});
    const AttributerMap& records = weapon->attributerMap();
    // Reads the records afresh on each call, in the order of the amounts 1 to 7. The weapon's base
    // `Attack` of 100 is subtracted so that its entry shows the gain alone.
    const auto values = [&] {
        return Ids{
            valueOf(*weapon, Attack) - 100,
            records.skillMap.at(2)->attributes()->getAttrIntValue(AttrSkillType::Range),
            records.affectMap.at(1000001)->attributes()->getAttrIntValue(AttrAffectType::Radius),
            records.bulletMap.at(2000001)->speed(),
            records.buffMap.at(3000001)->maxStacking(),
            records.callMap.at(4000001)->attributes()->getAttrIntValue(AttrCallType::Radius),
            records.eventMap.at(1)->attributes()->getAttrIntValue(AttrEventType::Count)};
    };
    const auto gain = gainOf(2);
    weapon->applyAttributerGain(*gain);
    // The gain is already held, so offering it again changes nothing, even with 5 stacks: the
    // values stay at one stack.
    weapon->applyAttributerGain(*gain, 5);
    EXPECT_EQ(values(), (Ids{1, 2, 3, 4, 5, 6, 7}));
    // The weapon was built with skills 1 to 4. The record of skill 5 is made here, after the
    // routing, and does not take the gain up later.
    EXPECT_FALSE(skillOf(*weapon, 5)->attributes()->HasGain("Card|2"));

    gain->setStacks(2);
    EXPECT_EQ(values(), (Ids{2, 4, 6, 8, 10, 12, 14}));

    weapon->removeAttributerGain(*gain);
    gain->setStacks(3);
    // The parentheses make seven zeros. After the removal, the change to 3 stacks reaches none of
    // the records.
    EXPECT_EQ(values(), Ids(7, 0));

    weapon->applyAttributerGain(*gain);
    // Deactivating cuts the records off from later stack changes but does not undo what they hold.
    // The gain went on at 3 stacks, so the values stay at 3, 6, 9 and so on up to 21 when it drops
    // to 1.
    weapon->deactiveAttributer();
    gain->setStacks(1);
    EXPECT_EQ(values(), (Ids{3, 6, 9, 12, 15, 18, 21}));
    EXPECT_EQ(takeErrors(), Texts{});
}

// Here the gain is offered to each skill directly instead of being routed through the weapon, and
// the skill itself has to check the targets.
TEST_F(GainTest, ARecordTakesAGainOfferedToItOnlyWhenATargetNamesIt) {
    tables.skill("id: 1, affectGroup: 9000000, groupType: [3]")
        .skill("id: 2, affectGroup: 9000000")
        .gain("id: 2, skillGainTarget: [{type: Skill, idType: Tag, targetId: 3}], skillAttrGain: "
              "[{attr: Range, type: Fixed, value: 2}]");
    const auto weapon = battle.addWeapon({.skillIds = {1, 2}});
    const std::array skills{skillOf(*weapon, 1), skillOf(*weapon, 2)};
    const auto ranges = [&skills] {
        return Ids{skills[0]->attributes()->getAttrIntValue(AttrSkillType::Range),
                   skills[1]->attributes()->getAttrIntValue(AttrSkillType::Range)};
    };
    const auto gain = gainOf(2);
    gain->setStacks(2);
    for (const Ref<SkillData>& skill : skills) {
        // The count passed in takes precedence over the gain's own 2 stacks: 2 per stack times 3
        // gives 6. Skill 2 lacks tag 3, so it stays at 0 and is not registered as a holder.
        skill->applyAttributerGain(*gain, 3);
    }
    EXPECT_EQ(ranges(), (Ids{6, 0}));
    EXPECT_EQ(gain->gainTargetData()->skillDatas().size(), 1U);

    for (const Ref<SkillData>& skill : skills) {
        // Skill 2 did not take the gain, so its removal has to be harmless: its range must stay at
        // 0 and not go negative.
        skill->removeAttributerGain(*gain);
    }
    EXPECT_EQ(ranges(), (Ids{0, 0}));
    EXPECT_TRUE(gain->gainTargetData()->skillDatas().empty());
}

// All four units take the gain, but setStacks passes the change on to the hero and the weapon
// only. The wall and the enemy keep the one stack they were given, 110 and 20.
TEST_F(GainTest, StackChangesSkipEnemiesAndTheWallAndEndAtZero) {
    const auto gain = gainOf(kAttackGain);
    const std::array<Ref<AttributerData>, 4> units{battle.hero(), battle.addWeapon({}),
                                                   battle.wall(), spawn()};
    // Sets the stacks first and then reads `Attack` in the order hero, weapon, wall, enemy.
    const auto attacksAt = [&](int stacks) {
        gain->setStacks(stacks);
        Ids attacks;
        for (const Ref<AttributerData>& unit : units) {
            attacks.push_back(valueOf(*unit, Attack));
        }
        return attacks;
    };
    for (const Ref<AttributerData>& unit : units) {
        unit->applyAttributerGain(*gain);
    }
    EXPECT_EQ(attacksAt(3), (Ids{130, 130, 110, 20}));
    EXPECT_EQ(attacksAt(0), (Ids{100, 100, 110, 20}));
    // Zero stacks took the gain off the hero and the weapon, so raising it to 2 again does not
    // bring it back.
    EXPECT_EQ(attacksAt(2), (Ids{100, 100, 110, 20}));
}

// A gain remembers whether it was applied as final, and a stack change has to update the same part
// of the attribute: 2 stacks of 10 go to finalAdd, not to add.
TEST_F(GainTest, AFinalGainStaysFinalThroughAStackChange) {
    const Numeric& attack = battle.hero()->attributes()->Item(Attack);
    const auto gain = GainData::Create(gainOf(kAttackGain)->baseAttrGain(), GainType::Vip, "gold");
    EXPECT_EQ(gain->gainTag(), "Vip|gold");
    battle.hero()->applyFinalGain(*gain);
    gain->setStacks(2);
    EXPECT_EQ((Ids{attack.add(), attack.finalAdd()}), (Ids{0, 20}));

    // Applying the same gain in the plain way replaces the final application instead of adding to
    // it. At 3 stacks add is 30 and finalAdd is back to 0.
    battle.hero()->applyGain(*gain);
    gain->setStacks(3);
    EXPECT_EQ((Ids{attack.add(), attack.finalAdd()}), (Ids{30, 0}));
}

// The link between a gain and its holder is cleared from both sides, whichever is released first.
// Otherwise a later stack change could reach a pooled record that has been given to another unit.
TEST_F(GainTest, AReleasedHolderLeavesItsRegistriesAndAReleasedGainItsHolders) {
    Ref<GainData> gain = gainOf(kAttackGain);
    const auto weapon = battle.addWeapon({});
    weapon->applyGain(*gain);
    weapon->TryRelease();
    EXPECT_TRUE(gain->gainTargetData()->weaponDatas().empty());
    // The successor may receive the record just released. An entry left over from its former life
    // would raise it to 120 when the stacks change.
    const auto successor = battle.addWeapon({});
    gain->setStacks(2);
    EXPECT_EQ(valueOf(*successor, Attack), 100);

    successor->applyAttributerGain(*gain);
    // Releasing the gain takes it off the holder's list but leaves the value it added: two stacks
    // of 10 still stand, at 120.
    releaseOwned(gain);
    EXPECT_TRUE(successor->applyGainDatas().empty());
    EXPECT_EQ(valueOf(*successor, Attack), 120);
}

TEST_F(GainTest, TagsTextsAndConfigurationFaults) {
    tables
        .gain("id: 1001, skillGainTarget: [{type: Skill, idType: Id, targetId: 5001}], "
              "skillAttrGain: [{attr: Cd, type: Fixed, value: -500}]")
        .gain("id: 7, skillGainTarget: [{type: Hero}, {type: Wall}, {type: Weapon}, {type: Call}]");
    const auto gain = gainOf(1001, 2001);
    gain->setStacks(2);
    // The text gives type, gain id, mark and stacks, then the targets, then the attribute changes.
    // A clone keeps the 2 stacks but drops the mark.
    EXPECT_EQ(gain->ToString(), "{Card|1001|2001|2 Skill|Id|5001, Cd|固定值|-500, }");
    EXPECT_TRUE(GainData::Clone(*gain)->ToString().starts_with("{Card|1001|2 "));
    (void)gainOf(7);
    // Creating the record is enough to check its row. Gain 7 names targets but gives no values,
    // and the same message is logged twice.
    EXPECT_EQ(takeErrors(), Texts(2, "增益配置错误 7"));
}

// Setting the aura builds buff 30, whose event 1 needs skill 2, which in turn adds affect 1000002
// to the very map the gain is being routed through. Routing therefore has to cope with the map
// growing under it.
TEST_F(GainTest, AGainMayGiveAnEffectAnAuraWhoseEventsBuildMoreRecords) {
    tables.skill("id: 1, affectGroup: 1000001")
        .skill("id: 2, affectGroup: 1000002")
        .affect("id: 1000001")
        .affect("id: 1000002")
        .event("id: 1, skillId: 2")
        .buff("id: 30, durationType: Time, skillEvent: [1]")
        .gain("id: 2, skillGainTarget: [{type: Affect, idType: All}], affectAttrGain: [{attr: "
              "AuraBuff, type: Fixed, value: 30}]");
    const auto weapon = battle.addWeapon({.skillIds = {1}});
    weapon->applyAttributerGain(*gainOf(2));
    EXPECT_EQ(weapon->attributerMap().affectMap.at(1000001)->auraBuff(), buffOf(*weapon, 30));
    // The affect added during the routing does not take the gain; otherwise it would have the aura
    // as well.
    EXPECT_FALSE(weapon->attributerMap().affectMap.at(1000002)->auraBuff());
    // A buff limited in time is reported as an aura because auras must be permanent, but it is
    // still set, as the first expectation shows.
    EXPECT_EQ(takeErrors(), Texts{"AffectData setAuraBuff: 光环Buff必须是永久类型 BuffId: 30"});
}

// Calling Create directly bypasses the skill's cached effect, yet the new record still gets its
// owner, skill, trigger queue and aura. The count of 2 is the cached record plus this one.
TEST_F(GainTest, AnEffectRecordMadeOutsideTheCacheIsInitialisedWithItsAura) {
    tables.skill("id: 1, affectGroup: 1000001")
        .affect("id: 1000001, attr: {AuraBuff: 30}")
        .buff("id: 30, durationType: Infinite");
    const auto weapon = battle.addWeapon({.skillIds = {1}});
    const auto skill = skillOf(*weapon, 1);
    const auto affect = AffectData::Create(
        *weapon, skill, deref(AotBattleConfigUtil::getAffectConfig(1000001)), {"Skill:1"});
    EXPECT_NE(affect, skill->affectData());
    EXPECT_EQ(affect->affectId(), 1000001);
    EXPECT_EQ(affect->attributerData(), Ref<AttributerData>(weapon));
    EXPECT_EQ(affect->skillData(), skill);
    // The record appends its own link to the queue it was given.
    EXPECT_EQ(affect->triggerQueue(), (Texts{"Skill:1", "Affect:1000001"}));
    EXPECT_EQ(affect->auraBuff(), buffOf(*weapon, 30));
    EXPECT_EQ(ReferencePool::usingCount<AffectData>(), 2);
}

TEST_F(GainTest, ACardStacksToItsCapAndWrapsInBattleDebug) {
    tables.card("id: 20, targetType: Gain, targetId: 1, chooseNum: 3")
        .card("id: 21, targetType: Gain, targetId: 404, chooseNum: 1");
    const auto weapon = battle.addWeapon({});
    Ids attacks;
    for (int pick = 0; pick < 5; ++pick) {
        // The first four picks give 110, 120, 130 and 130, because chooseNum caps the card at 3.
        // Only the fifth is made in battle debug, where a pick beyond the cap wraps to zero stacks
        // and takes the gain off.
        battle.debug.isBattleDebug = pick == 4;
        EXPECT_EQ(battle.pickCard(20)->gainData()->gainTag(), "Card|1|20");
        attacks.push_back(valueOf(*weapon, Attack));
    }
    EXPECT_EQ(attacks, (Ids{110, 120, 130, 130, 100}));
    // Gain 404 has no row, so the card can be picked but carries no gain.
    EXPECT_FALSE(battle.pickCard(21)->gainData());
}

// The row's desc is a key that is looked up in the player's texts. The weapon is added and removed
// twice, and no entry may be left behind.
TEST_F(GainTest, ACardNamesItselfInThePlayersLanguageAndLetsGoOfAWeapon) {
    tables.card("id: 2001, targetType: Gain, targetId: 1, chooseNum: 3, desc: card_2001");
    battle.player.texts.insert("card_2001", "Sharper");
    const auto weapon = battle.addWeapon({});
    const auto card = battle.pickCard(2001);
    EXPECT_EQ(card->ToString(), "CardId:2001 Desc:Sharper");

    card->addWeapon(weapon);
    card->addWeapon(weapon);
    card->removeWeapon(weapon);
    card->removeWeapon(weapon);
    EXPECT_TRUE(card->weaponList().empty());
}

// Removal goes by the gain's key, not its type: the Core gain marked CardGain7 goes, while the
// gain of type Card stays. From 10 + 10 + 30 = 50, `Attack` falls to 20.
TEST_F(GainTest, RemovingCardGainsTakesOnlyTheKeysThatSaySoAndOnlyWhileActive) {
    const auto enemy = spawn();
    const auto card = gainOf(kAttackGain, 20);
    const auto marked = GainData::Create(card->baseAttrGain(), GainType::Core, "CardGain7");
    enemy->applyGain(*card);
    enemy->applyGain(*marked, 3);
    enemy->removeCardGain();
    EXPECT_EQ(valueOf(*enemy, Attack), 20);

    enemy->applyGain(*marked, 3);
    enemy->deactiveAttributer();
    // The enemy is no longer active, so the call does nothing and the 30 just added again stays.
    enemy->removeCardGain();
    EXPECT_EQ(valueOf(*enemy, Attack), 50);
}

class SkillEventTest : public RecordsTest {};

// Event 1 belongs to the weapon, event 2 to its skill and event 3 to the skill's bullet. Picking a
// card has to find the locked event wherever its owner sits in that chain.
TEST_F(SkillEventTest, ACardUnlocksItsEventsOnUnitsSkillsAndEffects) {
    for (int id = 1; id <= 3; ++id) {
        // Prefixing a 2 to the id pairs event 1 with card 21, event 2 with card 22 and event 3
        // with card 23.
        tables.event(formatText("id: {0}, skillEventType: Kill, unlock: Card", id))
            .card(formatText(
                "id: 2{0}, targetType: Event, targetId: {0}, chooseNum: 1, defaultUnlock: true",
                id));
    }
    tables.skill("id: 1, affectGroup: 2000001, skillEvent: [2]")
        .bullet("id: 2000001, skillEvent: [3]");
    const auto weapon = battle.addWeapon({.skillIds = {1}, .eventIds = {1}});
    const auto skill = skillOf(*weapon, 1);
    const auto unlocked = [&] {
        return std::vector{firingEvents(*weapon, SkillEventType::Kill),
                           firingEvents(*skill, SkillEventType::Kill),
                           firingEvents(*skill->affectData(), SkillEventType::Kill)};
    };
    EXPECT_EQ(unlocked(), (std::vector<Ids>{{}, {}, {}}));
    // Locked events count here too, although none of them fires yet.
    EXPECT_EQ(skill->affectData()->GetEventCount(SkillEventType::Kill), 1);
    battle.pickCard(22);
    EXPECT_EQ(unlocked(), (std::vector<Ids>{{}, {2}, {}}));
    // Card 22 is picked a second time, which must not list event 2 twice.
    for (const int cardId : {21, 22, 23}) {
        battle.pickCard(cardId);
    }
    EXPECT_EQ(unlocked(), (std::vector<Ids>{{1}, {2}, {3}}));
    battle.debug.isBattleDebug = true;
    battle.debug.tickedEventIds = {3};
    EXPECT_EQ(unlocked(), (std::vector<Ids>{{}, {}, {3}})) << "debugging sets the unlocks";
    battle.debug.isBattleDebug = false;
    EXPECT_TRUE(SkillEventData(*weapon->attributerMap().eventMap.at(1)).isLowCard());
}

// The rules become events 1 to 12 in the order written. Events 9 and 10 ask for a gem and 11 and
// 12 for a merge level, which the weapon can meet from its own unlocks and the hero cannot. Hero,
// wall slot and wall level rules give both units the same answer.
TEST_F(SkillEventTest, EachUnlockRuleAsksItsOwnRecord) {
    const Texts rules{"unlock: None",
                      "unlock: HeroUnlock, attr: {TargetId: 1}",
                      "unlock: HeroUnlock, attr: {TargetId: 2}",
                      "unlock: HeroUnlock, attr: {TargetId: 3}",
                      "unlock: WallSlot",
                      "unlock: WallSlot",
                      "unlock: Wall, attr: {Level: 4}",
                      "unlock: Wall, attr: {Level: 5}",
                      "unlock: Gem",
                      "unlock: Gem",
                      "unlock: WeaponMerge, attr: {TargetId: 2}",
                      "unlock: WeaponMerge, attr: {TargetId: 3}"};
    Ids all;
    for (const std::string& rule : rules) {
        // The id is the list's size before the push plus one, so the ids run from 1 to 12.
        all.push_back(countOf(all) + 1);
        tables.event(formatText("id: {0}, skillEventType: Born, {1}", all.back(), rule));
    }
    battle.setWall({}, {.level = 4, .slotEventIds = {5}});
    const auto hero = battle.setHero({.eventIds = all}, {.heroIds = {2}});
    const auto weapon = battle.addWeapon({.eventIds = all}, {.mergeLevel = 2, .gemEventIds = {9}});
    // Event 3 passes because hero 2 is among heroIds, event 5 because it is in the wall's slots,
    // and event 7 because the wall has reached level 4. Events 4, 6 and 8 each just miss the same
    // rule.
    EXPECT_EQ(firingEvents(*hero, SkillEventType::Born), (Ids{1, 2, 3, 5, 7}));
    EXPECT_EQ(hero->GetLockedEventList(UnlockStatus::None)->size(), 4U);
    EXPECT_EQ(firingEvents(*weapon, SkillEventType::Born), (Ids{1, 2, 3, 5, 7, 9, 11}));

    weapon->unlocks = {.mergeLevel = 3, .gemEventIds = {10}};
    weapon->weaponMergeUpdateEventUnlockMap();
    // The update only adds. Event 9 keeps firing although its gem is no longer listed, and the new
    // events go to the end, the merge event 12 before the gem event 10.
    EXPECT_EQ(firingEvents(*weapon, SkillEventType::Born), (Ids{1, 2, 3, 5, 7, 9, 11, 12, 10}));

    battle.debug.isBattleDebug = true;
    battle.debug.tickedEventIds = {4};
    // In battle debug the ticked ids replace the unlock rules, so the hero fires event 4 alone.
    // The enemy on the next line ignores the ticks and still fires only event 1.
    EXPECT_EQ(firingEvents(*hero, SkillEventType::Born), Ids{4});
    EXPECT_EQ(firingEvents(*spawn("eventId: [1, 4]"), SkillEventType::Born), Ids{1});
    EXPECT_EQ(battle.debug.heroEvents.size(), all.size());
}

// Skill 10 leads through its affect, buff 5, event 50, skill 30 and event 40 back to skill 10. The
// build ends only because a record is found in its cache when it is asked for again, so it has to
// be cached before its own links are followed.
TEST_F(SkillEventTest, ChainsThatLeadBackEndAtTheCaches) {
    tables.skill("id: 10, affectGroup: 1000001, skillEvent: [20]")
        .skill("id: 30, affectGroup: 1000001, skillEvent: [40]")
        .affect("id: 1000001, attr: {AuraBuff: 5}")
        .buff("id: 5, durationType: Infinite, skillEvent: [50]")
        .event("id: 50, skillId: 30")
        .event("id: 20, skillId: 30")
        .event("id: 40, skillId: 10");
    battle.state.savedTriggerCounts.set(20, 6);
    const auto weapon = battle.addWeapon({.skillIds = {10}});
    const AttributerMap& records = weapon->attributerMap();
    EXPECT_EQ(ReferencePool::usingCount<AffectData>(), 1);
    // Both skills name affect 1000001, but there is one record, and it belongs to skill 10, which
    // asked first.
    EXPECT_EQ(records.affectMap.at(1000001)->skillData(), records.skillMap.at(10));
    EXPECT_EQ(records.eventMap.at(40)->triggerSkillData(), records.skillMap.at(10));
    // The queue keeps the path by which the event was first reached. That path runs through the
    // aura, not event 20, so a skill's effect is built before its events, and the aura buff starts
    // a new queue.
    EXPECT_EQ(records.eventMap.at(40)->triggerQueue(),
              (Texts{"Buff:5", "Event:50", "Skill:30", "Event:40"}));
    EXPECT_EQ(records.eventMap.at(20)->curTriggerCount, 6);

    // Event 20 was cached as belonging to skill 10 and its affect. Offering it to the weapon
    // itself does not match that owner, and the message lists both sides.
    weapon->initSkillEventMap(std::array{records.eventMap.at(20)->skillEvent()});
    EXPECT_EQ(takeErrors(), Texts{"事件触发者类型不匹配！事件Id 20\n Skiller AttributerId: 1, "
                                  "SkillId: 10, AffectBaseId: 1000001"
                                  "\n Attributer AttributerId: 1, SkillId: , AffectBaseId: "});
}

// The queues start with 49 and 50 links and each event adds its own. Event 1 ends at 50 and
// passes, while event 2 ends at 51 and is reported.
TEST_F(SkillEventTest, AChainIsReportedFromItsFiftyFirstLink) {
    tables.event("id: 1").event("id: 2");
    for (const int id : {1, 2}) {
        battle.hero()->getEventData(nullptr, nullptr, 1, EventerType::Attributer,
                                    *AotBattleConfigUtil::getSkillEventConfig(id),
                                    TriggerQueue(48 + id, "x"));
    }
    const Texts errors = takeErrors();
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_TRUE(errors[0].starts_with("技能触发链过长，存在循环触发：x,x,") &&
                errors[0].ends_with(",x,Event:2"));
}

// Messages come in the order the weapon's skills are built: 1, then 2, then 4. Event 404 and the
// missing skill, buff and gain of event 1 are skipped silently. The last message comes from the
// aura of skill 4, as it follows the bullet missing from skill 2.
TEST_F(SkillEventTest, FaultyRowsAreReportedAndAbsentOnesSkipped) {
    tables.skill("id: 1, skillType: Loop, attr: {AffectWave: 2}, skillEvent: [404, 1]")
        .event("id: 1, unlock: Card, eventSelectorType: [HitTarget], skillId: 404, buffId: 404, "
               "gainId: 404")
        .skill("id: 2, affectGroup: 2000404, attr: {Cd: 100, CdMin: 250}")
        .buff("id: 3, attrModifier: [404], skillEvent: [404]")
        .skill("id: 4, affectGroup: 1000001")
        .affect("id: 1000001, attr: {AuraBuff: 404}");
    const auto weapon = battle.addWeapon({.skillIds = {1, 2, 4}});
    EXPECT_EQ(
        takeErrors(),
        (Texts{
            "技能效果组Id未配置 skillId = 1", "循环类型技能CD类型未配置 skillId = 1",
            "循环类型技能CD时间未配置 skillId = 1", "子弹波数大于1时，重复间隔必须大于0，skillId:1",
            "技能触发事件配置错误，不允许包含命中目标、命中位置、目标位置 SkillId = 1, EventId = 1",
            "技能触发事件解锁卡片不存在，eventId:1", "BulletId: 2000404 is not exist!",
            "BuffId: 404 is not exist!"}));
    EXPECT_FALSE(skillOf(*weapon, 2)->affectData());
    // A cooldown below CdMin is raised to it, here from 100 to 250.
    EXPECT_EQ(skillOf(*weapon, 2)->attributes()->Item(AttrSkillType::Cd).intValue(), 250);
    EXPECT_TRUE(buffOf(*weapon, 3)->getGainList().empty());
}

// Adds an enemy and the frost buff to the fixture. Frost slows, stuns and counts as a debuff.
// Tests compare the enemy's whole state as one string, so any leftover of a removed buff shows.
class BuffTest : public RecordsTest {
protected:
    static constexpr int kFrost = 30;
    static constexpr int kRaiseLevel = 5;
    static constexpr auto kUntouched = "speed 100, 0 gains, 元素：异常状态：";
    static constexpr auto kFrozen =
        "speed 50, 1 gains, 元素：Ice, 异常状态：Stun, debuffed controlled";

    BuffTest() {
        // Braces are doubled because this text goes through formatText. The rows passed straight
        // to the tables below use single ones.
        constexpr auto kSlow =
            "id: {0}, skillGainTarget: [{{type: Monster, idType: All}}], "
            "baseAttrGain: [{{attr: MoveSpeed, type: TenThousandths, value: {1}}}]";
        // A buff's gain level is added to the ids in attrModifier. At level 0 frost uses gain 100,
        // -5000 ten-thousandths, so speed falls from 100 to 50. At level 1 it uses gain 101, and
        // speed falls to 25. Gain 5 raises the level by one and also moves the status from 2,
        // Stun, to 3, Burn.
        tables.gain(formatText(kSlow, 100, -5000))
            .gain(formatText(kSlow, 101, -7500))
            .gain("id: 5, skillGainTarget: [{type: Buff, idType: All}], buffAttrGain: "
                  "[{attr: GainLevel, type: Fixed, value: 1}, {attr: StutasType, type: Fixed, "
                  "value: 1}]")
            .buff("id: 30, type: Debuff, attr: {StutasType: 2, Element: 2}, attrModifier: [100]");
        // The first spawn gets id 501, which a later test expects in a log message.
        enemy = spawn();
    }

    // The element and status text brings its own trailing separator, so "debuffed" follows it
    // directly.
    static std::string stateOf(const EnemyData& unit) {
        return formatText("speed {0}, {1} gains, {2}{3}{4}", valueOf(unit, MoveSpeed),
                          unit.applyGainDatas().size(), unit.getBuffElementAndStatusString(),
                          unit.hasDebuff() ? "debuffed" : "",
                          unit.hasControlBuff() ? " controlled" : "");
    }

    Ref<EnemyData> enemy;
};

TEST_F(BuffTest, ABuffListsItsGainsInOrder) {
    tables.buff("id: 31, attrModifier: [101, 100]").buff("id: 32");
    EXPECT_EQ(buffOf(*enemy, 31)->GetBuffGainString(),
              "Gain 101{Buff|101|31|1 Monster|All|0, MoveSpeed|万分比|-7500, };\n"
              "Gain 100{Buff|100|31|1 Monster|All|0, MoveSpeed|万分比|-5000, };\n");
    EXPECT_EQ(buffOf(*enemy, 32)->GetBuffGainString(), "");
}

// Removing a buff the unit does not have must not push a count below zero, or the buff added next
// would be cancelled out and the enemy would not be frozen.
TEST_F(BuffTest, ABuffThatIsNotOnTheUnitIsNotCountedOut) {
    const auto frost = buffOf(*battle.hero(), kFrost);
    enemy->removeBuff(frost);
    enemy->addBuff(*frost, 1);
    EXPECT_EQ(stateOf(*enemy), kFrozen);
    enemy->removeBuff(frost);
    EXPECT_EQ(stateOf(*enemy), kUntouched);
    EXPECT_TRUE(frost->getGainList()[0]->gainTargetData()->enemyDatas().empty());
}

// Gain 5 changes the hero's buff record while the buff is on the enemy. The enemy keeps speed 50,
// and the removal has to undo gain 100 and Stun as applied, not the gain and status the record now
// names.
TEST_F(BuffTest, ABuffIsUndoneAsItWasAppliedAfterItsLevelAndStatusChange) {
    const auto frost = buffOf(*battle.hero(), kFrost);
    enemy->addBuff(*frost, 1);
    battle.hero()->applyAttributerGain(*gainOf(kRaiseLevel));
    EXPECT_EQ(valueOf(*enemy, MoveSpeed), 50);
    enemy->removeBuff(frost);
    EXPECT_EQ(stateOf(*enemy), kUntouched);

    enemy->addBuff(*frost, 2);
    // Only a new application uses the changed record: gain 101 brings speed to 25, and Burn is not
    // a control status.
    EXPECT_EQ(stateOf(*enemy), "speed 25, 1 gains, 元素：Ice, 异常状态：Burn, debuffed");
}

TEST_F(BuffTest, ABuffIsUndoneAfterItsCasterIsReleasedAndItsRecordReused) {
    const auto caster = spawn();
    const auto frost = buffOf(*caster, kFrost);
    enemy->addBuff(*frost, 1);
    dismiss(caster);
    // The hero's frost may sit in the record the caster gave back, but it is a different buff, so
    // nothing is removed. The gain itself went with the caster, hence 0 gains, while its effect on
    // speed remains.
    enemy->removeBuff(buffOf(*battle.hero(), kFrost));
    EXPECT_EQ(stateOf(*enemy), "speed 50, 0 gains, 元素：Ice, 异常状态：Stun, debuffed controlled");

    ASSERT_FALSE(frost);
    // The handle is empty by now but still tells which buff is meant. The enemy therefore has to
    // keep what it needs for the undo itself and not read it from the record.
    enemy->removeBuff(frost);
    EXPECT_EQ(stateOf(*enemy), kUntouched);
}

// The first and third copies share the hero's record, and the second comes from the wall. Speed is
// checked before each removal, with three, two and one copies left, and stays at 50 until the last
// one goes.
TEST_F(BuffTest, CopiesDoNotStackAndTheGainsGoWithTheLastOfThem) {
    const std::array copies{buffOf(*battle.hero(), kFrost), buffOf(*battle.wall(), kFrost),
                            buffOf(*battle.hero(), kFrost)};
    for (const Ref<BuffData>& copy : copies) {
        enemy->addBuff(*copy, 1);
    }
    for (const Ref<BuffData>& copy : copies) {
        EXPECT_EQ(valueOf(*enemy, MoveSpeed), 50);
        EXPECT_TRUE(enemy->hasControlBuff());
        enemy->removeBuff(copy);
    }
    EXPECT_EQ(stateOf(*enemy), kUntouched);
}

// The number passed with the buff tells apart copies of the same record. Copy 1 went on at level 0
// and copy 2 at level 1.
TEST_F(BuffTest, ALaterCopyOfAnotherLevelMayEndFirst) {
    const auto frost = buffOf(*battle.hero(), kFrost);
    enemy->addBuff(*frost, 1);
    battle.hero()->applyAttributerGain(*gainOf(kRaiseLevel));
    enemy->addBuff(*frost, 2);

    enemy->removeBuff(frost, 2);
    // Copy 2 is already gone. The repeated call must not take copy 1 instead, whose slow to 50 and
    // Stun still hold.
    enemy->removeBuff(frost, 2);
    EXPECT_EQ(stateOf(*enemy), "speed 50, 0 gains, 元素：Ice, 异常状态：Stun, debuffed controlled");
    enemy->removeBuff(frost, 1);
    EXPECT_EQ(stateOf(*enemy), kUntouched);
}

TEST_F(BuffTest, ControlBuffsAndGainsCanBeTakenOffSeparately) {
    tables.buff("id: 31, attr: {StutasType: 1}").buff("id: 32, attr: {StutasType: 17}");
    const auto frost = buffOf(*battle.hero(), kFrost);
    for (const int buffId : {kFrost, 31, 32}) {
        enemy->addBuff(*buffOf(*battle.hero(), buffId), buffId);
    }
    enemy->removeAllBuffGain();
    // Taking the gains off all buffs does not clear the note that frost's gain was applied, so
    // this call has no effect. Only removeBuffGain clears it, after which the gain can go on
    // again.
    enemy->applyBuffGain(*frost, kFrost);
    EXPECT_EQ(valueOf(*enemy, MoveSpeed), 100) << "the gain still counts as routed";
    enemy->removeBuffGain(frost);
    enemy->applyBuffGain(*frost, kFrost);
    EXPECT_EQ(valueOf(*enemy, MoveSpeed), 50);

    enemy->removeControlBuff();
    // Stun and the status of buff 31 count as control and are removed. Buff 32 stays, and its
    // invulnerability also makes the enemy immune to control.
    EXPECT_EQ(stateOf(*enemy), "speed 100, 0 gains, 元素：异常状态：Invulnerability, ");
    EXPECT_TRUE(enemy->isInvincible() && enemy->isImmuneControl());
}

// Adding the buff applies gain 5, which raises the level of the buff being added. Its gains are
// then rebuilt from ids 5 + 1 and 100 + 1, so gain 5 is released while it is still being applied,
// and gain 6, which has no row, is reported.
TEST_F(BuffTest, ABuffWhoseGainRaisesItsOwnLevelReleasesThatGainOnTheWay) {
    tables.buff("id: 31, attrModifier: [5, 100]");
    const auto selfish = buffOf(*enemy, 31);
    const auto bystander = buffOf(*enemy, kFrost);
    enemy->addBuff(*selfish, 1);
    EXPECT_EQ(selfish->gainLevel(), 1);
    EXPECT_EQ(takeErrors(), Texts{"GainId: 6 is not exist!"});
    enemy->removeBuff(selfish);
    // With the buff gone, the raise must be gone from both of the enemy's buff records, the one
    // that caused it and the one that only received it.
    EXPECT_EQ(selfish->statusType(), StatusType::None);
    EXPECT_EQ(bystander->statusType(), StatusType::Stun);
    EXPECT_EQ(stateOf(*enemy), kUntouched);
}

using KillTest = RecordsTest;

// Counts are kept per style and per attributer id, so the total is 3 with two kills of style 7,
// and a second weapon starts at 0. A style with no kills reads 0.
TEST_F(KillTest, AUnitCountsItsKillsByStyleAndReadsThemFromTheBattle) {
    const auto weapon = battle.addWeapon({});
    weapon->addKillEnemy(7);
    weapon->addKillEnemy(8);
    weapon->addKillEnemy(7);
    const AttributerKillData& kills = battle.state.getAttributerKillData(weapon->attributerId());
    EXPECT_EQ(kills.attributerId, weapon->attributerId());
    EXPECT_EQ(kills.killCount, 3);

    // The battle's record is the one read, whoever wrote it.
    battle.state.addKillEnemy(9, weapon->attributerId());
    EXPECT_EQ((Ids{weapon->getKillEnemyCount(7), weapon->getKillEnemyCount(8),
                   weapon->getKillEnemyCount(9), weapon->getKillEnemyCount(10)}),
              (Ids{2, 1, 1, 0}));
    EXPECT_EQ(battle.addWeapon({.id = 2})->getKillEnemyCount(7), 0);
}

class LifetimeTest : public BuffTest {};

TEST_F(LifetimeTest, ARecordIsReleasedOnceWithItsLastReference) {
    // A plain reference is needed because the handle turns empty on release, and the test goes on
    // to call the released record.
    EnemyData& record = *enemy;
    record.IncreaseRefCount();
    record.DecreaseRefCount();
    EXPECT_TRUE(enemy);
    record.DecreaseRefCount();
    EXPECT_FALSE(enemy);
    // One decrease too many on a released record. It is logged with id 0, since the release has
    // cleared the id, and it must not put the record into the pool a second time.
    record.DecreaseRefCount();
    EXPECT_EQ(battle.engine.messages(LogLevel::Warning),
              Texts{"AttributerData 0 RefCount <= 0, AttributerId: 501"});
    EXPECT_EQ(takeErrors(), Texts{"AttributerData -1 RefCount < 0, AttributerId: 0"});
    EXPECT_EQ(ReferencePool::unusedCount<EnemyData>(), 1);
}

// User data stays with the pooled object instead of being cleared with the record, so the next
// enemy that takes the object over still finds it.
TEST_F(LifetimeTest, TheModulesOwnDataSurvivesThePool) {
    enemy->SetUserData(7);
    dismiss(enemy);
    EXPECT_EQ(spawn()->GetUserData<int>(), 7);
}

// Runs enemies through gains, buffs and damage until they die, and checks that nothing carries
// over from one life to the next. Records, registries, the level's enemy list and the log must end
// as they began.
TEST_F(LifetimeTest, TenThousandLivesLeaveNothingBehind) {
    tables.skill("id: 1, affectGroup: 2000001, skillEvent: [1], attr: {Range: 50}")
        .event("id: 1, buffId: 30, gainId: 100")
        .bullet("id: 2000001, damageSource: {type: Self, attr: Attack}, attr: {Damage: 10000}")
        .gain(
            "id: 6, skillGainTarget: [{type: Monster, idType: All}, {type: Bullet, idType: All}], "
            "baseAttrGain: [{attr: MaxHealthPoint, type: Fixed, value: 50}], bulletAttrGain: "
            "[{attr: Damage, type: Fixed, value: 5000}]")
        .style("id: 1, skillId: [1], attr: {MoveSpeed: 100, BlockDamage: 1}")
        .monster("id: 1, type: 1, attr: {MaxHealthPoint: 200, Attack: 10}");
    const auto weapon = battle.addWeapon({.skillIds = {1}});
    const auto bullet = skillOf(*weapon, 1)->affectData();
    const auto frost = buffOf(*weapon, kFrost);
    const auto card = gainOf(6);
    // Taken after the lasting records are made, so anything above this number at the end was left
    // behind by the loop.
    const int recordsInUse = ReferencePool::usingCount();

    for (int life = 0; life < 10'000; ++life) {
        const auto victim = battle.makeEnemy(1);
        ASSERT_EQ(stateOf(*victim), kUntouched);
        victim->applyAttributerGain(*card);
        victim->addBuff(*frost, life);
        // The victim's bullet takes the gain as well: 10000 + 5000 ten-thousandths of its 10
        // `Attack` make 15.
        ASSERT_EQ(victim->skillList()[0]->affectData()->getDamage(*weapon, {}).damageValue, 15);

        // The victim's own buff outlasts it on another enemy.
        const auto revenge = buffOf(*victim, kFrost);
        enemy->addBuff(*revenge, life);
        Ids dealt;
        // The limit of ten hits ends the loop even if damage stops getting through.
        while (valueOf(*victim, HealthPoint) > 0 && dealt.size() < 10) {
            dealt.push_back(victim->takeDamage(bullet->getDamage(*victim, {})).realDamageValue);
        }
        // Health is 200 + 50 from the gain. The first hit is blocked, two take 100 each, and the
        // last is cut to the 50 that remain.
        ASSERT_EQ(dealt, (Ids{0, 100, 100, 50}));
        // Every other victim is released without being deactivated first, so release alone has to
        // clean up just as well.
        if (life % 2 == 0) {
            victim->deactiveAttributer();
        }
        ILevelData::removeEnemy(victim);
        victim->TryRelease();
        // The buff comes off after its caster has been released, so the undo cannot rely on the
        // caster's records.
        enemy->removeBuff(revenge);
    }
    EXPECT_EQ(stateOf(*enemy), kUntouched);
    EXPECT_EQ(ReferencePool::usingCount(), recordsInUse);
    // One pooled record served all ten thousand victims; more would mean that some were not given
    // back in time for the next.
    EXPECT_EQ(ReferencePool::unusedCount<EnemyData>(), 1);
    EXPECT_EQ(ILevelData::allEnemyList().size(), 1U);
    EXPECT_TRUE(card->gainTargetData()->enemyDatas().empty());
    EXPECT_TRUE(card->gainTargetData()->bulletDatas().empty());
    EXPECT_TRUE(frost->getGainList()[0]->gainTargetData()->enemyDatas().empty());
    EXPECT_EQ(takeErrors(), Texts{});
}

} // namespace
} // namespace zel::test
