#include "support/tables/table_encoder.h"

#include "zel/base/numbers.h"

#include "support/tables/table_layout.h"

#include <bit>

namespace zel::test {
namespace {

void writeInt(Bytes& bytes, int number) {
    const auto value = static_cast<std::uint32_t>(number);
    const auto write = [&](std::uint64_t marked, int length) {
        while (length-- > 0) {
            bytes.push_back(static_cast<std::uint8_t>(marked >> (8 * length)));
        }
    };
    if (value < 0x80) {
        write(value, 1);
    } else if (value < 0x4000) {
        write(0x8000 | value, 2);
    } else if (value < 0x200000) {
        write(0xC00000 | value, 3);
    } else if (value < 0x10000000) {
        write(0xE0000000 | value, 4);
    } else {
        write(0xF000000000U | value, 5);
    }
}

void writeScalar(Bytes& bytes, const std::string& type, const Json& value) {
    if (type == "bool") {
        bytes.push_back(value.asBool() ? 1 : 0);
    } else if (type == "float") {
        for (const int shift : {0, 8, 16, 24}) {
            const auto bits = std::bit_cast<std::uint32_t>(value.asFloat());
            bytes.push_back(static_cast<std::uint8_t>(bits >> shift));
        }
    } else if (type == "string") {
        writeInt(bytes, countOf(value.asString()));
        bytes.insert(bytes.end(), value.asString().begin(), value.asString().end());
    } else if (type == "optional") {
        bytes.push_back(value.isNull() ? 0 : 1);
        if (!value.isNull()) {
            writeInt(bytes, value.asInt());
        }
    } else if (type == "map") {
        writeInt(bytes, countOf(value.asArray()));
        for (const Json& entry : value.asArray()) {
            writeInt(bytes, entry.asArray().at(0).asInt());
            writeInt(bytes, entry.asArray().at(1).asInt());
        }
    } else {
        writeInt(bytes, value.asInt());
    }
}

void writeValue(Bytes& bytes, const Json& layout, const Json& value) {
    if (layout.isObject()) {
        for (const auto& [key, fieldLayout] : layout.asObject()) {
            writeValue(bytes, fieldLayout, value.at(key));
        }
    } else if (layout.isArray()) {
        writeInt(bytes, countOf(value.asArray()));
        for (const Json& item : value.asArray()) {
            writeValue(bytes, layout.asArray().front(), item);
        }
    } else {
        writeScalar(bytes, layout.asString(), value);
    }
}

} // namespace

Bytes encodeTable(std::string_view fileName, const Json& rows) {
    Bytes bytes;
    writeValue(bytes, Json::Array(1, rowLayoutOf(fileName)), rows);
    return bytes;
}

} // namespace zel::test
