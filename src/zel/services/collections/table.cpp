/*
 * Fills the bag and reads it by text key. The typed getters are thin wrappers over the templates
 * in the header, which look the key up once and then either read the stored value as the requested
 * type or give a fallback.
 */
#include "zel/services/collections/table.h"

#include "zel/platform/reflection/i_member_lookup.h"

namespace zel {

Table::Table(const IMemberLookup& data) : m_datas(data.publicProperties()) {}

Table::Table(std::span<const std::pair<AnyValue, AnyValue>> data) {
    for (const auto& [key, value] : data) {
        // Keys with the same text form fall together, and the value of the later pair stays.
        Add(key.ToString(), value);
    }
}

void Table::Add(std::string_view key, AnyValue value) {
    m_datas.set(key, std::move(value));
}

void Table::Remove(std::string_view key) {
    m_datas.erase(key);
}

bool Table::ContainsKey(std::string_view key) const {
    return m_datas.contains(key);
}

AnyValue Table::Get(std::string_view key) const {
    return m_datas.valueOr(key);
}

int Table::GetInt(std::string_view key) const {
    // A missing key gives int(), which is 0. The numeric getters below and GetBool work alike, so
    // theirs are zero and false.
    return Get<int>(key);
}

float Table::GetFloat(std::string_view key) const {
    return Get<float>(key);
}

double Table::GetDouble(std::string_view key) const {
    return Get<double>(key);
}

std::int64_t Table::GetLong(std::string_view key) const {
    return Get<std::int64_t>(key);
}

bool Table::GetBool(std::string_view key) const {
    return Get<bool>(key);
}

std::optional<std::string> Table::GetString(std::string_view key) const {
    return valueOr<std::optional<std::string>>(key, "");
}

std::shared_ptr<Table> Table::GetTable(std::string_view key) const {
    // A stored table is shared with the caller, so changes to it show in the bag. Changes to the
    // new one given for a missing key are lost unless the caller adds it.
    return sharedOrNew<Table>(key);
}

std::shared_ptr<AnyDictionary> Table::GetDictionary(std::string_view key) const {
    return sharedOrNew<AnyDictionary>(key);
}

} // namespace zel
