#pragma once

#include "zel/base/delegate.h"
#include "zel/base/ref.h"
#include "zel/battle/core/clock/time_scaled.h"
#include "zel/platform/routines/routine.h"
#include "zel/platform/tweens/tween.h"

#include <optional>
#include <string>
#include <string_view>

namespace zel {

/// The battle's clock, in seconds. Whatever must hold during a pause follows it: cooldowns, the
/// waits and schedules here, and registered tweens.
///
/// Its speed is the product of keyed factors, so that a pause, a speed-up and bullet time can act
/// at once and be undone one by one. A factor of 0 is a pause.
class BattleTime {
public:
    /// The name of a schedule; none when it was refused.
    using ScheduleName = std::optional<std::string>;

    BattleTime() = delete;

    [[nodiscard]] static float time();
    [[nodiscard]] static float deltaTime();

    /// The second that was last announced: `time`, rounded up.
    [[nodiscard]] static int timeSecond();
    [[nodiscard]] static float timeScale();
    [[nodiscard]] static bool isPause();

    /// Forgets the factors, the schedules and the tweens, which play on. Announces nothing.
    static void battleStart();
    static void battleResume(float time);

    /// The logic module calls this once a frame. It dispatches `BattleTimeSecondChange` and runs
    /// the schedules, and lets their exceptions through.
    static void updateTime();

    /// Sets one factor; exactly 1 removes it. Always dispatches `BattleTimeScaleChange`.
    static void setTimeScale(std::string_view key, float timeScale);

    /// Ends in the first frame in which *more* than `seconds` have passed, so 0 lasts one frame
    /// and only a negative time none. While `attributer` lives, its own scale counts as well.
    static Routine waitForSeconds(float seconds, Life<ITimeScaled> attributer = nullptr);

    /// Asks at once, and then once in every frame, paused or not.
    static Routine waitUntil(Delegate<bool()> condition);

    /// Makes a tween or a sequence follow the battle's scale. `action` *replaces* its completion
    /// callback, even when it is null. Does nothing for one that is registered already.
    static void addTween(const Tween& tween, Action<> action = {});

    /// The sequence plays on, at the scale that it has.
    static void removeTween(const Sequence& sequence);

    /// Kills the registered tweens without completing them.
    static void killAllTween();

    /// Runs `callback` after `startInterval` and then every `timeInterval`, `targetCount` times in
    /// all, or for good if that is 0 or less. It replaces a schedule of the same name, and an
    /// empty name gets a generated one. A null callback is logged as an error.
    static ScheduleName createScheduler(std::string_view schName, float startInterval = 0.0F,
                                        int targetCount = 0, float timeInterval = 1.0F,
                                        Action<> callback = {});

    // Forms of `createScheduler`. Without a delay the first run comes with the next `updateTime`,
    // even during a pause.
    static ScheduleName scheduleOnce(Action<> callback, float delay, std::string_view schName = {});
    static ScheduleName scheduleTimes(Action<> callback, float interval, int targetCount,
                                      std::string_view schName = {});
    static ScheduleName schedule(Action<> callback, float interval, std::string_view schName = {});
    static ScheduleName delayScheduleTimes(Action<> callback, float delay, float interval,
                                           int targetCount, std::string_view schName = {});
    static ScheduleName delaySchedule(Action<> callback, float delay, float interval,
                                      std::string_view schName = {});

    [[nodiscard]] static bool isScheduling(std::string_view schName);
    [[nodiscard]] static int scheduleCount();
    static void unschedule(std::string_view schName);
    static void unscheduleAll();
};

} // namespace zel
