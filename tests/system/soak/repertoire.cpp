/*
 * Fills the test tables, and the assets in memory, with a wide mix of armaments, buffs, cards and
 * monsters for a long battle. Rows refer to one another by number, often to rows that are added
 * later, so the tables should be looked up only once the constructor is done. The constructor
 * keeps the ids that a caller needs to start a battle: armaments, the defenders' events, the
 * monsters that are not merely called by others, and cards. Many variants are picked by taking a
 * skill's id modulo the length of a list, so adding an entry to a list shifts what existing skills
 * get.
 */
#include "repertoire.h"

#include "zel/base/format.h"
#include "zel/base/numbers.h"
#include "zel/battle/core/constants/battle_audio.h"
#include "zel/battle/core/constants/battle_paths.h"
#include "zel/battle/units/skills/enemy_skill_ids.h"

#include "support/memory_resources.h"
#include "support/skill_rows.h"
#include "support/test_wav.h"
#include "support/unit_templates.h"

namespace zel::test {
namespace {

using namespace BattleConstants;
using Moment = cfg::battle::SkillEventType;

// Events that only report: one of these, plus the number of the moment.
constexpr int kEffectReports = 1000;
// The bases lie 100 apart, so the ranges stay separate only while the moments' numbers are below
// 100.
constexpr int kSkillReports = 1100;
// The last range ends below 1301, where the events that act begin.
constexpr int kUnitReports = 1200;

// The buffs of `kHitBuffs` take consecutive ids from here, 3'000'001 to 3'000'012 for the present
// twelve. They must stay below 3'000'101, the first of the special buffs in `addBuffs`.
constexpr int kFirstHitBuff = 3'000'001;

/// What the defenders' hits inflict. Each has an event with the same id.
constexpr std::array kHitBuffs{
    "durationType: Time, buffOverrideType: Stacking, "
    "attr: {StutasType: 3, Damage: 500, Overlay: 1000, MaxStacks: 3, Duration: 2000, Interval: "
    "500}",
    "durationType: Time, buffOverrideType: Independent, "
    "attr: {StutasType: 6, Damage: 500, AttackCount: 3, Interval: 300}",
    "durationType: Time, buffOverrideType: Overriding, attr: {StutasType: 2, Duration: 600}",
    "durationType: Time, buffOverrideType: Independent, attr: {StutasType: 10, Duration: 300}",
    "durationType: Time, buffOverrideType: Stacking, attrModifier: [1], "
    "attr: {StutasType: 4, MaxStacks: 2, Duration: 1500}",
    "durationType: Time, buffOverrideType: Independent, attrModifier: [1], "
    "attr: {GainLevel: 1, Duration: 1000}",
    "durationType: Instant, buffOverrideType: Independent, attr: {Damage: 3000}",
    "durationType: Infinite, buffOverrideType: Overriding, attr: {Damage: 300, Interval: 700}",
    "durationType: Time, buffOverrideType: Overriding, "
    "attr: {StutasType: 1, DefenceCount: 2, Duration: 800}",
    "durationType: Time, buffOverrideType: Overriding, attr: {StutasType: 15, Duration: 1000}",
    "durationType: Time, buffOverrideType: Overriding, attr: {StutasType: 16, Duration: 300}",
    "durationType: Time, buffOverrideType: Overriding, "
    "attr: {Heal: 1000, AttackCount: 2, Interval: 400}",
};

// Chosen by skill id modulo 5. The zones go by modulo 7 and the hit buffs by modulo 12. These
// lengths have no common factor, so a combination of the three returns only after 420 ids.
constexpr std::array kSelectors{"Nearest", "Random", "BossTarget, Elite, Nearest", "LowestHealth",
                                "FocusFire, Nearest"};
// "All" is repeated to make it the usual case: of seven consecutive ids, one gets "Ground" and one
// "Sky".
constexpr std::array kZones{"All", "All", "All", "Ground", "All", "All", "Sky"};

/// A change of one attribute, for every holder of a kind.
struct Gain {
    // Goes into the row as the type of the gain's target.
    std::string_view holder;
    // The first part of the row's key: "bullet" gives `bulletAttrGain`. It has to suit the holder.
    std::string_view list;
    std::string_view attribute;
    int value;
    std::string_view type = "Fixed";
};

/// Each card can be taken twice.
constexpr Gain kCardGains[] = {
    {"Bullet", "bullet", "ThroughNum", 1},
    {"Bullet", "bullet", "HitRebound", 1},
    {"Bullet", "bullet", "EdgeRebound", 1},
    {"Bullet", "bullet", "SplitNum", 1},
    {"Bullet", "bullet", "SplitAngle", 20},
    {"Bullet", "bullet", "Knockback", 20},
    {"Affect", "affect", "Knockback", 20},
    {"Affect", "affect", "Radius", 2500, "TenThousandths"},
    {"Buff", "buff", "GainLevel", 1},
    {"Skill", "skill", "Cd", -2000, "TenThousandths"},
    {"Weapon", "base", "Attack", 10},
    {"Monster", "base", "MaxHealthPoint", 1000, "TenThousandths"},
};

// One skill that enemies use. `kind` selects the effect's row, template and collider, while
// `fields` is pasted into the skill's row, so the two must describe the same sort of effect.
struct EnemyAttack {
    int skillId;
    std::string_view kind;
    std::string_view fields;
};

constexpr int kSpit = 501;
constexpr int kBite = 502;
constexpr int kAuraOfHaste = 503;
constexpr int kRetaliation = 504;
// Not in `kEnemyAttacks`, because it calls monsters instead of having an effect. `addEnemySkills`
// writes its rows separately.
constexpr int kSummons = 505;

// Each entry gets one set of rows, but a template for each monster kind, so an entry in
// `kMonsters` can be given any of these skills without further assets.
constexpr EnemyAttack kEnemyAttacks[] = {
    {EnemySkillId::Strike, "AffectSingle", "skillType: Loop, skillAffectType: Single"},
    {EnemySkillId::Laser, "AffectSingle", "skillType: Loop, skillAffectType: Laser"},
    {EnemySkillId::NecromancerLaser, "AffectSingle", "skillType: Loop, skillAffectType: Laser"},
    {EnemySkillId::BigHeadDoctorBullet, "AffectBullet", "skillType: Loop, skillAffectType: Bullet"},
    {EnemySkillId::Suicide, "AffectSuicide", "skillType: Loop, skillAffectType: Suicide"},
    {EnemySkillId::CircleBoom, "AffectCircle", "skillType: Passive, skillAffectType: Circle"},
    {kSpit, "AffectBullet", "skillType: Loop, skillAffectType: Bullet"},
    {kBite, "AffectSingle", "skillType: Loop, skillAffectType: Single"},
    {kAuraOfHaste, "AffectHalo", "skillType: Passive, skillAffectType: Halo"},
    {kRetaliation, "AffectBullet", "skillType: Passive, skillAffectType: Bullet"},
};

// Events by which units use skills and give themselves buffs.
constexpr int kExplodesAtDeath = 1301;
// The events from 1301 to 1303 and 1308 use a skill. Those from 1304 to 1307 give a buff.
constexpr int kBornWithAura = 1302;
constexpr int kRetaliates = 1303;
constexpr int kSprintsWhenHit = 1304;
constexpr int kScattersAll = 1305;
constexpr int kShufflesAll = 1306;
// Held by the defenders through `defenderEventIds`, not by a monster.
constexpr int kRallies = 1307;
// Listed among the effect events of each armament.
constexpr int kKillsExplode = 1308;

// The texts are pasted into the style and monster rows, so they use the keys of those tables. An
// id of zero for the skill or the event means that the kind has none.
struct MonsterKind {
    // Names the style row, the monster row and the enemy's template alike.
    int id;
    int skillId = 0;
    int eventId = 0;
    std::string_view style = "monsterType: Normal, MoveType: Ground";
    std::string_view monster = "monsterTag: None";
    std::string_view attributes = "DodgeRate: 500";
    int health = 400;
    EnemyLook look{};
};

// Kinds from this id on enter the battle only when another monster calls them, so `addMonsters`
// leaves them out of its result. A kind meant to be spawned directly needs a smaller id.
constexpr int kFirstCalledMonster = 101;
constexpr EnemyLook kSprite{.isSprite = true};
constexpr EnemyLook kAmongFellows{.layer = CollideLayer::Enemy}; ///< In reach of its own side.

// Kind 7 calls 101 through its skill, and the deaths of 8 and 9 call 102 and 103. None of the
// called kinds calls another, so the chain ends there. The kinds that are meant to be in reach of
// their own side use `kAmongFellows`.
constexpr MonsterKind kMonsters[] = {
    {.id = 1, .look = {.isSprite = true, .hasDeathClip = false}},
    {.id = 2, .skillId = EnemySkillId::Strike, .eventId = kSprintsWhenHit, .look = kAmongFellows},
    {.id = 3, .skillId = kBite, .look = {.hasDeathSkeleton = true, .shakes = true}},
    {.id = 4,
     .skillId = kSpit,
     .style = "monsterType: Normal, MoveType: Sky",
     .look = {.isSprite = true, .layer = CollideLayer::EnemySky}},
    {.id = 5, .skillId = EnemySkillId::Suicide, .look = kAmongFellows},
    {.id = 6, .skillId = kBite, .eventId = kExplodesAtDeath, .look = kAmongFellows},
    {.id = 7, .skillId = kSummons, .health = 1000},
    {.id = 8, .skillId = kBite, .monster = "deadCall: [102, 102]", .look = kSprite},
    {.id = 9, .skillId = kSpit, .monster = "deadCall: [103]"},
    {.id = 10, .eventId = kRetaliates, .attributes = "BlockBullet: 1, BlockDamage: 3"},
    {.id = 11, .eventId = kBornWithAura, .attributes = "BulletTurn: 1", .look = kSprite},
    {.id = 12, .eventId = kScattersAll, .style = "monsterType: Box, MoveType: Ground"},
    {.id = 13,
     .skillId = EnemySkillId::Laser,
     .style = "monsterType: Elite, MoveType: Ground, statusImmunity: [Stun, Burn]",
     .attributes = "KnockbackResistance: 5000, DebuffResistance: 5000",
     .health = 1500},
    {.id = 14,
     .skillId = EnemySkillId::NecromancerLaser,
     .eventId = kShufflesAll,
     .style = "monsterType: Boss, MoveType: Ground",
     .health = 2000,
     .look = {.size = {150.0F, 150.0F}, .priority = EnemySkeletonUpdatePriority::High}},
    {.id = 15,
     .skillId = EnemySkillId::BigHeadDoctorBullet,
     .style = "monsterType: Boss, MoveType: Ground",
     .health = 2000},
    {.id = 101, .skillId = kBite, .monster = "monsterTag: CallMonster", .health = 100},
    {.id = 102, .monster = "monsterTag: SplitMonster", .health = 100, .look = kSprite},
    {.id = 103, .skillId = kSpit, .monster = "monsterTag: RevivedMonster", .health = 200},
};

/// The ids of the events that report these moments, each after a comma.
std::string reportsOf(int firstId, std::initializer_list<Moment> moments) {
    // The text starts with a comma so that it can follow another id directly. With a base of 1100,
    // moments numbered 4 and 5 would give ", 1104, 1105". Where the list stands alone, the caller
    // has to cut the first two characters.
    std::string ids;
    for (const Moment moment : moments) {
        appendFormatted(ids, ", {0}", firstId + static_cast<int>(moment));
    }
    return ids;
}

std::string effectReports() {
    using enum Moment;
    // Shared by the effects of armaments, the blast, the enemies' attacks and the buffs, so a
    // moment added here is reported for all of them.
    return reportsOf(kEffectReports,
                     {Kill, KillEliteBoss, AffectEnd, AffectSettlement, AffectSettleHit, AffectHit,
                      AffectCritical, CauseDamage, BuffDead, TargetFirstHit, EveryTargetFirst,
                      TargetMainHit, TargetOtherHit, TimePoint, Interval});
}

void addReportEvents(TestTables& tables) {
    // Each moment gets a row in each range, whether or not a list names it, so the ids made by
    // `reportsOf` from these bases have their event.
    for (const int firstId : {kEffectReports, kSkillReports, kUnitReports}) {
        for (const Moment moment : enumValues<Moment>()) {
            tables.event(formatText("id: {0}, skillEventType: {1}, attr: {{Interval: 500}}",
                                    firstId + static_cast<int>(moment), moment));
        }
    }
}

void addGain(TestTables& tables, int id, const Gain& gain) {
    tables.gain(formatText("id: {0}, skillGainTarget: [{{type: {1}, idType: All}}], "
                           "{2}AttrGain: [{{attr: {3}, type: {4}, value: {5}}}]",
                           id, gain.holder, gain.list, gain.attribute, gain.type, gain.value));
}

void addBuff(TestTables& tables, int id, std::string_view fields) {
    // The reports bring their own leading comma, so {1} follows 900 directly.
    tables.buff(formatText("id: {0}, target: Target, damageSource: {{type: Self, attr: Attack}}, "
                           "skillEvent: [900{1}], "
                           "{2}",
                           id, effectReports(), fields));
}

/// With an event that gives it at that moment.
void addBuff(TestTables& tables, int id, std::string_view fields, int eventId, Moment moment) {
    addBuff(tables, id, fields);
    // The event and the buff live in different tables, so they may share an id, as the hit buffs
    // do.
    tables.event(formatText("id: {0}, skillEventType: {1}, buffId: {2}", eventId, moment, id));
}

void addBuffs(TestTables& tables) {
    // A buff's level is added to the ids of its gains.
    for (int level = 0; level <= 3; ++level) {
        // The `attrModifier` of a buff names its gain at level 0. A buff with [1] at level 2 thus
        // uses gain 3, which takes 70 from the speed. The three groups start at 1, 10 and 20 and
        // have four levels each, which keeps them apart and below the cards' gains from 100 on.
        addGain(tables, 1 + level, {"Monster", "base", "MoveSpeed", -30 - 20 * level});
        addGain(tables, 10 + level, {"Monster", "base", "MoveSpeed", 50 + 10 * level});
        addGain(tables, 20 + level, {"Skill", "skill", "AffectCount", 1});
    }

    int id = kFirstHitBuff;
    for (const char* const fields : kHitBuffs) {
        // The ids follow the order of `kHitBuffs`, and `addArmamentRows` counts on that when it
        // computes the id of an event.
        addBuff(tables, id, formatText("type: Debuff, {0}", fields), id, Moment::AffectHit);
        ++id;
    }
    // Needs no event here, because the halo skill names it as its `AuraBuff`. It shares the speed
    // gains from 10 on with the buff below.
    addBuff(tables, kAura,
            "durationType: Infinite, buffOverrideType: Stacking, attrModifier: [10], "
            "attr: {MaxStacks: 3}");
    addBuff(tables, 3'410'231,
            "durationType: Infinite, buffOverrideType: Overriding, attrModifier: [10]",
            kSprintsWhenHit, Moment::BeHit);
    // This buff and the next are given once, at birth, and carry an `spLogic` in place of a
    // duration type.
    addBuff(tables, 3'000'101, "spLogic: 1, buffOverrideType: Overriding, attr: {Interval: 4000}",
            kScattersAll, Moment::Born);
    addBuff(tables, 3'000'102, "spLogic: 3, buffOverrideType: Overriding, attr: {Interval: 4000}",
            kShufflesAll, Moment::Born);
    // The only buff here that uses the gains from 20 on, which raise `AffectCount`. Its event
    // reaches the defenders, so it helps them rather than the monsters.
    addBuff(tables, 3'000'103,
            "durationType: Time, buffOverrideType: Stacking, attrModifier: [20], "
            "attr: {Heal: 1000, MaxStacks: 2, AttackCount: 2, Interval: 500}",
            kRallies, Moment::WeaponHit);
}

void addLooksAndSounds() {
    // Covers each status, so a change to the statuses in `kHitBuffs` needs no new template here.
    for (const auto status : enumValues<cfg::battle::StatusType>()) {
        addEffectTemplate(formatText(BattleConstants::Prefab::EnemyStatus, status));
    }
    for (const std::string_view name : {"Burn_back", "Stun_back", "3000008_back"}) {
        addEffectTemplate(formatText(BattleConstants::Prefab::EnemyStatus, name));
    }
    // 3'000'008 is the eighth entry of `kHitBuffs`, the endless one, and 3'000'103 is the buff
    // that `kRallies` gives. Reordering `kHitBuffs` would move the first of these.
    for (const int buffId : {kAura, 3'000'008, 3'000'103}) {
        addEffectTemplate(formatText(Path::Buff, buffId));
    }
    addAsset(BattleAudio::weapon_judgement_fire_laser, silentWav(0.5F));
}

void addDefenderSkill(TestTables& tables, const SkillRows& rows, const AffectCollider& collider) {
    addSkillRows(tables, rows);
    // The same template is stored below three folders, so the skill finds its effect whichever of
    // these a unit loads from.
    for (const std::string_view folder : {"Hero1", "Weapon1", "Defencer"}) {
        addAffectTemplate(
            formatText("{0}{1}/{2}-{3}.prefab", Path::Skill, folder, rows.id, rows.effectId()),
            rows.kind, collider);
    }
}

/// Its id decides the skill's buff, its way of aiming, its reach and its kind of cooldown.
void addArmamentRows(TestTables& tables, const Armament& armament, SkillRows rows,
                     const AffectCollider& collider) {
    // The rules below all start from this id. Id 10, for example, starts its cooldown at
    // `SkillStart`, inflicts buff 3'000'011, has element 3, aims at "Nearest" and reaches the zone
    // "Ground".
    const int id = armament.skillId;
    // An armament without `onCast` becomes passive. `substr(2)` cuts the comma and space with
    // which the reports begin, since here they open the list.
    const std::string fields = formatText(
        "branch: 2, skillType: {0}, skillCdType: {1}, skillEvent: [{2}]",
        armament.onCast != nullptr ? "Loop" : "Passive", id % 2 == 0 ? "SkillStart" : "SkillEnd",
        reportsOf(kSkillReports, {Moment::SkillStart, Moment::SkillEnd}).substr(2));
    // The remainder keeps the id within the hit buffs: skill 12 gets the first one again,
    // 3'000'001.
    const std::string events = formatText("{0}, {1}, {2}", effectReports(), kKillsExplode,
                                          kFirstHitBuff + id % countOf(kHitBuffs));
    // Extends the attributes that the caller has set, so it must be built before they are replaced
    // below. Only effects that are not projectiles get gravity. The element goes by modulo 7 like
    // the zone, so each element stays tied to one zone.
    const std::string effect =
        formatText("{0}, Damage: 5000, Element: {1}{2}", rows.effectAttributes, id % 7,
                   rows.isProjectile() ? "" : ", Gravity: 200, GravityTime: 400");
    rows.id = id;
    rows.fields = fields;
    rows.attributes = "Cd: 3000, AffectWave: 2, AffectCount: 2, AffectAngle: 20, AffectRadius: 300";
    rows.effectAttributes = effect;
    rows.effectEvents = events;
    rows.selectors = checkedAt(kSelectors, id % countOf(kSelectors));
    rows.zone = checkedAt(kZones, id % countOf(kZones));
    addDefenderSkill(tables, rows, collider);
}

std::vector<Armament> addArmaments(TestTables& tables) {
    std::vector<Armament> armaments;
    for (const Emitter& emitter : allEmitters()) {
        // The count is read before the entry is added, so the ids start at 1 and run on without
        // gaps through both loops. They have to stay below 400, where the blast and then the
        // enemies' own skills begin.
        armaments.push_back(
            {emitter.name, countOf(armaments) + 1, emitter.onCast, emitter.onTrigger});
        const std::string kind = formatText("Affect{0}", emitter.kind);
        SkillRows rows{.kind = kind};
        // Projectiles are small, with a radius of 20. Other effects have 120 and also get a count
        // and a movement.
        const std::string attributes = formatText(
            "Radius: {0}, Width: 100, Height: 300, MoveSpeed: 800, Duration: 1500, Interval: "
            "400{1}",
            rows.isProjectile() ? 20 : 120, rows.isProjectile() ? "" : ", Count: 3, Move: 400");
        rows.effectAttributes = attributes;
        addArmamentRows(tables, armaments.back(), rows, colliderOf(kind));
    }
    for (const ShapeCase& shape : everyShape()) {
        const ShapeSetup& setup = shape.setup;
        // Shapes bring their own attributes and collider and are started through `launch`, without
        // `onCast` or `onTrigger`.
        armaments.push_back(
            {.name = setup.kind, .skillId = countOf(armaments) + 1, .launch = shape.launch});
        addArmamentRows(tables, armaments.back(),
                        {.kind = setup.kind, .effectAttributes = setup.attributes}, setup.collider);
    }
    return armaments;
}

void addFollowUpBlast(TestTables& tables) {
    constexpr int kBlast = 400;
    // Leaves out `kKillsExplode`, which the armaments have, so a kill by the blast does not set
    // off another blast.
    const std::string events = effectReports();
    addDefenderSkill(tables,
                     {.kind = "AffectCircle",
                      .fields = "skillType: Passive, skillAffectType: Circle",
                      .effectAttributes = "Damage: 5000, Radius: 150",
                      .effectEvents = events,
                      .id = kBlast},
                     kCircle);
    // Hangs the blast on the kills of the armaments, with a delay and a chance, so that it follows
    // some of them and not at once.
    tables.event(formatText("id: {0}, skillEventType: Kill, skillId: {1}, delay: 100, "
                            "eventSelectorType: [HitTarget], attr: {{Chance: 3000}}",
                            kKillsExplode, kBlast));
}

void addEnemySkills(TestTables& tables) {
    const std::string events = effectReports();
    for (const EnemyAttack& attack : kEnemyAttacks) {
        const std::string fields = formatText("skillCdType: SkillEnd, {0}", attack.fields);
        // Only the halo names a buff to spread. Bullets get a small radius, and the remaining
        // kinds the same 200 as the halo.
        const std::string effect =
            formatText("Damage: 10000, MoveSpeed: 800, {0}",
                       attack.kind == "AffectHalo" ? formatText("Radius: 200, AuraBuff: {0}", kAura)
                       : attack.kind == "AffectBullet" ? "Radius: 20"
                                                       : "Radius: 200");
        const SkillRows rows{.kind = attack.kind,
                             .fields = fields,
                             .attributes = "Cd: 800, Range: 500, AffectWave: 2",
                             .effectAttributes = effect,
                             .effectEvents = events,
                             .id = attack.skillId};
        addSkillRows(tables, rows);
        // The path holds the monster's id as well as the skill's, so each pair needs its own
        // template: ten attacks for eighteen kinds make 180.
        for (const MonsterKind& monster : kMonsters) {
            addAffectTemplate(formatText("{0}Enemy{1}/{2}-{3}.prefab", Path::Enemy, monster.id,
                                         rows.id, rows.effectId()),
                              attack.kind, colliderOf(attack.kind, CollideLayer::EnemySkill));
        }
    }
    // The skill finds the call row through `affectGroup`, so the two ids must agree. Naming 101
    // twice calls two of them.
    tables.call("id: 4000505, callTargetType: Monster, range: 100, targetId: [101, 101]")
        .skill(formatText("id: {0}, skillType: Loop, skillCdType: SkillEnd, skillAffectType: Call, "
                          "affectGroup: 4000505, attr: {{Cd: 700, Range: 1200}}",
                          kSummons));

    constexpr std::string_view kEvent = "id: {0}, skillEventType: {1}, skillId: {2}, "
                                        "attr: {{TriggerCountdown: 1000}}";
    // These skills are passive, so a monster uses them through its event: kind 6 when it dies, 11
    // when it is born and 10 when it loses health.
    tables.event(formatText(kEvent, kExplodesAtDeath, Moment::Dead, EnemySkillId::CircleBoom))
        .event(formatText(kEvent, kBornWithAura, Moment::Born, kAuraOfHaste))
        .event(formatText(kEvent, kRetaliates, Moment::HPLess, kRetaliation));
}

std::vector<int> addMonsters(TestTables& tables) {
    using enum Moment;
    // Turns the zero of an absent id into nothing, so that the list in the row is empty instead of
    // naming id 0.
    const auto listOf = [](int id) { return id != 0 ? toText(id) : ""; };
    std::vector<int> uncalled;
    for (const MonsterKind& kind : kMonsters) {
        std::string events =
            listOf(kind.eventId) + reportsOf(kUnitReports, {Born, BeHit, HPLess, Dead, Interval});
        // Without an event of its own, the kind's list would open with the comma of the reports.
        // With one, it starts with a digit and nothing is removed.
        events.erase(0, events.find_first_not_of(", "));
        // The monster row points to its style through `type`, and both use the kind's id.
        tables
            .style(formatText("id: {0}, size: 10000, skillId: [{1}], eventId: [{2}], {3}, "
                              "attr: {{MoveSpeed: 150, HitRate: 10000, {4}}}",
                              kind.id, listOf(kind.skillId), events, kind.style, kind.attributes))
            .monster(
                formatText("id: {0}, type: {0}, {1}, attr: {{MaxHealthPoint: {2}, Attack: 50}}",
                           kind.id, kind.monster, kind.health));
        addEnemyTemplate(formatText(BattleConstants::Prefab::Enemy, kind.id, kind.id), kind.look);
        // The called kinds get rows and a template like the others, and are only kept out of the
        // result.
        if (kind.id < kFirstCalledMonster) {
            uncalled.push_back(kind.id);
        }
    }
    return uncalled;
}

std::vector<int> addCards(TestTables& tables) {
    std::vector<int> ids;
    for (const Gain& gain : kCardGains) {
        // The count is read before the id is added, so the twelve gains get 100 to 111. The gain
        // and its card share the id, which is clear of the gains that `addBuffs` numbers up to 23.
        const int id = ids.emplace_back(100 + countOf(ids));
        addGain(tables, id, gain);
        tables.card(formatText("id: {0}, targetType: Gain, targetId: {0}, chooseNum: 2", id));
    }
    return ids;
}

} // namespace

// The members are initialised in the order of their declaration, whatever the order here. That
// does no harm, because these functions only add rows and assets, and none reads what another has
// added.
Repertoire::Repertoire(TestTables& tables)
    : armaments(addArmaments(tables)),
      defenderEventIds{kRallies, kUnitReports + static_cast<int>(Moment::TimePoint)},
      monsterIds(addMonsters(tables)),
      cardIds(addCards(tables)) {
    // The remaining steps yield no ids to keep. They supply the rows that the armaments, monsters
    // and cards already name, such as the report events and the buffs, so leaving one out would
    // leave references without a target.
    addCommonSkillRows(tables);
    addReportEvents(tables);
    addBuffs(tables);
    addFollowUpBlast(tables);
    addEnemySkills(tables);
    addLooksAndSounds();
}

} // namespace zel::test
