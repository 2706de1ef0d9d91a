/*
 * Fills patterns such as `{0:F2}` with their arguments. `appendFormattedList` cuts the pattern at
 * its braces and hands each placeholder to its argument, whose kind picks the text, integer or
 * real path. Numbers that need rounding or a layout become a `Decimal`, which is rounded once and
 * then written digit by digit. Output is appended along the way, so a `FormatError` leaves the
 * caller's string with what was written before it.
 */
#include "zel/base/format.h"

#include "zel/base/errors.h"
#include "zel/base/numbers.h"
#include "zel/base/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace zel {
namespace {

[[noreturn]] void refuse(std::string_view what, std::string_view text) {
    throw FormatError(fmt::format("{}: \"{}\"", what, text));
}

/// A number as 0.digits × 10^point, without leading or trailing zeros. Rounding works on these
/// digits, so that 1.005 is a half although its binary value lies just below one.
struct Decimal {
    /// Reads the unsigned text that {fmt} writes for a number.
    Decimal(bool negative, std::string_view text) : isNegative(negative) {
        const std::size_t exponentMark = text.find('e');
        const std::string_view mantissa = text.substr(0, exponentMark);
        point = countOf(mantissa.substr(0, mantissa.find('.')));
        if (exponentMark != std::string_view::npos) {
            point += parseInteger(text.substr(exponentMark + 1)).value_or(0);
        }
        for (const char digit : mantissa) {
            if (digit == '0' && digits.empty()) {
                // Leading zeros move the point instead of being stored: 0.05 starts with point 1,
                // passes two zeros and ends as digits 5 with point -1.
                --point;
            } else if (digit != '.') {
                digits += digit;
            }
        }
        dropTrailingZeros();
    }

    void dropTrailingZeros() {
        digits.erase(digits.find_last_not_of('0') + 1);
        // Zero has one form, without a sign, so a small negative number that rounds away prints no
        // minus.
        if (digits.empty()) {
            point = 0;
            isNegative = false;
        }
    }

    void roundTo(int decimals) {
        const int kept = point + decimals;
        // Read before the resize cuts this digit off. The digits hold the magnitude, so halves
        // round away from zero: 1.005 to two decimals keeps 100, sees the 5 and becomes 1.01.
        const bool roundsUp = digitAt(kept) >= '5';
        digits.resize(std::clamp(kept, 0, countOf(digits)));
        if (roundsUp) {
            // Nines at the end carry over and would become zeros, so they are dropped. If nothing
            // is left, the carry makes a new leading 1: 9.99 to one decimal becomes digit 1 with
            // point 2, which is 10.
            digits.erase(digits.find_last_not_of('9') + 1);
            if (digits.empty()) {
                digits = "0";
                ++point;
            }
            ++digits.back();
        }
        dropTrailingZeros();
    }

    [[nodiscard]] char digitAt(int index) const {
        // Positions outside the stored digits read as zero, which supplies the padding on both
        // sides of the number.
        return index >= 0 && index < countOf(digits) ? digits[index] : '0';
    }

    [[nodiscard]] int decimalCount() const { return std::max(countOf(digits) - point, 0); }

    bool isNegative;
    std::string digits;
    int point = 0;
};

struct Layout {
    int leastWholeDigits = 1;
    int leastDecimals = 0;
    int mostDecimals = 0;
    bool groupsThousands = false;
};

/// The count after a format's letter.
int precisionOf(std::string_view format, int fallback) {
    const auto precision = format.size() == 1 ? fallback : parseInteger(format.substr(1));
    if (!precision || *precision < 0 || *precision > 99) {
        refuse("Unknown number format", format);
    }
    return *precision;
}

Layout layoutOf(std::string_view format) {
    if (contains("FfNn", format.substr(0, 1))) {
        const int decimals = precisionOf(format, 2);
        return {1, decimals, decimals, contains("Nn", format.substr(0, 1))};
    }
    const std::string_view whole = format.substr(0, format.find('.'));
    // Without a point, `whole` is the entire format; the minimum then keeps the start within range
    // and leaves no decimals.
    const std::string_view decimals = format.substr(std::min(whole.size() + 1, format.size()));
    if (whole.find_first_not_of("0#,") != std::string_view::npos ||
        decimals.find_first_not_of("0#") != std::string_view::npos) {
        refuse("Unknown number format", format);
    }
    // `#,##0.0#` asks for at least one whole digit, one or two decimals, and grouping. With no `0`
    // among the decimals, `rfind` gives `npos`, and adding 1 wraps to 0.
    return {.leastWholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
            .leastDecimals = static_cast<int>(decimals.rfind('0') + 1),
            .mostDecimals = countOf(decimals),
            .groupsThousands = contains(whole, ",")};
}

void appendDecimal(std::string& text, Decimal number, const Layout& layout) {
    number.roundTo(layout.mostDecimals);
    // Tested after rounding, which may have cleared the sign: -0.001 with `F2` is 0.00.
    if (number.isNegative) {
        text += '-';
    }
    // `left` counts the whole digits still to write, so a comma follows when a multiple of three
    // remains: 1234 gets one after left = 4. With no least digit, 0.5 starts at the point.
    for (int left = std::max(number.point, layout.leastWholeDigits); left > 0; --left) {
        text += number.digitAt(number.point - left);
        if (layout.groupsThousands && left > 1 && left % 3 == 1) {
            text += ',';
        }
    }
    const int decimals = std::max(number.decimalCount(), layout.leastDecimals);
    if (decimals > 0) {
        text += '.';
    }
    for (int index = 0; index < decimals; ++index) {
        text += number.digitAt(number.point + index);
    }
}

/// Plain from 0.0001 up to 10^15, and with an exponent outside that range.
void appendShortest(std::string& text, Decimal number) {
    const int exponent = number.point - 1;
    const bool isPlain = exponent >= -4 && exponent < 15;
    if (!isPlain) {
        // Puts one digit before the point; the exponent, taken beforehand, makes up for the shift.
        // Thus 0.000015 becomes 1.5E-05.
        number.point = 1;
    }
    appendDecimal(text, number, {.mostDecimals = number.decimalCount()});
    if (!isPlain) {
        fmt::format_to(std::back_inserter(text), "E{:+03}", exponent);
    }
}

void appendPlaceholder(std::string& text, std::string_view placeholder,
                       std::span<const FormatArg> args) {
    const std::size_t colon = placeholder.find(':');
    const auto index = parseInteger<std::size_t>(placeholder.substr(0, colon));
    if (!index || *index >= args.size()) {
        refuse("No argument for the placeholder", placeholder);
    }
    // The test for `npos` matters: adding 1 to it would give 0 and pass the index as the format.
    args[*index].appendTo(text,
                          colon == std::string_view::npos ? "" : placeholder.substr(colon + 1));
}

} // namespace

