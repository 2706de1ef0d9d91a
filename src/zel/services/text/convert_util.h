#pragma once

#include "zel/base/bytes.h"
#include "zel/platform/reflection/any_value.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace zel {

/// Lenient parsing, and display texts for sizes, money and counts.
class ConvertUtil {
public:
    /// The local wall-clock time, in milliseconds since the start of the year 1.
    [[nodiscard]] static std::int64_t GetCurrentTime();

    // 0 for whatever is no integer in range. The object forms are templates only so that a text
    // does not fit both.
    [[nodiscard]] static std::int64_t ToLong(std::string_view text);
    [[nodiscard]] static int ToInt(std::string_view text);

    [[nodiscard]] static std::int64_t ToLong(const std::same_as<AnyValue> auto& object) {
        return ToLong(object.ToString());
    }

    [[nodiscard]] static int ToInt(const std::same_as<AnyValue> auto& object) {
        return ToInt(object.ToString());
    }

    [[nodiscard]] static Bytes ToByte(std::string_view text) { return toBytes(text); }

    /// Malformed UTF-8 becomes U+FFFD.
    [[nodiscard]] static std::string ToStr(ByteView bytes);

    [[nodiscard]] static std::string ToStr(const std::same_as<AnyValue> auto& object) {
        return object.ToString();
    }

    /// "1024B", "1.00K", "1,024.00K", "1.00M": a unit starts just above its size.
    [[nodiscard]] static std::string ToNetSize(int bytes);
    [[nodiscard]] static std::string ToNetSize(float bytes);

    /// "1,234.56" for 123456.
    [[nodiscard]] static std::string ToCashMoney(std::int64_t hundredths);

    /// "999", then whole thousands: "1K".
    [[nodiscard]] static std::string checkItemCount(int count);
};

} // namespace zel
