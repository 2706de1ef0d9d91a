#pragma once

#include "zel/base/numbers.h"
#include "zel/base/ordered_map.h"
#include "zel/battle/core/clock/battle_scheduler_data.h"

#include <memory>
#include <vector>

namespace zel {

/// The named schedules behind `BattleTime`. A callback may add and remove schedules, its own
/// included: a removed one runs no more, and an added one waits for the next pass.
class BattleSchedules {
public:
    /// Replaces a schedule of the same name.
    void add(BattleSchedulerData schedule);
    void remove(std::string_view name);
    void clear();

    [[nodiscard]] bool contains(std::string_view name) const { return m_byName.contains(name); }
    [[nodiscard]] int count() const { return countOf(m_byName); }

    /// One pass, in order of creation. An exception from a callback ends it.
    void runDue();

private:
    /// Shared with the pass, so that a schedule outlives its own removal.
    using Schedule = std::shared_ptr<BattleSchedulerData>;

    [[nodiscard]] bool isListed(const Schedule& schedule) const;

    OrderedMap<std::string, Schedule> m_byName;
    std::vector<Schedule> m_due;

    /// Removed schedules, for reuse: an enemy's health bar schedules anew on every hit.
    std::vector<Schedule> m_spares;
};

} // namespace zel
