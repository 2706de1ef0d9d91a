/*
 * Keeps the schedules by name and runs those that are due. A pass first collects the due ones and
 * then runs them, so callbacks are free to change the map meanwhile. A schedule that is removed or
 * finished gives up its callback and waits among the spares until `add` fills it anew.
 */
#include "zel/battle/core/clock/battle_schedules.h"

#include <algorithm>

namespace zel {

void BattleSchedules::add(BattleSchedulerData schedule) {
    remove(schedule.schName());
    // A count of 1 means that only `m_spares` holds it. One that a running pass still holds has
    // more, and must not be overwritten under it.
    const auto spare = std::find_if(m_spares.begin(), m_spares.end(),
                                    [](const Schedule& kept) { return kept.use_count() == 1; });
    Schedule added;
    if (spare != m_spares.end()) {
        std::swap(*spare, m_spares.back());
        added = std::move(m_spares.back());
        m_spares.pop_back();
        *added = std::move(schedule);
    } else {
        added = std::make_shared<BattleSchedulerData>(std::move(schedule));
    }
    m_byName.set(added->schName(), added);
}

void BattleSchedules::remove(std::string_view name) {
    const Schedule removed = m_byName.valueOr(name);
    if (removed) {
        m_byName.erase(name);
        m_spares.push_back(removed);
        removed->dropCallback();
    }
}

void BattleSchedules::clear() {
    for (const auto& [name, schedule] : m_byName) {
        remove(schedule->schName());
    }
}

void BattleSchedules::runDue() {
    // Borrowed for its memory only, so that an exception or a nested pass finds nothing in it.
    std::vector<Schedule> due = std::exchange(m_due, {});
    for (const auto& [name, schedule] : m_byName) {
        if (schedule->isDue()) {
            due.push_back(schedule);
        }
    }
    for (const Schedule& schedule : due) {
        // An earlier callback of this pass may have removed it or put another under its name;
        // `isListed` compares pointers, so the old one is skipped either way.
        const bool isFinished = isListed(schedule) && schedule->checkAndExecute();
        // By now the name may belong to a schedule that the callback has made.
        if (isFinished && isListed(schedule)) {
            remove(schedule->schName());
        }
    }
    due.clear();
    m_due = std::move(due);
}

bool BattleSchedules::isListed(const Schedule& schedule) const {
    const Schedule* const listed = m_byName.find(schedule->schName());
    return listed != nullptr && *listed == schedule;
}

} // namespace zel
