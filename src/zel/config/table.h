#pragma once

#include "zel/base/ordered_map.h"
#include "zel/config/config_row.h"

#include <span>
#include <vector>

namespace zel::cfg {

/// What all tables have in common, so that one can be asked for by its type.
class ConfigTable {
public:
    ConfigTable() = default;
    ConfigTable(const ConfigTable&) = delete;
    ConfigTable& operator=(const ConfigTable&) = delete;
    virtual ~ConfigTable();

    virtual void ResolveRef(const AotTables& tables) = 0;
};

/// The rows of one file, in file order and by key. They never move once the table is built.
///
/// A constructor throws `TableFormatError` for a file that does not fit the row, and
/// `ArgumentError` for a key that occurs twice.
template <class Row>
class Table : public ConfigTable {
public:
    explicit Table(const Json& file);
    explicit Table(TableBuffer& file);

    [[nodiscard]] const OrderedMap<int, const Row*>& DataMap() const { return m_dataMap; }
    [[nodiscard]] std::span<const Row> DataList() const { return m_dataList; }

    /// Null when no row has the key.
    [[nodiscard]] const Row* GetOrDefault(int key) const { return m_dataMap.valueOr(key); }

    /// Throws `KeyNotFoundError` when no row has the key.
    [[nodiscard]] const Row& Get(int key) const;
    [[nodiscard]] const Row& operator[](int key) const { return Get(key); }

    void ResolveRef(const AotTables& tables) override;

private:
    void reserve(std::size_t rows);
    void readRow(auto& source);
    void pointKeysAtRows();

    OrderedMap<int, const Row*> m_dataMap;
    std::vector<Row> m_dataList;
};

} // namespace zel::cfg
