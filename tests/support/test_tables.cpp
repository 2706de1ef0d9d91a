/*
 * Collects terse rows as complete JSON for each table file and turns them into resolved table sets
 * on demand. Adding a row only marks the last set as outdated, and the next request builds another
 * from all rows.
 */
#include "support/test_tables.h"

#include "support/tables/table_layout.h"

namespace zel::test {

TestTables& TestTables::add(std::string_view fileName, std::string_view row) {
    // Done before anything is stored, so a row that throws leaves the collected rows as they were.
    Json complete = completed(rowLayoutOf(fileName), parseTerse(row));
    m_rowsByFile[fileName].push_back(std::move(complete));
    m_isLastSetCurrent = false;
    return *this;
}

const cfg::AotTables& TestTables::set() {
    if (!m_isLastSetCurrent) {
        m_sets.push_back(std::make_unique<ResolvedTables>(
            [this](const std::string& fileName) { return file(fileName); }));
        m_isLastSetCurrent = true;
    }
    return *m_sets.back();
}

Json TestTables::file(std::string_view fileName) const {
    Json::Array rows = m_rowsByFile.valueOr(fileName);
    if (rows.empty() && fileName == cfg::battle::TbConstantsBattle::kFileName) {
        rows.push_back(completed(rowLayoutOf(fileName), Json()));
    }
    return rows;
}

} // namespace zel::test
