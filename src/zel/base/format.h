#pragma once

#include "zel/base/enum.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

/// The formatter for texts with indexed placeholders. It knows no locale.
///
/// A placeholder is `{index}` or `{index:format}`, and a doubled brace is a brace. Numbers take
///
/// | format                   | meaning                                           |
/// |--------------------------|---------------------------------------------------|
/// | none                     | the shortest text that reads back as the number   |
/// | `D2`, `X2`, `x2`         | an integer, padded with zeros to that many digits |
/// | `F2`, `N2`               | that many decimals; `N` groups the thousands      |
/// | `00`, `0.00`, `#,0.#`    | `0` is a digit, `#` one that is left out if zero  |
///
/// Halves round away from zero. Booleans read "True" and "False", enumerations by member name.

namespace zel {

/// One argument of a formatted text. It refers to a text without copying it.
class FormatArg {
public:
    template <class Value>
        requires std::is_arithmetic_v<Value> || std::is_enum_v<Value> ||
                 std::is_convertible_v<const Value&, std::string_view>
    FormatArg(const Value& value) {
        if constexpr (std::is_same_v<Value, bool>) {
            m_text = value ? "True" : "False";
        } else if constexpr (std::is_same_v<Value, char>) {
            m_text = {&value, 1};
        } else if constexpr (std::is_floating_point_v<Value>) {
            m_kind = std::is_same_v<Value, float> ? Kind::Float : Kind::Double;
            m_real = static_cast<double>(value);
        } else if constexpr (std::is_enum_v<Value>) {
            if constexpr (NamedEnum<Value>) {
                m_text = enumName(value);
            }
            m_kind = m_text.empty() ? Kind::Signed : Kind::Text;
            m_integer = static_cast<std::uint64_t>(value);
        } else if constexpr (std::is_integral_v<Value>) {
            m_kind = std::is_signed_v<Value> ? Kind::Signed : Kind::Unsigned;
            m_integer = static_cast<std::uint64_t>(value);
            m_integerBytes = sizeof(Value);
        } else {
            m_text = value;
        }
    }

    /// Throws `FormatError` when the format does not suit the value.
    void appendTo(std::string& text, std::string_view format) const;

private:
    enum class Kind : std::uint8_t { Text, Signed, Unsigned, Float, Double };

    void appendInteger(std::string& text, std::string_view format) const;
    void appendReal(std::string& text, std::string_view format) const;

    Kind m_kind = Kind::Text;
    std::uint8_t m_integerBytes = sizeof(std::int32_t);
    std::string_view m_text;
    std::uint64_t m_integer = 0;
    double m_real = 0.0;
};

/// Throws `FormatError` for a malformed placeholder or an index without an argument.
void appendFormattedList(std::string& text, std::string_view pattern,
                         std::span<const FormatArg> args);

/// Allocates nothing while `text` has room, which suits names and tags that are made often.
template <class... Args>
void appendFormatted(std::string& text, std::string_view pattern, const Args&... args) {
    appendFormattedList(text, pattern, std::array<FormatArg, sizeof...(Args)>{args...});
}

template <class... Args>
[[nodiscard]] std::string formatText(std::string_view pattern, const Args&... args) {
    std::string text;
    appendFormatted(text, pattern, args...);
    return text;
}

/// One value, as its placeholder would write it.
[[nodiscard]] std::string toText(const FormatArg& value, std::string_view format = {});

} // namespace zel
