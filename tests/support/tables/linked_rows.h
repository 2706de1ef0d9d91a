#pragma once

#include "support/test_tables.h"

namespace zel::test {

inline constexpr int kTableCount = 14;

/// Adds one row to each table, with every field in use. The rows name each other by the ids
/// `base + 1` to `base + 14`, in load order; `base + 99` names no row.
void addLinkedRows(TestTables& tables, int base);

} // namespace zel::test
