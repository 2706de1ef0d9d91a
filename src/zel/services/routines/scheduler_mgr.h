#pragma once

#include "zel/base/delegate.h"
#include "zel/base/ordered_map.h"
#include "zel/platform/scene/component.h"

#include <memory>
#include <optional>

namespace zel {

/// One schedule. Times are seconds of engine time.
struct SchedulerData {
    std::string schName;
    float startInterval = 0.0F; ///< Before the first call; no wait at all unless positive.
    int targetCount = 0;        ///< For ever unless positive.
    float timeInterval = 0.0F;  ///< After every call, the last one included.
    Action<> callback;
    RoutineHandle handle;
};

/// Calls callbacks later, on engine time, under names by which they can be cancelled.
///
/// A schedule replaces one of the same name; without a name it gets "sch" and a counter. With no
/// delay, the first call comes before the name is in the table. Every form gives the name, or none
/// and a logged error when there is no callback. A callback that throws ends its schedule.
class SchedulerMgr final : public Component {
public:
    using Name = std::optional<std::string>;

    [[nodiscard]] static SchedulerMgr& Instance();

    /// Ends every schedule, the unstoppable ones too. The next `Instance` is a new manager.
    static void Dispose();

    /// The name stays in the table for one more second after the call.
    Name scheduleOnce(Action<> callback, float delay, std::string_view schName = {});
    Name scheduleTimes(Action<> callback, float interval, int targetCount,
                       std::string_view schName = {});
    Name schedule(Action<> callback, float interval, std::string_view schName = {});
    Name delayScheduleTimes(Action<> callback, float delay, float interval, int targetCount,
                            std::string_view schName = {});
    Name delaySchedule(Action<> callback, float delay, float interval,
                       std::string_view schName = {});
    Name scheduleUnStopOnce(Action<> callback, float delay, std::string_view schName = {});

    Name createScheduler(std::string_view schName, float startInterval, int targetCount,
                         float timeInterval, Action<> callback);

    /// A schedule outside the table. At its end it stops a table schedule of the same name.
    Name createUnStopScheduler(std::string_view schName, float startInterval, int targetCount,
                               float timeInterval, Action<> callback);

    [[nodiscard]] bool isScheduling(std::string_view schName) const;
    [[nodiscard]] int getSchedulerCount() const;

    // A name that is not in the table is ignored.
    void unschedule(std::string_view schName) { stop(schName); }
    void stop(std::string_view schName);
    void stopAll();

    OrderedMap<std::string, std::shared_ptr<SchedulerData>> m_schedulers;

private:
    void start() override;

    /// Advances the counter and settles the name; null when there is no callback.
    [[nodiscard]] std::shared_ptr<SchedulerData> admit(SchedulerData request);
    Routine run(std::shared_ptr<SchedulerData> schedule);

    /// A callback that throws ends its schedule, which then leaves the table.
    void call(const std::shared_ptr<SchedulerData>& schedule);

    int m_schedulerIndex = 0;
};

} // namespace zel
