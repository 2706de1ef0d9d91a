/*
 * Computes the three tables in double precision, each on the first call of its `table()`, and
 * keeps them for the rest of the program. Values are scaled by 10000 and truncated, then a few
 * listed entries are overwritten.
 */
#include "zel/battle/collision/shapes/lookup_tables.h"

#include "zel/base/numbers.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

namespace zel::BattleCore {
namespace {

/// An entry whose value lies so near a whole number that the formula cannot be left to decide it.
struct PinnedEntry {
    std::size_t index = 0;
    std::int16_t value = 0;
};

// The largest value, π for the arc cosine, becomes 31415 and still fits 16 bits.
template <class Table>
auto tabulate(double (*valueAt)(double index), std::initializer_list<PinnedEntry> pinned) {
    std::array<std::int16_t, Table::COUNT + 1> entries{};
    for (std::size_t index = 0; index < entries.size(); ++index) {
        entries[index] = truncateToInt<std::int16_t>(valueAt(toDouble(index)) * 10000.0);
    }
    // Runs after the loop, which would otherwise overwrite these values. An index must not exceed
    // `COUNT`, as it is not checked.
    for (const PinnedEntry& entry : pinned) {
        entries[entry.index] = entry.value;
    }
    return entries;
}

constexpr double kTurn = 2.0 * std::numbers::pi;

} // namespace

const std::array<std::int16_t, LUTSin::COUNT + 1>& LUTSin::table() {
    // Entry 600 is 30°, whose sine of 0.5 could truncate to 4999 or 5000 depending on the last
    // bit.
    static const auto entries = tabulate<LUTSin>(
        [](double index) { return std::sin(kTurn * index / COUNT); },
        {{600, 5000}, {3000, 5000}, {3999, -3412}, {4200, -5000}, {6381, -6553}, {6600, -4999}});
    return entries;
}

const std::array<std::int16_t, LUTCos::COUNT + 1>& LUTCos::table() {
    static const auto entries = tabulate<LUTCos>(
        [](double index) { return std::cos(kTurn * index / COUNT); },
        {{1200, 4999}, {2400, -5000}, {4800, -4999}, {5948, 4602}, {6000, 4999}, {6757, 9262}});
    return entries;
}

const std::array<std::int16_t, LUTAcos::COUNT + 1>& LUTAcos::table() {
    // Runs from π at index 0 down to 0 at index 4000.
    static const auto entries =
        tabulate<LUTAcos>([](double index) { return std::acos((index - HALF_COUNT) / HALF_COUNT); },
                          {{728, 22600}, {981, 21054}, {2760, 11809}});
    return entries;
}

} // namespace zel::BattleCore
