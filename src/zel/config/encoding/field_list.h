/*
 * Turns a row's list of fields into the code that reads, links and prints it. Each entry pairs a
 * key with a member pointer, and one walker visits the entries in list order for all of these
 * jobs. Plain entries resolve only what is nested in them, while reference entries look up rows by
 * id in a target table. The entries keep their own types in a tuple, so the right `resolve` is
 * picked at compile time, without virtual calls.
 */
#pragma once

#include "zel/config/aot_tables.h"
#include "zel/config/encoding/field_types.h"

#include <tuple>

/// A row lists its fields once, in file order, and that list drives both readers, the resolution
/// of references and the debug text. Only the files in `schema/` include this.
///
///     constexpr std::tuple kMonsterFields{
///         field("id", &Monster::Id),
///         reference<TbMonsterStyle>("type", &Monster::Type, &Monster::Type_Ref),
///     };
///     ZEL_DEFINE_ROW(Monster, kMonsterFields)

// NOLINTBEGIN(bugprone-macro-parentheses): the first argument is a type.
#define ZEL_DEFINE_ROW(Row, fields)                                                                \
    Row::Row(const Json& json) {                                                                   \
        readFields(json, *this, fields);                                                           \
    }                                                                                              \
    Row::Row(TableBuffer& buffer) {                                                                \
        readFields(buffer, *this, fields);                                                         \
    }                                                                                              \
    Row Row::Deserialize##Row(const Json& json) {                                                  \
        return Row(json);                                                                          \
    }                                                                                              \
    Row Row::Deserialize##Row(TableBuffer& buffer) {                                               \
        return Row(buffer);                                                                        \
    }                                                                                              \
    std::int32_t Row::GetTypeId() const {                                                          \
        return typeIdOf("battle." #Row);                                                           \
    }                                                                                              \
    void Row::ResolveRef(const AotTables& tables) {                                                \
        resolveFields(tables, *this, fields);                                                      \
    }                                                                                              \
    std::string Row::ToString() const {                                                            \
        return describeFields(*this, fields);                                                      \
    }
// NOLINTEND(bugprone-macro-parentheses)

namespace zel::cfg {

template <class Row, class Value>
struct Field {
    std::string_view jsonKey;
    std::string_view textKey;
    Value Row::* member;

    /// A plain field names no row, but the records nested in it may.
    void resolve(const AotTables& tables, Row& row) const { resolveNested(tables, row.*member); }

private:
    template <class Nested>
    static void resolveNested(const AotTables& tables, Nested& value) {
        // For anything that is not a row, such as a number or a string, this compiles to nothing.
        if constexpr (std::derived_from<Nested, ConfigRow>) {
            value.ResolveRef(tables);
        }
    }

    // Chosen over the general overload for vectors, as it is the more specialised one. The call
    // inside picks between both again, so lists of lists work too.
    template <class Item>
    static void resolveNested(const AotTables& tables, std::vector<Item>& list) {
        for (Item& item : list) {
            resolveNested(tables, item);
        }
    }
};

/// A field that holds one id, an optional id or a list of ids of rows in `Target`.
template <class Target, class Row, class Ids, class Pointers>
struct Reference : Field<Row, Ids> {
    Pointers Row::* pointers;

    // Hides the `resolve` of the base, which is enough because the walker sees each entry by its
    // exact type. The member is assigned, not added to, so a second run leaves no doubles.
    void resolve(const AotTables& tables, Row& row) const {
        row.*pointers = lookUp(tables.Get<Target>(), row.*this->member);
    }

private:
    // A plain `int` converts to the optional and lands here too. An empty optional gives null
    // without asking the table.
    static Pointers lookUp(const Target& table, const std::optional<int>& id) {
        return id ? table.GetOrDefault(*id) : nullptr;
    }

    static Pointers lookUp(const Target& table, const std::vector<int>& ids) {
        Pointers rows;
        rows.reserve(ids.size());
        for (const int id : ids) {
            // A null keeps its place: ids 3 and 9 without a row 9 give the row of 3 and then null,
            // so an index means the same in both lists.
            rows.push_back(table.GetOrDefault(id));
        }
        return rows;
    }
};

/// The debug text uses the JSON key, unless it is given one of its own.
template <class Row, class Value>
consteval Field<Row, Value> field(std::string_view jsonKey, Value Row::* member,
                                  std::string_view textKey = {}) {
    return {jsonKey, textKey.empty() ? jsonKey : textKey, member};
}

template <class Target, class Row, class Ids, class Pointers>
consteval Reference<Target, Row, Ids, Pointers> reference(std::string_view jsonKey, Ids Row::* ids,
                                                          Pointers Row::* pointers) {
    return {field(jsonKey, ids), pointers};
}

consteval std::int32_t typeIdOf(std::string_view schemaName) {
    // Unsigned, so that overflow wraps instead of being undefined. For "ab" the steps give 97 and
    // then 31 * 97 + 98 = 3105. A hash of 2^31 or more comes out negative in the signed result.
    std::uint32_t hash = 0;
    for (const char letter : schemaName) {
        hash = 31 * hash + static_cast<std::uint8_t>(letter);
    }
    return static_cast<std::int32_t>(hash);
}

void forEachField(const auto& fields, const auto& visit) {
    // A comma fold runs strictly left to right, so the fields are visited in the order listed. The
    // binary reader depends on it.
    std::apply([&](const auto&... each) { (visit(each), ...); }, fields);
}

void readFields(const Json& json, auto& row, const auto& fields) {
    requireFormat(json.isObject());
    // A missing member reads as null, which only an optional field accepts.
    const Json missing;
    forEachField(fields, [&](const auto& each) {
        // Members are found by key, so their order in the object is free and unlisted ones are
        // ignored.
        const Json* const member = json.find(each.jsonKey);
        readValue(member != nullptr ? *member : missing, row.*each.member);
    });
}

void readFields(TableBuffer& buffer, auto& row, const auto& fields) {
    // No key is used here: the place in the list alone decides which value goes to which member,
    // so list and file must agree in order.
    forEachField(fields, [&](const auto& each) { readValue(buffer, row.*each.member); });
}

void resolveFields(const AotTables& tables, auto& row, const auto& fields) {
    forEachField(fields, [&](const auto& each) { each.resolve(tables, row); });
}

[[nodiscard]] std::string describeFields(const auto& row, const auto& fields) {
    std::string text = "{ ";
    forEachField(fields, [&](const auto& each) {
        text.append(each.textKey) += ':';
        // For a reference this prints the ids and not the rows, as `member` is the id member. The
        // comma follows each field, the last one included.
        appendValue(text, row.*each.member);
        text += ',';
    });
    return text + '}';
}

} // namespace zel::cfg