void FormatArg::appendTo(std::string& text, std::string_view format) const {
    if (m_kind == Kind::Text) {
        text += m_text;
    } else if (m_kind == Kind::Signed || m_kind == Kind::Unsigned) {
        appendInteger(text, format);
    } else {
        appendReal(text, format);
    }
}

void FormatArg::appendInteger(std::string& text, std::string_view format) const {
    if (format.starts_with('X') || format.starts_with('x')) {
        // Masks to the argument's own width, so that a four-byte -1 gives eight hexadecimal
        // digits, not sixteen.
        const std::uint64_t bits = m_integer & (UINT64_MAX >> (64 - 8 * m_integerBytes));
        const std::string digits = fmt::format("{:0{}x}", bits, precisionOf(format, 0));
        text += format.front() == 'X' ? toUpperAscii(digits) : digits;
        return;
    }
    const bool isNegative = m_kind == Kind::Signed && static_cast<std::int64_t>(m_integer) < 0;
    const fmt::format_int magnitude(isNegative ? 0 - m_integer : m_integer);
    const std::string_view digits(magnitude.data(), magnitude.size());
    if (format.empty() || format.front() == 'D' || format.front() == 'd') {
        // Counts digits without the sign, so -5 with `D3` is -005. It is negative when the number
        // is longer than asked, and nothing is cut.
        const int padding = format.empty() ? 0 : precisionOf(format, 0) - countOf(digits);
        text.append(isNegative ? "-" : "").append(std::max(padding, 0), '0').append(digits);
    } else {
        appendDecimal(text, Decimal(isNegative, digits), layoutOf(format));
    }
}

void FormatArg::appendReal(std::string& text, std::string_view format) const {
    if (std::isnan(m_real)) {
        text += "NaN";
        return;
    }
    if (std::isinf(m_real)) {
        text += m_real < 0.0 ? "-Infinity" : "Infinity";
        return;
    }
    const double magnitude = std::abs(m_real);
    // A float is written as a float, because its shortest text as a double would show digits such
    // as 0.10000000149011612 for 0.1F.
    const Decimal number(m_real < 0.0, m_kind == Kind::Float ? fmt::to_string(toFloat(magnitude))
                                                             : fmt::to_string(magnitude));
    if (format.empty()) {
        appendShortest(text, number);
    } else {
        appendDecimal(text, number, layoutOf(format));
    }
}

void appendFormattedList(std::string& text, std::string_view pattern,
                         std::span<const FormatArg> args) {
    std::string_view rest = pattern;
    while (true) {
        const std::size_t brace = rest.find_first_of("{}");
        text += rest.substr(0, brace);
        if (brace == std::string_view::npos) {
            return;
        }
        rest.remove_prefix(brace);
        // A doubled brace must be tested before a placeholder is sought, or `{{` would be taken
        // for the start of one.
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += rest.front();
            rest.remove_prefix(2);
            continue;
        }
        const std::size_t close = rest.find('}');
        // `rest` starts at a brace here, so 0 means a closing brace that nothing opened.
        if (close == 0 || close == std::string_view::npos) {
            refuse("Unmatched brace", pattern);
        }
        appendPlaceholder(text, rest.substr(1, close - 1), args);
        rest.remove_prefix(close + 1);
    }
}

std::string toText(const FormatArg& value, std::string_view format) {
    std::string text;
    value.appendTo(text, format);
    return text;
}

} // namespace zel
