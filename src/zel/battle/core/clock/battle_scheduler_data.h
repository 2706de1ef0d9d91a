#pragma once

#include "zel/base/delegate.h"

#include <string>

namespace zel {

/// One schedule on battle time, in seconds. Each interval counts from the last actual run, so a
/// long frame gives one run and pushes the later ones back.
class BattleSchedulerData {
public:
    /// Starts now. A `targetCount` of 0 or less repeats for good.
    BattleSchedulerData(std::string schName, float startInterval, int targetCount,
                        float timeInterval, Action<> callback);

    [[nodiscard]] const std::string& schName() const { return m_schName; }
    [[nodiscard]] bool isDue() const;

    /// Runs the callback if it is due. True when that was the last run.
    bool checkAndExecute();

    /// Lets go of the callback and of what it holds. Safe while the callback runs.
    void dropCallback() { m_callback = nullptr; }

private:
    std::string m_schName;
    float m_startInterval;
    int m_targetCount;
    float m_timeInterval;
    Action<> m_callback;
    float m_startTime;
    float m_lastExecuteTime = 0.0F;
    int m_currentCount = 0;
    bool m_isStarted = false;
};

} // namespace zel
