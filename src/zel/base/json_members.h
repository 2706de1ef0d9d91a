#pragma once

#include "zel/base/json.h"

/// For records that are mapped from JSON by member name, where any member may be missing or null.
/// A member of another kind throws `FormatError`.

namespace zel {

[[nodiscard]] inline int intMember(const Json& object, std::string_view key) {
    const Json* const member = object.find(key);
    return member == nullptr || member->isNull() ? 0 : member->asInt();
}

[[nodiscard]] inline std::string textMember(const Json& object, std::string_view key) {
    const Json* const member = object.find(key);
    return member == nullptr || member->isNull() ? std::string() : member->asString();
}

} // namespace zel
