// How monsters, and the constants that bound them, are stored.

#include "zel/config/encoding/field_list.h"
#include "zel/config/tables.h"

namespace zel::cfg::battle {

// `type` is the id of a row in `TbMonsterStyle`, not an enum value. The field `monsterType`
// belongs to the style, so it is reached through `Type_Ref`.
constexpr std::tuple kMonsterFields{
    field("id", &Monster::Id),
    field("monsterTag", &Monster::MonsterTag),
    reference<TbMonsterStyle>("type", &Monster::Type, &Monster::Type_Ref),
    reference<TbMonster>("deadCall", &Monster::DeadCall, &Monster::DeadCall_Ref),
    field("gridIncrease", &Monster::GridIncrease),
    field("luckyDrop", &Monster::LuckyDrop),
    field("luckyGrid", &Monster::LuckyGrid),
    field("attr", &Monster::Attr),
};
// `deadCall` leads back into the monsters' own table, so its pointers can be set only when that
// table is complete. Code that follows them from monster to monster must allow for a loop in the
// data.
ZEL_DEFINE_ROW(Monster, kMonsterFields)

constexpr std::tuple kMonsterStyleFields{
    field("id", &MonsterStyle::Id),
    field("name", &MonsterStyle::Name),
    field("modelId", &MonsterStyle::ModelId),
    field("monsterType", &MonsterStyle::MonsterType),
    field("size", &MonsterStyle::Size),
    field("actType", &MonsterStyle::ActType),
    field("MoveType", &MonsterStyle::MoveType),
    field("desc", &MonsterStyle::Desc),
    reference<TbSkill>("skillId", &MonsterStyle::SkillId, &MonsterStyle::SkillId_Ref),
    reference<TbSkillEvent>("eventId", &MonsterStyle::EventId, &MonsterStyle::EventId_Ref),
    field("statusImmunity", &MonsterStyle::StatusImmunity),
    field("attr", &MonsterStyle::Attr),
    field("audioMove", &MonsterStyle::AudioMove),
    field("audioAttack", &MonsterStyle::AudioAttack),
    field("audioDead", &MonsterStyle::AudioDead),
};
// `MoveType` alone is spelled with a capital in this list, and the name has to stay as the file
// has it.
ZEL_DEFINE_ROW(MonsterStyle, kMonsterStyleFields)

constexpr std::tuple kMonsterGroupFields{
    field("id", &MonsterGroup::Id),
    field("monsterId", &MonsterGroup::MonsterId),
    field("teamType", &MonsterGroup::TeamType),
    field("spawningArea", &MonsterGroup::SpawningArea),
    field("exp", &MonsterGroup::Exp),
    field("monsterTime", &MonsterGroup::MonsterTime),
    field("silver", &MonsterGroup::Silver),
    field("gold", &MonsterGroup::Gold),
};
// `monsterId` is a plain field, so `ResolveRef` sets no pointer for it. Whoever uses it has to
// look the monster up: `Get` throws for an unknown id, `GetOrDefault` gives null.
ZEL_DEFINE_ROW(MonsterGroup, kMonsterGroupFields)

constexpr std::tuple kMonsterAttrRatioFields{
    reference<TbMonster>("MonsterId", &MonsterAttrRatio::MonsterId,
                         &MonsterAttrRatio::MonsterId_Ref),
    field("MaxHealthPointGain", &MonsterAttrRatio::MaxHealthPointGain),
    field("AttackGain", &MonsterAttrRatio::AttackGain),
};
// Stores neither an `id` nor a `key`, so it is a part of other rows and not a table. Its reference
// still leads to a row of `TbMonster`.
ZEL_DEFINE_ROW(MonsterAttrRatio, kMonsterAttrRatioFields)

constexpr std::tuple kConstantsBattleFields{
    field("key", &ConstantsBattle::Key),
    field("monster_atk_min", &ConstantsBattle::MonsterAtkMin, "monsterAtkMin"),
    field("monster_speed_min", &ConstantsBattle::MonsterSpeedMin, "monsterSpeedMin"),
    field("monster_create_audio_cd", &ConstantsBattle::MonsterCreateAudioCd,
          "monsterCreateAudioCd"),
    field("wall_destruction_hp", &ConstantsBattle::WallDestructionHp, "wallDestructionHp"),
};
// These fields give two names, one with underscores and one in camel case. `key` is spelled alike
// in both styles and needs one. The table is keyed by it, through an overload of `keyOf`, because
// the row has no `Id`.
ZEL_DEFINE_ROW(ConstantsBattle, kConstantsBattleFields)

} // namespace zel::cfg::battle
