#pragma once

#include <cstdint>

namespace zel {

/// A moment as the device's clock shows it, in the time zone that the host supplies.
struct LocalTime {
    [[nodiscard]] static LocalTime now();

    /// Throws `OutOfRangeError` outside the years 1 to 9999.
    [[nodiscard]] static LocalTime fromUnixMilliseconds(std::int64_t milliseconds);

    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::int64_t millisecondsSinceYearOne = 0;
};

} // namespace zel
