#pragma once

#include "zel/base/json.h"

#include <string_view>

/// What a producer of table files knows about them. It is written apart from the readers' field
/// lists on purpose, so that each checks the other.

namespace zel::test {

/// JSON with less punctuation: bare words are texts, single quotes do for double ones, and the
/// braces around the whole may be left out. `id: 1, tags: [Fire], name: 'Big one'`.
[[nodiscard]] Json parseTerse(std::string_view text);

/// The fields of a row of that file, in order. Each is an object for a nested row, a list of one
/// layout for a list, or the name of a type: int, bool, float, string, optional, map or an
/// enumeration's.
[[nodiscard]] const Json& rowLayoutOf(std::string_view fileName);

/// The value as a table file holds it: what is left out is zero or empty, and enumeration members
/// are numbers. Throws `ArgumentError` for a key or a member name that the layout does not know.
[[nodiscard]] Json completed(const Json& layout, const Json& terse);

} // namespace zel::test
