#include "support/tables/table_layout.h"

#include "zel/base/format.h"
#include "zel/base/ordered_map.h"
#include "zel/base/text.h"
#include "zel/base/type_key.h"
#include "zel/config/enums.h"

#include <algorithm>
#include <cctype>

namespace zel::test {
namespace {

constexpr std::string_view kLayouts = R"(
    battle_tbsplogicadmapping: {id: int},
    battle_tbskillevent: {
        id: int, devDesc: string, skillEventType: SkillEventType,
        attr: [{attr: AttrEventType, value: int}], delay: int, unlock: UnlockType, skillId: int,
        buffId: int, gainId: int, spLogic: int, eventSelectorType: [EventSelectorType]},
    battle_tbbuff: {
        id: int, type: BuffType, groupType: [GroupType], durationType: SkillDurationType,
        damageSource: {type: AffectTargetType, attr: DamageSourceType},
        attr: [{attr: AttrBuffType, value: int}], attrModifier: [int], spLogic: int,
        buffOverrideType: BuffOverrideType, target: AffectTargetType, buffTarget: [AttributerType],
        skillEvent: [int], icon: string, name: string, desc: string},
    battle_tbskillaffect: {
        id: int, groupType: [GroupType],
        damageSource: {type: AffectTargetType, attr: DamageSourceType},
        attr: [{attr: AttrAffectType, value: int}], selector: [SkillSelectorType],
        skillEvent: [int], shakeScene: {ShakeLevel: int, ShakeDelay: int}},
    battle_tbskillgain: {
        id: int, unlockType: UnlockType, preCard: [int],
        skillGainTarget: [{type: GainSourceType, idType: GainTargetType, targetId: int}],
        baseAttrGain: [{attr: AttributeType, type: ValueType, value: int}],
        skillAttrGain: [{attr: AttrSkillType, type: ValueType, value: int}],
        affectAttrGain: [{attr: AttrAffectType, type: ValueType, value: int}],
        bulletAttrGain: [{attr: AttrBulletType, type: ValueType, value: int}],
        buffAttrGain: [{attr: AttrBuffType, type: ValueType, value: int}],
        callAttrGain: [{attr: AttrCallType, type: ValueType, value: int}],
        eventAttrGain: [{attr: AttrEventType, type: ValueType, value: int}],
        name: string, desc: string, icon: string},
    battle_tbskillprojectileaffect: {
        id: int, target: [SkillSelectorType], groupType: [GroupType],
        damageSource: {type: AffectTargetType, attr: DamageSourceType},
        attr: [{attr: AttrBulletType, value: int}], skillEvent: [int],
        shakeScene: {ShakeLevel: int, ShakeDelay: int}},
    battle_tbskill: {
        id: int, branch: int, skillAffectType: SkillAffectType, skillType: SkillType,
        groupType: [GroupType], skillZoneType: ZoneType, repeatGap: int, skillCdType: SkillCdType,
        attr: [{attr: AttrSkillType, value: int}], affectGroup: int, skillEvent: [int],
        gemPrefab: string, name: string, desc: string, icon: string},
    battle_tbcardpool: {
        id: int, defaultUnlock: bool, exSkill: int, skillId: optional, poolId: int,
        targetType: TargetType, targetId: int,
        filter: {AttributerType: AttributerType, AttributerId: int, Extra: [int]},
        preCard: [int], close: int, cancelPre: int, chooseNum: int, quality: ItemQuality,
        weight: int, name: string, desc: string, icon: string},
    battle_tbskillbufftree: {
        id: int, buffId: int, treeId: int, close: [int], position: int, relation: [int]},
    battle_tbconstantsbattle: {
        key: int, monster_atk_min: int, monster_speed_min: int, monster_create_audio_cd: int,
        wall_destruction_hp: [int]},
    battle_tbskillcall: {
        id: int, callTargetType: CallTargetType, range: int, targetId: [int], isImmortal: bool,
        attr: [{attr: AttrCallType, value: int}], skillEvent: [int]},
    battle_tbmonstergroup: {
        id: int, monsterId: map, teamType: int, spawningArea: [int], exp: float, monsterTime: int,
        silver: float, gold: float},
    battle_tbmonsterstyle: {
        id: int, name: string, modelId: int, monsterType: MonsterType, size: int, actType: int,
        MoveType: ZoneType, desc: string, skillId: [int], eventId: [int],
        statusImmunity: [StatusType], attr: [{attr: AttributeType, value: int}],
        audioMove: [string], audioAttack: string, audioDead: string},
    battle_tbmonster: {
        id: int, monsterTag: MonsterTag, type: int, deadCall: [int], gridIncrease: [int],
        luckyDrop: [int], luckyGrid: [int], attr: [{attr: AttributeType, value: int}]})";

template <class... Enums>
OrderedMap<std::string, const EnumInfo*> byName() {
    return {{std::string(TypeKey::of<Enums>().name()), &EnumInfo::of<Enums>()}...};
}

int enumMember(const std::string& enumeration, const std::string& member) {
    using namespace cfg::battle;
    static const auto enumerations =
        byName<AffectTargetType, AttrAffectType, AttrBuffType, AttrBulletType, AttrCallType,
               AttrEventType, AttributerType, AttributeType, AttrSkillType, BuffOverrideType,
               BuffType, CallTargetType, DamageSourceType, EventSelectorType, GainSourceType,
               GainTargetType, GroupType, cfg::item::ItemQuality, MonsterTag, MonsterType,
               SkillAffectType, SkillCdType, SkillDurationType, SkillEventType, SkillSelectorType,
               SkillType, StatusType, TargetType, UnlockType, ValueType, ZoneType>();
    const EnumInfo* const info = enumerations.valueOr(enumeration);
    const std::optional<int> value = info != nullptr ? info->valueOf(member) : std::nullopt;
    if (!value) {
        throw ArgumentError(formatText("'{0}' is no {1}", member, enumeration));
    }
    return *value;
}

Json completedScalar(const std::string& type, const Json& terse) {
    static const Json emptyValues = parseTerse("bool: false, string: '', optional: null, map: []");
    if (terse.isNull()) {
        const Json* const empty = emptyValues.find(type);
        return empty != nullptr ? *empty : Json(0);
    }
    return terse.isString() && type != "string" ? enumMember(type, terse.asString()) : terse;
}

Json completedRecord(const Json& layout, const Json& terse) {
    if (!terse.isNull()) {
        for (const Json::Member& member : terse.asObject()) {
            if (layout.find(member.key) == nullptr) {
                throw ArgumentError(
                    formatText("'{0}' is no key of {1}", member.key, layout.dump()));
            }
        }
    }
    Json::Object record;
    for (const auto& [key, fieldLayout] : layout.asObject()) {
        const Json* const given = terse.find(key);
        record.push_back({key, completed(fieldLayout, given != nullptr ? *given : Json())});
    }
    return record;
}

Json completedList(const Json& itemLayout, const Json& terse) {
    Json::Array list;
    if (terse.isObject()) {
        for (const auto& [attribute, value] : terse.asObject()) {
            list.push_back(
                completed(itemLayout, Json::Object{{"attr", attribute}, {"value", value}}));
        }
    } else if (!terse.isNull()) {
        for (const Json& item : terse.asArray()) {
            list.push_back(completed(itemLayout, item));
        }
    }
    return list;
}

bool isWordLetter(unsigned char letter) {
    return std::isalnum(letter) != 0 || letter == '_';
}

/// Takes a quoted text, a run of word letters or one other character off the front.
std::string_view takeToken(std::string_view& text) {
    std::size_t length = std::ranges::find_if_not(text, isWordLetter) - text.begin();
    if (text.front() == '\'' || text.front() == '"') {
        length = std::min(text.find(text.front(), 1), text.size() - 1) + 1;
    }
    const std::string_view token = text.substr(0, std::max<std::size_t>(length, 1));
    text.remove_prefix(token.size());
    return token;
}

} // namespace

Json parseTerse(std::string_view text) {
    std::string json;
    while (!text.empty()) {
        const std::string_view token = takeToken(text);
        const bool isBareWord = std::isalpha(static_cast<unsigned char>(token.front())) != 0 &&
                                token != "true" && token != "false" && token != "null";
        json += isBareWord ? formatText("\"{0}\"", token) : replaceAll(token, "'", "\"");
    }
    return Json::parse(trim(json).starts_with('{') ? json : '{' + json + '}');
}

const Json& rowLayoutOf(std::string_view fileName) {
    static const Json layouts = parseTerse(kLayouts);
    return layouts.at(fileName);
}

Json completed(const Json& layout, const Json& terse) {
    if (layout.isObject()) {
        return completedRecord(layout, terse);
    }
    if (layout.isArray()) {
        return completedList(layout.asArray().front(), terse);
    }
    return completedScalar(layout.asString(), terse);
}

} // namespace zel::test
