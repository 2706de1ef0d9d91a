/*
 * Times one schedule against the battle clock: the first run falls due a start interval after
 * creation, and each later one a time interval after the run before it.
 */
#include "zel/battle/core/clock/battle_scheduler_data.h"

#include "zel/base/numbers.h"
#include "zel/battle/core/clock/battle_time.h"

namespace zel {

BattleSchedulerData::BattleSchedulerData(std::string schName, float startInterval, int targetCount,
                                         float timeInterval, Action<> callback)
    : m_schName(std::move(schName)),
      m_startInterval(startInterval),
      m_targetCount(targetCount),
      m_timeInterval(timeInterval),
      m_callback(std::move(callback)),
      m_startTime(BattleTime::time()) {}

bool BattleSchedulerData::isDue() const {
    const float dueTime =
        m_isStarted ? m_lastExecuteTime + m_timeInterval : m_startTime + m_startInterval;
    return BattleTime::time() >= dueTime;
}

bool BattleSchedulerData::checkAndExecute() {
    if (!isDue()) {
        return false;
    }
    // The flag and the run time are stored before the callback and the count after it, so a run
    // that throws is not counted but still delays the next.
    m_isStarted = true;
    m_lastExecuteTime = BattleTime::time();
    m_callback();
    m_currentCount = wrappingAdd(m_currentCount, 1);
    return m_targetCount > 0 && m_currentCount >= m_targetCount;
}

} // namespace zel
