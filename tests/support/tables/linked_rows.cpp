#include "support/tables/linked_rows.h"

#include "zel/base/format.h"
#include "zel/base/text.h"

namespace zel::test {

void addLinkedRows(TestTables& tables, int base) {
    const auto row = [base](std::string text) {
        for (const int offset : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 99}) {
            text = replaceAll(text, formatText("#{0:D2}", offset), toText(base + offset));
        }
        return text;
    };
    tables.spLogic(row("id: #01"));
    tables.event(row(R"(id: #02, devDesc: '命中时', skillEventType: AffectHit,
        attr: [{attr: Chance, value: 2500}, {attr: 6, value: -1}], delay: 150, unlock: Card,
        skillId: #07, buffId: #03, gainId: #05, spLogic: #01,
        eventSelectorType: [HitTarget, Wall])"));
    tables.buff(row(R"(id: #03, type: Debuff, groupType: [Effect], durationType: Wave,
        damageSource: {type: Target, attr: MaxHealthPoint}, attr: {StutasType: 3},
        attrModifier: [#99, #05], spLogic: #01, buffOverrideType: Independent, target: Self,
        buffTarget: [Enemy, Wall], skillEvent: [#02], icon: flame, name: Burn, desc: Hurts)"));
    tables.affect(row(R"(id: #04, groupType: [Explosion], damageSource: {type: Self, attr: Attack},
        attr: {Radius: 120}, selector: [Nearest, Elite], skillEvent: [#02],
        shakeScene: {ShakeLevel: 2, ShakeDelay: 100})"));
    tables.gain(row(R"(id: #05, unlockType: Gem, preCard: [#08, #99],
        skillGainTarget: [{type: Skill, idType: Id, targetId: 42}],
        baseAttrGain: [{attr: Attack, type: TenThousandths, value: 500}],
        skillAttrGain: [{attr: Cd, type: Fixed, value: -200}],
        affectAttrGain: [{attr: Angle, type: Fixed, value: 30}],
        bulletAttrGain: [{attr: SplitNum, type: Fixed, value: 2}],
        buffAttrGain: [{attr: Heal, type: Fixed, value: 300000000}],
        callAttrGain: [{attr: Width, type: Fixed, value: 40}],
        eventAttrGain: [{attr: MaxUse, type: Fixed, value: 3}],
        name: Might, desc: More, icon: fist)"));
    tables.bullet(row(R"(id: #06, target: [BossTarget], groupType: [Grid3Weapon],
        damageSource: {type: Self, attr: HealthPoint}, attr: {ThroughNum: 4}, skillEvent: [#02],
        shakeScene: {ShakeLevel: 1, ShakeDelay: 50})"));
    tables.skill(row(R"(id: #07, branch: 2, skillAffectType: Boomerang, skillType: Passive,
        groupType: [Branch2Skill], skillZoneType: Sky, repeatGap: 16384, skillCdType: SkillStart,
        attr: {Cd: 800, Range: 600}, affectGroup: 2100000, skillEvent: [#02, #99], gemPrefab: ruby,
        name: Toss, desc: Returns, icon: stick)"));
    tables.card(row(R"(id: #08, defaultUnlock: true, exSkill: 21, skillId: #07, poolId: 22,
        targetType: Event, targetId: #02,
        filter: {AttributerType: Weapon, AttributerId: 1203, Extra: [1, 2]}, preCard: [#08],
        close: #08, cancelPre: #99, chooseNum: 3, quality: IMMORTAl, weight: 128, name: Ace,
        desc: '/card/ace', icon: spade)"));
    tables.buffTree(row(R"(id: #09, buffId: #08, treeId: 31, close: [#08, #03], position: 32,
        relation: [33])"));
    tables.constants(row(R"(key: #10, monster_atk_min: 5, monster_speed_min: 20,
        monster_create_audio_cd: 1500, wall_destruction_hp: [70, 30])"));
    tables.call(row(R"(id: #11, callTargetType: Trap, range: 90, targetId: [#14], isImmortal: true,
        attr: {DefenceCount: 2}, skillEvent: [#02])"));
    tables.group(row(R"(id: #12, monsterId: [[902, 5], [901, 3]], teamType: 4, spawningArea: [2, 9],
        exp: 10.5, monsterTime: 400, silver: 0.1, gold: 7)"));
    tables.style(row(R"(id: #13, name: Bat, modelId: 51, monsterType: EliteBoss, size: 12000,
        actType: 52, MoveType: Sky, desc: Flies, skillId: [#07], eventId: [#02],
        statusImmunity: [Stun, Silence], attr: {GravityResistance: 53}, audioMove: [flap, '', hum],
        audioAttack: bite, audioDead: thud)"));
    tables.monster(row(R"(id: #14, monsterTag: GridMonster, type: #13, deadCall: [#14, #14],
        gridIncrease: [61], luckyDrop: [62], luckyGrid: [63], attr: {MaxHealthPoint: 100000})"));
}

} // namespace zel::test
