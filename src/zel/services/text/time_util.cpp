/*
 * Writes durations, moments and relative spans as texts. Durations are split from the largest unit
 * down, each step leaving its remainder to the next. Moments go through milliseconds to
 * `LocalTime`. A relative span picks one of five language keys, whose text comes from
 * `ServiceBridge::LanguageMgr()`.
 */
#include "zel/services/text/time_util.h"

#include "zel/base/format.h"
#include "zel/base/text.h"
#include "zel/platform/device/local_time.h"
#include "zel/services/bridge/service_bridge.h"
#include "zel/services/text/i_language_mgr.h"

#include <algorithm>

namespace zel {
namespace {

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;
constexpr std::int64_t kWeek = 7 * kDay;

/// Takes the whole units out of `seconds`; none out of a negative number.
std::int64_t takeWhole(std::int64_t unit, std::int64_t& seconds) {
    // Division cuts toward zero, so -90 by 60 gives -1; the floor of 0 leaves `seconds` at -90.
    const std::int64_t count = std::max<std::int64_t>(seconds / unit, 0);
    seconds -= count * unit;
    return count;
}

std::string localised(std::string_view key) {
    return ServiceBridge::LanguageMgr().getText(key);
}

std::string localised(std::string_view key, std::int64_t count) {
    return replaceAll(localised(key), "$[Time]", toText(count));
}

} // namespace

std::string TimeUtil::convertSecondToTime(std::int64_t time, int type) {
    std::int64_t seconds = time;
    // A unit that is not taken stays in the next smaller one: 90000 seconds are "01:01:00:00" for
    // type 1 and "25:00:00" for type 2, and 3725 are "62:05" for type 4.
    const std::int64_t days = type == 1 ? takeWhole(kDay, seconds) : 0;
    const std::int64_t hours = type != 4 ? takeWhole(kHour, seconds) : 0;
    const std::int64_t minutes = takeWhole(kMinute, seconds);
    switch (type) {
    case 1:
        return formatText("{0:D2}:{1:D2}:{2:D2}:{3:D2}", days, hours, minutes, seconds);
    case 2:
        return formatText("{0:D2}:{1:D2}:{2:D2}", hours, minutes, seconds);
    case 3:
        return formatText("{0:D2}:{1:D2}", hours, minutes);
    case 4:
        return formatText("{0:D2}:{1:D2}", minutes, seconds);
    default:
        return "00:00:00";
    }
}

std::string TimeUtil::convertSecondToTime(std::int64_t time) {
    // Negative times take this way too: -5 gives "00:00:-05".
    if (time < kDay) {
        return convertSecondToTime(time, 2);
    }
    // Seconds are dropped: 93784 is 86400 + 7200 + 180 + 4 and gives "01d 02h 03m".
    return formatText("{0:D2}d {1:D2}h {2:D2}m", time / kDay, time % kDay / kHour,
                      time % kHour / kMinute);
}

std::string TimeUtil::convertDateTime(std::int64_t timestamp) {
    // Far outside the calendar, yet safe to multiply.
    constexpr std::int64_t kBound = INT64_MAX / 1000;
    // A clamped moment still ends in `OutOfRangeError`, where an overflowing product could land on
    // a plausible date.
    return convertDateTimeMs(std::clamp(timestamp, -kBound, kBound) * 1000);
}

std::string TimeUtil::convertDateTimeMs(std::int64_t timestamp) {
    const LocalTime local = LocalTime::fromUnixMilliseconds(timestamp);
    return formatText("{0:D4}-{1:D2}-{2:D2} {3:D2}:{4:D2}:{5:D2}", local.year, local.month,
                      local.day, local.hour, local.minute, local.second);
}

std::string TimeUtil::convertToRelativeTime(std::int64_t timestamp) {
    // Clamped before `std::abs`, which has no valid result for INT64_MIN. Nothing is lost, since
    // spans from a week on share one text. The sign goes, so -7200 and 7200 both give state3 with
    // 2.
    const std::int64_t span = std::abs(std::clamp(timestamp, -kWeek, kWeek));
    if (span < kMinute) {
        return localised("/guild/member/state1");
    }
    if (span < kHour) {
        return localised("/guild/member/state2", span / kMinute);
    }
    if (span < kDay) {
        return localised("/guild/member/state3", span / kHour);
    }
    if (span < kWeek) {
        return localised("/guild/member/state4", span / kDay);
    }
    return localised("/guild/member/state5");
}

} // namespace zel
