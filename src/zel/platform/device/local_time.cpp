/*
 * Turns Unix milliseconds into calendar and clock fields, with the clock and the time zone taken
 * from the running engine's host. The range is checked in UTC, then the zone's offset is added,
 * and all the fields are read from that shifted moment.
 */
#include "zel/platform/device/local_time.h"

#include "zel/platform/engine/host.h"

#include <chrono>

namespace zel {
namespace {

namespace chrono = std::chrono;
using Moment = chrono::sys_time<chrono::milliseconds>;

constexpr Moment kFirstMoment = chrono::sys_days(chrono::year(1) / 1 / 1);
constexpr Moment kEndOfTime = chrono::sys_days(chrono::year(10000) / 1 / 1);

} // namespace

LocalTime LocalTime::now() {
    return fromUnixMilliseconds(Host::current().unixMilliseconds());
}

LocalTime LocalTime::fromUnixMilliseconds(std::int64_t milliseconds) {
    const Moment utc{chrono::milliseconds(milliseconds)};
    if (utc < kFirstMoment || utc >= kEndOfTime) {
        throw OutOfRangeError("The moment lies outside the years 1 to 9999.");
    }
    // Rounds down and not toward zero, so that -1 ms belongs to second -1 and not to second 0.
    const std::int64_t unixSeconds = chrono::floor<chrono::seconds>(utc).time_since_epoch().count();
    const Moment local = utc + chrono::seconds(Host::current().utcOffsetSeconds(unixSeconds));
    // Rounding down keeps the time of day from being negative before 1970. With an offset of 0, -1
    // ms becomes 31 December 1969, 23:59:59.
    const chrono::sys_days midnight = chrono::floor<chrono::days>(local);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss clock(local - midnight);
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = static_cast<int>(clock.hours().count()),
            .minute = static_cast<int>(clock.minutes().count()),
            .second = static_cast<int>(clock.seconds().count()),
            .millisecondsSinceYearOne = (local - kFirstMoment).count()};
}

} // namespace zel
