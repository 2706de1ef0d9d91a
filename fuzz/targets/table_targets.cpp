/*
 * Runs fuzz input through the table loaders and checks what comes out. Each entry point only wraps
 * its input in a callback that serves one file per call; `loadsTables` builds the whole set
 * through that callback, so JSON and binary tables meet the same checks. A documented refusal
 * gives false, while a broken promise leaves as an exception.
 */
#include "zel/base/text.h"
#include "zel/config/rows.h"

#include "fuzz/targets/target.h"
#include "support/test_tables.h"

namespace zel::fuzz {
namespace {

constexpr std::string_view kFileSeparator = "\n--\n";

template <class Row>
void inspect(const cfg::Table<Row>& table) {
    require(table.DataMap().size() == table.DataList().size(), "Every row has a key of its own.");
    const Row* next = table.DataList().data();
    for (const auto& [key, row] : table.DataMap()) {
        // `next` steps through the list while the loop walks the map, so the map must iterate in
        // list order.
        require(row == next++ && row == &table[key], "The keys lead to the rows, in file order.");
        require(isValidUtf8(row->ToString()), "A row holds only valid text.");
    }
}

void inspectEach(const auto&... tables) {
    (inspect(tables), ...);
}

bool loadsTables(const auto& loader) {
    // An `OutOfRangeError` counts as a refusal too, since it derives from `ArgumentError`.
    return accepts<FormatError, ArgumentError>([&] {
        const test::ResolvedTables set(loader);
        inspectEach(set.TbSpLogicAdMapping(), set.TbSkillEvent(), set.TbBuff(), set.TbSkillAffect(),
                    set.TbSkillGain(), set.TbSkillProjectileAffect(), set.TbSkill(),
                    set.TbCardPool(), set.TbSkillBuffTree(), set.TbConstantsBattle(),
                    set.TbSkillCall(), set.TbMonsterGroup(), set.TbMonsterStyle(), set.TbMonster());
    });
}

} // namespace

/// The input is an object of table files by name. One that it lacks has no rows.
bool runJsonTables(ByteView input) {
    Json files;
    return accepts<FormatError>([&] { files = Json::parse(asText(input)); }) &&
           loadsTables(cfg::AotTables::JsonLoader([&](const std::string& name) {
               const Json* const file = files.find(name);
               return file != nullptr ? *file : Json();
           }));
}

/// The input is table files in load order, with separators. Those after its end have no rows.
bool runBinaryTables(ByteView input) {
    const std::vector<std::string_view> files = split(asText(input), kFileSeparator);
    std::size_t next = 0;
    return loadsTables(cfg::AotTables::BinaryLoader([&](const std::string&) {
        // The name is ignored: the second call gets the second piece, whatever table asks.
        // `Bytes{0}` is one zero byte, not an empty buffer.
        return cfg::TableBuffer(next < files.size() ? toBytes(files[next++]) : Bytes{0});
    }));
}

} // namespace zel::fuzz
