/*
 * Turns a JSON object of objects into nested tables. A string or number member is brought to a
 * text, which then picks its own type: leading brackets choose the depth of a list, and otherwise
 * an integer is tried before a float. Inside the list readers a `FormatError` only means that the
 * next item type is tried, whereas one from the outer walk reaches the caller.
 */
#include "zel/base/json.h"
#include "zel/base/text.h"
#include "zel/services/collections/table.h"
#include "zel/services/text/string_util.h"

namespace zel {
namespace {

// Each reader throws `FormatError` when the value is of another kind.

void read(const Json& json, int& number) {
    // By its text, so that 1.0 stays a float.
    const std::optional<int> whole = parseInteger(json.dump());
    if (!whole) {
        throw FormatError("The value is no 32-bit integer.");
    }
    number = *whole;
}

void read(const Json& json, float& number) {
    number = json.asFloat();
}

void read(const Json& json, std::string& text) {
    text = json.isNull() ? std::string() : json.asString();
}

template <class Item>
void read(const Json& json, std::vector<Item>& list) {
    // A null inside a list of lists reads as an empty list, so "[[1],null]" gives two rows.
    if (json.isNull()) {
        return;
    }
    for (const Json& item : json.asArray()) {
        read(item, list.emplace_back());
    }
}

template <class Item>
using List = std::vector<Item>;
template <class Item>
using Grid = List<List<Item>>;
template <class Item>
using Cube = List<Grid<Item>>;

/// None when the text does not spell such a list.
template <class Items>
AnyValue tryRead(std::string_view text) {
    try {
        // New for each attempt, so items read before a failure are dropped with it.
        auto items = std::make_shared<Items>();
        read(Json::parse(text), *items);
        return items;
    } catch (const FormatError&) {
        return {};
    }
}

template <template <class> class Shape>
AnyValue readNarrowest(std::string_view text) {
    // The order decides the type: "[1,2]" is taken as `int`, while "[1,2.5]" fails there and is
    // taken as `float`. With `float` first, no list of whole numbers would stay `int`.
    for (const auto reader :
         {&tryRead<Shape<int>>, &tryRead<Shape<float>>, &tryRead<Shape<std::string>>}) {
        if (AnyValue items = reader(text); !items.isNull()) {
            return items;
        }
    }
    return text;
}

AnyValue valueSpelledBy(std::string_view text) {
    // The longest prefix comes first, as "[[[" also starts with the shorter ones. The brackets
    // must adjoin: "[ [1]]" is tried as a flat list, fails and stays a text.
    if (text.starts_with("[[[")) {
        return readNarrowest<Cube>(text);
    }
    if (text.starts_with("[[")) {
        return readNarrowest<Grid>(text);
    }
    if (text.starts_with('[')) {
        return readNarrowest<List>(text);
    }
    if (const std::optional<int> whole = parseInteger(text)) {
        return *whole;
    }
    // 3000000000 is past `int` and ends up here.
    if (const std::optional<float> real = parseFloat(text)) {
        return *real;
    }
    return text;
}

AnyValue toBagValue(const Json::Member& member) {
    const Json& value = member.value;
    if (value.isNull()) {
        throw FormatError(formatText("The member \"{0}\" is null.", member.key));
    }
    if (value.isString()) {
        return valueSpelledBy(value.asString());
    }
    if (value.isNumber()) {
        // 1.0 is written as "1" and so becomes an `int`, unlike an item of a list.
        return valueSpelledBy(toText(value.asDouble()));
    }
    // An array that is not inside a string stays the text of its dump: [1,2] gives no list, but
    // "[1,2]" does.
    return value.isBool() ? toText(value.asBool()) : value.dump();
}

} // namespace

std::shared_ptr<Table> StringUtil::deJson(std::string_view jsonString) {
    const Json document = Json::parse(jsonString);
    auto bags = std::make_shared<Table>();
    for (const auto& [key, object] : document.asObject()) {
        auto bag = std::make_shared<Table>();
        for (const Json::Member& member : object.asObject()) {
            bag->Add(member.key, toBagValue(member));
        }
        bags->Add(key, std::move(bag));
    }
    return bags;
}

} // namespace zel
