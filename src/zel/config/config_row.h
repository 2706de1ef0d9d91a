#pragma once

#include "zel/config/fwd.h"

#include <cstdint>
#include <string>

/// Declares what every row offers. `ZEL_DEFINE_ROW` makes the bodies from the row's field list.
///
/// - The constructors and `Deserialize<Row>` read the fields in order, and throw `TableFormatError`
///   for input that does not fit them. They leave the `_Ref` members null or empty.
/// - `ResolveRef` points each `_Ref` member at the rows that its ids name. An id without a row
///   gives null, so a list of references is always as long as its list of ids.
/// - `ToString` gives the debug text: "{ attr:Damage,value:50,}".
// NOLINTBEGIN(bugprone-macro-parentheses): the argument is a type.
#define ZEL_CONFIG_ROW(Row)                                                                        \
    Row() = default;                                                                               \
    explicit Row(const Json& json);                                                                \
    explicit Row(TableBuffer& buffer);                                                             \
    [[nodiscard]] static Row Deserialize##Row(const Json& json);                                   \
    [[nodiscard]] static Row Deserialize##Row(TableBuffer& buffer);                                \
    [[nodiscard]] std::int32_t GetTypeId() const override;                                         \
    void ResolveRef(const AotTables& tables);                                                      \
    [[nodiscard]] std::string ToString() const
// NOLINTEND(bugprone-macro-parentheses)

namespace zel {
class Json;
} // namespace zel

namespace zel::cfg {

/// The base of table rows and of the records nested in them.
/// Tables hand their rows out as `const`, at addresses that hold as long as the table set lives.
class ConfigRow {
public:
    /// A hash of the row class's name in the schema. No file stores it.
    [[nodiscard]] virtual std::int32_t GetTypeId() const = 0;

protected:
    ConfigRow() = default;
    ConfigRow(const ConfigRow&) = default;
    ConfigRow& operator=(const ConfigRow&) = default;
    ~ConfigRow() = default;
};

} // namespace zel::cfg
