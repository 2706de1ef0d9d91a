#pragma once

#include "zel/base/format.h"
#include "zel/base/json.h"
#include "zel/base/ordered_map.h"
#include "zel/config/config_row.h"
#include "zel/config/encoding/table_buffer.h"

#include <concepts>
#include <optional>

/// How each type of field is read from JSON, read from bytes and written as debug text.
/// A `readValue` fills a value that is still as its default constructor left it.

namespace zel::cfg {

using IntMap = OrderedMap<int, int>;

/// Drops a fraction, and refuses a number that is then out of range.
void readValue(const Json& json, int& value);
void readValue(const Json& json, bool& value);
void readValue(const Json& json, float& value);
void readValue(const Json& json, std::string& value);
void readValue(const Json& json, std::optional<int>& value);
void readValue(const Json& json, IntMap& map);

inline void readValue(TableBuffer& buffer, int& value) {
    value = buffer.readInt();
}
void readValue(TableBuffer& buffer, bool& value);
void readValue(TableBuffer& buffer, float& value);
void readValue(TableBuffer& buffer, std::string& value);
void readValue(TableBuffer& buffer, std::optional<int>& value);
void readValue(TableBuffer& buffer, IntMap& map);

/// Any number is kept, named or not.
template <NamedEnum Enum>
void readValue(auto& source, Enum& value) {
    int number = 0;
    readValue(source, number);
    value = static_cast<Enum>(number);
}

template <std::derived_from<ConfigRow> Row>
void readValue(auto& source, Row& row) {
    row = Row(source);
}

template <class Item>
void readValue(const Json& json, std::vector<Item>& list) {
    requireFormat(json.isArray());
    list.reserve(json.asArray().size());
    for (const Json& element : json.asArray()) {
        readValue(element, list.emplace_back());
    }
}

template <class Item>
void readValue(TableBuffer& buffer, std::vector<Item>& list) {
    list.resize(buffer.readCount());
    for (Item& item : list) {
        readValue(buffer, item);
    }
}

template <std::convertible_to<FormatArg> Scalar>
void appendValue(std::string& text, const Scalar& value) {
    FormatArg(value).appendTo(text, {});
}
void appendValue(std::string& text, const std::optional<int>& value);
void appendValue(std::string& text, const IntMap& map);

template <std::derived_from<ConfigRow> Row>
void appendValue(std::string& text, const Row& row) {
    text += row.ToString();
}

template <class Item>
void appendValue(std::string& text, const std::vector<Item>& list) {
    text += '[';
    for (const Item& item : list) {
        if (&item != &list.front()) {
            text += ',';
        }
        appendValue(text, item);
    }
    text += ']';
}

} // namespace zel::cfg
