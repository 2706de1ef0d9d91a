#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

/// Declares a 32-bit enumeration whose members can be listed and named at run time:
///
///     ZEL_ENUM(Weather, None, Rain = 4, Snow);
///
/// A value, where one is given, is a decimal or hexadecimal literal.
#define ZEL_ENUM(Name, ...)                                                                        \
    enum class Name : std::int32_t;                                                                \
    [[maybe_unused]] constexpr std::string_view enumDeclaration(Name) {                            \
        return #__VA_ARGS__;                                                                       \
    }                                                                                              \
    enum class Name : std::int32_t { __VA_ARGS__ }

/// `ZEL_ENUM` for use inside a class.
#define ZEL_NESTED_ENUM(Name, ...)                                                                 \
    enum class Name : std::int32_t;                                                                \
    friend constexpr std::string_view enumDeclaration(Name) {                                      \
        return #__VA_ARGS__;                                                                       \
    }                                                                                              \
    enum class Name : std::int32_t { __VA_ARGS__ }

namespace zel {

template <class Enum>
concept NamedEnum = requires(Enum value) { enumDeclaration(value); };

/// The members of one enumeration, in ascending order of value.
class EnumInfo {
public:
    struct Member {
        std::string_view name;
        std::int32_t value = 0;
    };

    explicit EnumInfo(std::string_view declaration);

    template <NamedEnum Enum>
    [[nodiscard]] static const EnumInfo& of() {
        static const EnumInfo info(enumDeclaration(Enum()));
        return info;
    }

    [[nodiscard]] std::span<const Member> members() const { return m_members; }

    /// Empty when no member has the value.
    [[nodiscard]] std::string_view nameOf(std::int32_t value) const;
    [[nodiscard]] std::optional<std::int32_t> valueOf(std::string_view name) const;

private:
    std::vector<Member> m_members;
};

/// Empty when no member has the value; `toText` gives the number then.
template <NamedEnum Enum>
[[nodiscard]] std::string_view enumName(Enum value) {
    return EnumInfo::of<Enum>().nameOf(static_cast<std::int32_t>(value));
}

template <NamedEnum Enum>
[[nodiscard]] std::optional<Enum> parseEnum(std::string_view name) {
    const auto value = EnumInfo::of<Enum>().valueOf(name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

/// Every member, in ascending order of value.
template <NamedEnum Enum>
[[nodiscard]] std::span<const Enum> enumValues() {
    static const std::vector<Enum> values = [] {
        std::vector<Enum> list;
        for (const EnumInfo::Member& member : EnumInfo::of<Enum>().members()) {
            list.push_back(static_cast<Enum>(member.value));
        }
        return list;
    }();
    return values;
}

} // namespace zel
