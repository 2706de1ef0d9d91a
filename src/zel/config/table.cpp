#include "zel/config/table.h"

#include "zel/base/json.h"
#include "zel/config/encoding/table_buffer.h"
#include "zel/config/rows.h"

#include <algorithm>

namespace zel::cfg {
namespace {

/// A damaged row count must not claim much memory, so the room made ahead of reading is bounded by
/// this many bytes for each byte of the file. A table that needs more grows as its rows arrive.
constexpr std::size_t kMostRoomPerFileByte = 16;

int keyOf(const auto& row) {
    return row.Id;
}

int keyOf(const battle::ConstantsBattle& row) {
    return row.Key;
}

} // namespace

ConfigTable::~ConfigTable() = default;

template <class Row>
Table<Row>::Table(const Json& file) {
    // Any other kind of value has no children, and so gives an empty table.
    if (file.isArray()) {
        reserve(file.asArray().size());
        for (const Json& element : file.asArray()) {
            readRow(element);
        }
    } else if (file.isObject()) {
        for (const Json::Member& member : file.asObject()) {
            readRow(member.value);
        }
    }
    pointKeysAtRows();
}

template <class Row>
Table<Row>::Table(TableBuffer& file) {
    const auto count = static_cast<std::size_t>(std::max(file.readInt(), 0));
    reserve(std::min(count, file.remaining() * kMostRoomPerFileByte / sizeof(Row)));
    while (m_dataList.size() < count) {
        readRow(file);
    }
    pointKeysAtRows();
}

template <class Row>
const Row& Table<Row>::Get(int key) const {
    const Row* const row = GetOrDefault(key);
    if (row == nullptr) {
        throwKeyNotFound(key);
    }
    return *row;
}

template <class Row>
void Table<Row>::ResolveRef(const AotTables& tables) {
    for (Row& row : m_dataList) {
        row.ResolveRef(tables);
    }
}

template <class Row>
void Table<Row>::reserve(std::size_t rows) {
    m_dataList.reserve(rows);
    m_dataMap.reserve(rows);
}

template <class Row>
void Table<Row>::readRow(auto& source) {
    const int key = keyOf(m_dataList.emplace_back(source));
    if (!m_dataMap.insert(key, nullptr)) {
        throwDuplicateKey(key);
    }
}

/// Rows move while the list grows, so their addresses are taken last. Both are in file order.
template <class Row>
void Table<Row>::pointKeysAtRows() {
    auto row = m_dataList.cbegin();
    for (auto& entry : m_dataMap) {
        entry.second = &*row++;
    }
}

template class Table<battle::SpLogicAdMapping>;
template class Table<battle::SkillEvent>;
template class Table<battle::Buff>;
template class Table<battle::SkillAffect>;
template class Table<battle::SkillGain>;
template class Table<battle::SkillProjectileAffect>;
template class Table<battle::Skill>;
template class Table<battle::CardPool>;
template class Table<battle::SkillBuffTree>;
template class Table<battle::ConstantsBattle>;
template class Table<battle::SkillCall>;
template class Table<battle::MonsterGroup>;
template class Table<battle::MonsterStyle>;
template class Table<battle::Monster>;

} // namespace zel::cfg
