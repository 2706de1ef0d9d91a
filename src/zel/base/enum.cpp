/*
 * Turns the text of an enumeration's declaration into a list of names and values, and looks
 * members up in it. The constructor numbers the members in declaration order and only then sorts
 * them by value, which the binary search in `nameOf` needs. The names are views into the
 * declaration, so that text must outlive the object.
 */
#include "zel/base/enum.h"

#include "zel/base/errors.h"
#include "zel/base/text.h"

#include <algorithm>

namespace zel {
namespace {

std::int32_t parseLiteral(std::string_view literal) {
    const auto value = literal.starts_with("0x") ? parseInteger<std::int32_t>(literal.substr(2), 16)
                                                 : parseInteger<std::int32_t>(literal);
    if (!value) {
        throw FormatError("An enumeration value must be a literal, not " + std::string(literal));
    }
    return *value;
}

} // namespace

EnumInfo::EnumInfo(std::string_view declaration) {
    for (const std::string_view item : split(declaration, ",")) {
        const std::size_t equals = item.find('=');
        const std::string_view name = trim(item.substr(0, equals));
        if (equals != std::string_view::npos) {
            m_members.push_back({name, parseLiteral(trim(item.substr(equals + 1)))});
        } else if (!name.empty()) {
            // Counts on from the member declared before: `Rain = 4, Snow` makes Snow 5.
            m_members.push_back({name, m_members.empty() ? 0 : m_members.back().value + 1});
        }
    }
    // Stable, so that of several members with one value `nameOf` finds the first declared.
    std::ranges::stable_sort(m_members, {}, &Member::value);
}

std::string_view EnumInfo::nameOf(std::int32_t value) const {
    const auto member = std::ranges::lower_bound(m_members, value, {}, &Member::value);
    return member != m_members.end() && member->value == value ? member->name : std::string_view();
}

std::optional<std::int32_t> EnumInfo::valueOf(std::string_view name) const {
    const auto member = std::ranges::find(m_members, name, &Member::name);
    return member != m_members.end() ? std::optional(member->value) : std::nullopt;
}

} // namespace zel
