#include "zel/config/aot_battle_config_util.h"

#include "support/allocations.h"
#include "support/tables/linked_rows.h"
#include "support/tables/table_bridge.h"
#include "support/tables/table_encoder.h"
#include "support/test_engine.h"

// Loading and resolving a set from the contents of its files. The argument is the number of rows,
// spread evenly over the tables.

namespace zel::bench {
namespace {

/// `encode(fileName, rows)` gives a file's contents, and `open(contents)` what a loader returns.
void measureLoad(benchmark::State& state, auto encode, auto open) {
    test::TestTables source;
    for (int rows = 0; rows < state.range(0); rows += test::kTableCount) {
        test::addLinkedRows(source, rows * 100);
    }
    OrderedMap<std::string, decltype(encode("", Json()))> files;
    const test::ResolvedTables firstLoad([&](const std::string& name) {
        return open(files.set(name, encode(name, source.file(name))));
    });

    measure(state, [&] {
        const test::ResolvedTables set(
            [&](const std::string& name) { return open(files.at(name)); });
        benchmark::DoNotOptimize(&set.TbMonster());
    });
}

void loadJson(benchmark::State& state) {
    measureLoad(state, [](std::string_view, const Json& rows) { return rows.dump(); }, Json::parse);
}
BENCHMARK(loadJson)->Name("Tables/Json")->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void loadBinary(benchmark::State& state) {
    measureLoad(state, test::encodeTable, [](const Bytes& file) { return cfg::TableBuffer(file); });
}
BENCHMARK(loadBinary)->Name("Tables/Binary")->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

/// One row through the bridge, as the battle's records fetch theirs.
void lookUp(benchmark::State& state) {
    const test::TestEngine engine;
    test::TestTables tables;
    const test::TableBridge bridge(&tables);
    for (int id = 0; id < 1000; ++id) {
        tables.buff(formatText("id: {0}", id));
    }
    benchmark::DoNotOptimize(AotBattleConfigUtil::getBuffConfig(0));

    int id = 0;
    measure(state, [&] {
        id = (id + 37) % 1000;
        benchmark::DoNotOptimize(AotBattleConfigUtil::getBuffConfig(id));
    });
}
BENCHMARK(lookUp)->Name("Tables/Lookup");

} // namespace
} // namespace zel::bench
