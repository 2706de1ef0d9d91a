#pragma once

#include "zel/base/bytes.h"
#include "zel/base/json.h"

namespace zel::test {

/// The canonical binary form of a table file that is given as an array of complete JSON rows.
[[nodiscard]] Bytes encodeTable(std::string_view fileName, const Json& rows);

} // namespace zel::test
