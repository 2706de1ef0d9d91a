#include "zel/battle/core/attributes/attributes_data.h"

#include "support/allocations.h"
#include "support/test_engine.h"

namespace zel::bench {
namespace {

using namespace cfg::battle;

std::array<GainBaseAttr, 1> attackGain() {
    GainBaseAttr row;
    row.Attr = AttributeType::Attack;
    row.Type = ValueType::TenThousandths;
    row.Value = 100;
    return {row};
}

/// By the number of modifiers on the attribute.
void readAttribute(benchmark::State& state) {
    const test::TestEngine engine;
    const auto unit = AttributesData::Create(AttributerType::Hero);
    unit->AddGainAttr("Card|1", attackGain(), static_cast<int>(state.range()));
    measure(state, [&] { benchmark::DoNotOptimize(unit->getAttrIntValue(AttributeType::Attack)); });
}

/// A buff coming and going, with a tag that is too long for a string's own buffer.
void applyAndRemoveGain(benchmark::State& state) {
    const test::TestEngine engine;
    const auto unit = AttributesData::Create(AttributerType::Enemy);
    const auto rows = attackGain();
    measure(state, [&] {
        unit->AddGainAttr("Buff|3000101|3000100", rows, 3);
        unit->RemoveGainAttr("Buff|3000101|3000100", rows);
    });
}

BENCHMARK(readAttribute)->Name("AttributeRead")->Arg(0)->Arg(200);
BENCHMARK(applyAndRemoveGain)->Name("GainCycle");

} // namespace
} // namespace zel::bench
