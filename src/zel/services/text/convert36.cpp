/*
 * Converts between 64-bit integers and base-36 texts, and offers the digit table in both
 * directions. Decimal and base-36 input share one strict parser, and one digit string serves
 * output, input checks and tables alike.
 */
#include "zel/services/text/convert36.h"

#include "zel/base/format.h"
#include "zel/base/text.h"

#include <charconv>

namespace zel {
namespace {

constexpr int kBase = 36;
constexpr std::string_view kDigits = "0123456789abcdefghijklmnopqrstuvwxyz";

std::int64_t parse(std::string_view text, int base) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value, base);
    // The whole text must be used up. This test comes before the range test, so a number that is
    // too long and also ends in a stray character counts as malformed.
    if (error == std::errc::invalid_argument || end != text.end()) {
        throw FormatError(formatText("\"{0}\" is no number in base {1}.", text, base));
    }
    if (error == std::errc::result_out_of_range) {
        throw OverflowError(formatText("\"{0}\" does not fit 64 bits.", text));
    }
    return value;
}

} // namespace

std::string Convert36::IntToi36(std::int64_t number) {
    std::string text;
    for (; number > 0; number /= kBase) {
        // Digits come out lowest first, so each goes in front: 71 gives "z" (35), then 1 gives
        // "1z".
        text.insert(text.begin(), kDigits[number % kBase]);
    }
    return text;
}

std::string Convert36::IntToi36(std::string_view decimalText) {
    return IntToi36(parse(numberPart(decimalText), 10));
}

std::string Convert36::i36ToInt(std::string_view text) {
    // `from_chars` would also take capitals and a leading minus, so they are turned away here.
    if (text.find_first_not_of(kDigits) != std::string_view::npos) {
        throw FormatError(formatText("\"{0}\" holds more than the digits 0-9 and a-z.", text));
    }
    // The parser rejects an empty text, which here means zero.
    return toText(text.empty() ? 0 : parse(text, kBase));
}

const OrderedMap<int, std::string>& Convert36::Base64Code() {
    static const auto digits = [] {
        OrderedMap<int, std::string> table;
        for (int value = 0; value < kBase; ++value) {
            table.set(value, std::string(1, kDigits[value]));
        }
        return table;
    }();
    return digits;
}

OrderedMap<std::string, int> Convert36::_Base64Code() {
    OrderedMap<std::string, int> values;
    for (const auto& [value, digit] : Base64Code()) {
        values.set(digit, value);
    }
    return values;
}

} // namespace zel
