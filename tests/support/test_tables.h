#pragma once

#include "zel/config/aot_tables.h"
#include "zel/config/config_manager.h"

namespace zel::test {

/// A table set that is loaded and resolved, as a logic module would make it.
class ResolvedTables final : public cfg::AotTables {
public:
    explicit ResolvedTables(const JsonLoader& loader) : AotTables(loader) { ResolveRef(); }
    explicit ResolvedTables(const BinaryLoader& loader) : AotTables(loader) { ResolveRef(); }

    using AotTables::ResolveRef;
};

/// Real, resolved tables made from terse rows, and the configuration manager that serves them.
///
///     tables.skill("id: 1, skillType: Active, attr: {Cd: 800}, affectGroup: 2000001")
///         .bullet("id: 2000001, damageSource: {type: Self, attr: Attack}, attr: {Damage: 10000}")
///         .gain("id: 5, baseAttrGain: [{attr: Attack, type: Fixed, value: 3}], name: 'Big one'");
///
/// A row uses the keys of its JSON file. What it leaves out is zero or empty, enumeration members
/// go by name or number, and `{Kind: value}` stands for a list of attribute values. An unknown key
/// or name throws. Unless a constants row is added, there is one of zeros.
///
/// Rows may be added at any time. The next lookup then loads a new set, and the earlier sets stay
/// alive for the sake of whoever points into them.
class TestTables final : public IConfigManager {
public:
    TestTables& skill(std::string_view row) { return add("battle_tbskill", row); }
    TestTables& affect(std::string_view row) { return add("battle_tbskillaffect", row); }
    TestTables& bullet(std::string_view row) { return add("battle_tbskillprojectileaffect", row); }
    TestTables& buff(std::string_view row) { return add("battle_tbbuff", row); }
    TestTables& call(std::string_view row) { return add("battle_tbskillcall", row); }
    TestTables& event(std::string_view row) { return add("battle_tbskillevent", row); }
    TestTables& gain(std::string_view row) { return add("battle_tbskillgain", row); }
    TestTables& card(std::string_view row) { return add("battle_tbcardpool", row); }
    TestTables& buffTree(std::string_view row) { return add("battle_tbskillbufftree", row); }
    TestTables& spLogic(std::string_view row) { return add("battle_tbsplogicadmapping", row); }
    TestTables& monster(std::string_view row) { return add("battle_tbmonster", row); }
    TestTables& style(std::string_view row) { return add("battle_tbmonsterstyle", row); }
    TestTables& group(std::string_view row) { return add("battle_tbmonstergroup", row); }
    TestTables& constants(std::string_view row) { return add("battle_tbconstantsbattle", row); }

    TestTables& add(std::string_view fileName, std::string_view row);

    /// The set that holds every row added so far: `tables.set().TbSkill()[1]`.
    [[nodiscard]] const cfg::AotTables& set();

    /// One file in its JSON form.
    [[nodiscard]] Json file(std::string_view fileName) const;

private:
    const cfg::ConfigTable* findTable(TypeKey type) override { return &set().Get(type); }

    OrderedMap<std::string, Json::Array> m_rowsByFile;
    std::vector<std::unique_ptr<ResolvedTables>> m_sets;
    bool m_isLastSetCurrent = false;
};

} // namespace zel::test
