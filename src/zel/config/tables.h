/*
 * Gives each table a type of its own, by which field lists name the target of a reference and a
 * loader finds the file name. A table is built from JSON or from a binary buffer by the
 * constructors it inherits, and its `ResolveRef` then turns ids into pointers. That has to wait
 * until all tables are built, since some refer to tables further down. The pointers lead into the
 * tables' own rows, so the tables must outlive them.
 */
#pragma once

#include "zel/config/rows.h"
#include "zel/config/table.h"

/// The fourteen tables of the battle, in load order. `kFileName` is what the loader is asked for.

namespace zel::cfg::battle {

// Refers to no other table. Buffs and skill events refer to it.
struct TbSpLogicAdMapping final : Table<SpLogicAdMapping> {
    // Each file name here is `battle_` followed by the type's name in lower case.
    static constexpr std::string_view kFileName = "battle_tbsplogicadmapping";
    using Table::Table;
};

// Refers to skills, buffs and gains, which all load after it.
struct TbSkillEvent final : Table<SkillEvent> {
    static constexpr std::string_view kFileName = "battle_tbskillevent";
    using Table::Table;
};

struct TbBuff final : Table<Buff> {
    static constexpr std::string_view kFileName = "battle_tbbuff";
    using Table::Table;
};

struct TbSkillAffect final : Table<SkillAffect> {
    static constexpr std::string_view kFileName = "battle_tbskillaffect";
    using Table::Table;
};

struct TbSkillGain final : Table<SkillGain> {
    static constexpr std::string_view kFileName = "battle_tbskillgain";
    using Table::Table;
};

struct TbSkillProjectileAffect final : Table<SkillProjectileAffect> {
    static constexpr std::string_view kFileName = "battle_tbskillprojectileaffect";
    using Table::Table;
};

struct TbSkill final : Table<Skill> {
    static constexpr std::string_view kFileName = "battle_tbskill";
    using Table::Table;
};

struct TbCardPool final : Table<CardPool> {
    static constexpr std::string_view kFileName = "battle_tbcardpool";
    using Table::Table;
};

struct TbSkillBuffTree final : Table<SkillBuffTree> {
    static constexpr std::string_view kFileName = "battle_tbskillbufftree";
    using Table::Table;
};

// Keyed by `Key`, where the other tables use `Id`.
struct TbConstantsBattle final : Table<ConstantsBattle> {
    static constexpr std::string_view kFileName = "battle_tbconstantsbattle";
    using Table::Table;
};

struct TbSkillCall final : Table<SkillCall> {
    static constexpr std::string_view kFileName = "battle_tbskillcall";
    using Table::Table;
};

struct TbMonsterGroup final : Table<MonsterGroup> {
    static constexpr std::string_view kFileName = "battle_tbmonstergroup";
    using Table::Table;
};

struct TbMonsterStyle final : Table<MonsterStyle> {
    static constexpr std::string_view kFileName = "battle_tbmonsterstyle";
    using Table::Table;
};

// The members of `Table` are defined in table.cpp, so a further table also needs its `template
// class` line there, or it will not link.
struct TbMonster final : Table<Monster> {
    static constexpr std::string_view kFileName = "battle_tbmonster";
    using Table::Table;
};

} // namespace zel::cfg::battle
