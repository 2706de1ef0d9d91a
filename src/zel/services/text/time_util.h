#pragma once

#include <cstdint>
#include <string>

namespace zel {

/// Durations and moments as texts. A negative duration stays whole in the smallest unit.
class TimeUtil {
public:
    /// By `type`: 1 "dd:hh:mm:ss", 2 "hh:mm:ss", 3 "hh:mm", 4 "mm:ss", otherwise "00:00:00".
    /// The first field takes whatever exceeds it.
    [[nodiscard]] static std::string convertSecondToTime(std::int64_t time, int type);

    /// "hh:mm:ss", or "01d 02h 03m" from a day on.
    [[nodiscard]] static std::string convertSecondToTime(std::int64_t time);

    // Unix time as local "yyyy-MM-dd HH:mm:ss". Outside the years 1 to 9999: `OutOfRangeError`.
    [[nodiscard]] static std::string convertDateTime(std::int64_t timestamp);
    [[nodiscard]] static std::string convertDateTimeMs(std::int64_t timestamp);

    /// The logic module's text for a span of that many seconds, past or future.
    [[nodiscard]] static std::string convertToRelativeTime(std::int64_t timestamp);
};

} // namespace zel
