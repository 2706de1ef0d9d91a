/*
 * Changes a parsed JSON document in place. Each change picks one value from the whole tree and
 * replaces it with an odd value or a copy of another one, or alters it within its kind. Every
 * choice draws on the one seeded generator, so the same seed and document give the same result.
 */
#include "fuzz/program/json_mutator.h"

namespace zel::fuzz {
namespace {

constexpr std::size_t kMostChanges = 4;

const Json::Array& edgeNumbers() {
    static const Json numbers = Json::parse(R"([
        0, 1, -1, 2, 3, 31, 32, 255, 4096, 65536, 1000000, 2147483647, -2147483648, 4294967296,
        9223372036854775807, 0.5, -0.5, 1e-4, 1e-9, 1e-38, 1e-45, 1e9, -1e9, 3e38, -3e38, 1e300])");
    return numbers.asArray();
}

const Json::Array& oddValues() {
    static const Json values = Json::parse(R"([null, true, 0, "", ".", "\u0000", [], [null], {}])");
    return values.asArray();
}

void collectValues(Json& value, std::vector<Json*>& values) {
    values.push_back(&value);
    if (value.isArray()) {
        for (Json& item : value.asArray()) {
            collectValues(item, values);
        }
    } else if (value.isObject()) {
        for (Json::Member& member : value.asObject()) {
            collectValues(member.value, values);
        }
    }
}

} // namespace

void JsonMutator::mutate(Json& document) {
    // `below(4)` gives 0 to 3, so there are one to four changes.
    for (std::size_t changes = 1 + below(kMostChanges); changes > 0; --changes) {
        changeOneValue(document);
    }
}

void JsonMutator::changeOneValue(Json& document) {
    std::vector<Json*> values;
    // Gathered anew for each change, because erasing or replacing a value leaves pointers into it
    // dangling.
    collectValues(document, values);
    Json& value = *anyOf(values);
    if (below(16) == 0) {
        value = anyOf(oddValues());
    } else if (value.isString()) {
        // Names and paths mean something only when they occur elsewhere too.
        std::erase_if(values, [](const Json* other) { return !other->isString(); });
        // The list still holds at least the chosen string itself, so there is something to pick,
        // though the pick may change nothing.
        value = *anyOf(values);
    } else if (below(16) == 0) {
        value = *anyOf(values);
    } else {
        changeWithinItsKind(value);
    }
}

void JsonMutator::changeWithinItsKind(Json& value) {
    if (value.isNumber()) {
        value = anyOf(edgeNumbers());
    } else if (value.isBool()) {
        value = !value.asBool();
    } else if (value.isArray()) {
        rearrange(value.asArray());
    } else if (value.isObject()) {
        rearrange(value.asObject());
    }
}

template <class Item>
void JsonMutator::rearrange(std::vector<Item>& items) {
    // `below` takes a remainder, so a limit of 0 must not reach it.
    if (items.empty()) {
        return;
    }
    const auto chosen = items.begin() + static_cast<std::ptrdiff_t>(below(items.size()));
    switch (below(3)) {
    case 0:
        items.erase(chosen);
        break;
    case 1:
        // In an object the items are members, so this gives the same key twice.
        items.push_back(Item(*chosen));
        break;
    default:
        std::swap(*chosen, anyOf(items));
    }
}

} // namespace zel::fuzz
