/*
 * Turns texts into numbers with 0 as the fallback, and formats byte sizes, money and item counts
 * for display.
 */
#include "zel/services/text/convert_util.h"

#include "zel/base/numbers.h"
#include "zel/base/text.h"
#include "zel/platform/device/local_time.h"

#include <cstdlib>

namespace zel {

std::int64_t ConvertUtil::GetCurrentTime() {
    return LocalTime::now().millisecondsSinceYearOne;
}

std::int64_t ConvertUtil::ToLong(std::string_view text) {
    return parseInteger<std::int64_t>(text).value_or(0);
}

int ConvertUtil::ToInt(std::string_view text) {
    return parseInteger(text).value_or(0);
}

std::string ConvertUtil::ToStr(ByteView bytes) {
    return toValidUtf8(asText(bytes));
}

std::string ConvertUtil::ToNetSize(int bytes) {
    constexpr int kKilo = 1024;
    if (bytes <= kKilo) {
        return formatText("{0}B", bytes);
    }
    if (bytes <= kKilo * kKilo) {
        return formatText("{0:N2}K", toDouble(bytes) / kKilo);
    }
    // The integer division drops any part of a kilobyte before the megabytes are worked out:
    // 1,572,864 bytes are 1536K, shown as "1.50M".
    const int wholeKilobytes = bytes / kKilo;
    return formatText("{0:N2}M", toDouble(wholeKilobytes) / kKilo);
}

std::string ConvertUtil::ToNetSize(float bytes) {
    return ToNetSize(truncateToInt(bytes));
}

// The sign is written separately because -5 / 100 is 0, which would lose it; the result is
// "-0.05". Dividing before `abs` also keeps the lowest 64-bit value from overflowing.
std::string ConvertUtil::ToCashMoney(std::int64_t hundredths) {
    // In integers, because a double would lose the cents of a large amount.
    return formatText("{0}{1:N0}.{2:D2}", hundredths < 0 ? "-" : "", std::abs(hundredths / 100),
                      std::abs(hundredths % 100));
}

std::string ConvertUtil::checkItemCount(int count) {
    // Negative counts stay unshortened, and 1999 gives "1K".
    return count < 1000 ? toText(count) : formatText("{0}K", count / 1000);
}

} // namespace zel
