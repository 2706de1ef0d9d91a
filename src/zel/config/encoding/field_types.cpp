#include "zel/config/encoding/field_types.h"

#include "zel/base/numbers.h"

#include <utility>

namespace zel::cfg {
namespace {

double readNumber(const Json& json) {
    requireFormat(json.isNumber());
    return json.asDouble();
}

void readEntry(auto& keySource, auto& valueSource, IntMap& map) {
    int key = 0;
    int value = 0;
    readValue(keySource, key);
    readValue(valueSource, value);
    if (!map.insert(key, value)) {
        throwDuplicateKey(key);
    }
}

} // namespace

void readValue(const Json& json, int& value) {
    const auto whole = truncateToInt<std::int64_t>(readNumber(json));
    requireFormat(std::in_range<int>(whole));
    value = static_cast<int>(whole);
}

void readValue(const Json& json, bool& value) {
    requireFormat(json.isBool());
    value = json.asBool();
}

void readValue(const Json& json, float& value) {
    value = toFloat(readNumber(json));
}

void readValue(const Json& json, std::string& value) {
    requireFormat(json.isString());
    value = json.asString();
}

void readValue(const Json& json, std::optional<int>& value) {
    if (!json.isNull()) {
        readValue(json, value.emplace());
    }
}

void readValue(const Json& json, IntMap& map) {
    requireFormat(json.isArray());
    map.reserve(json.asArray().size());
    for (const Json& entry : json.asArray()) {
        requireFormat(entry.isArray() && entry.asArray().size() >= 2);
        readEntry(entry.asArray()[0], entry.asArray()[1], map);
    }
}

void readValue(TableBuffer& buffer, bool& value) {
    value = buffer.readBool();
}

void readValue(TableBuffer& buffer, float& value) {
    value = buffer.readFloat();
}

void readValue(TableBuffer& buffer, std::string& value) {
    value = buffer.readString();
}

void readValue(TableBuffer& buffer, std::optional<int>& value) {
    if (buffer.readBool()) {
        value = buffer.readInt();
    }
}

void readValue(TableBuffer& buffer, IntMap& map) {
    const std::size_t count = buffer.readCount();
    map.reserve(count);
    for (std::size_t entry = 0; entry < count; ++entry) {
        readEntry(buffer, buffer, map);
    }
}

void appendValue(std::string& text, const std::optional<int>& value) {
    if (value) {
        appendValue(text, *value);
    }
}

void appendValue(std::string& text, const IntMap& map) {
    text += '{';
    for (const auto& [key, value] : map) {
        appendFormatted(text, "{0}:{1},", key, value);
    }
    text += '}';
}

} // namespace zel::cfg
