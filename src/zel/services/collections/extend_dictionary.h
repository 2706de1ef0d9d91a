#pragma once

#include "zel/base/ordered_map.h"

#include <algorithm>
#include <type_traits>
#include <vector>

namespace zel {

/// One-line idioms for maps and lists. A returned reference lasts until the map next changes.
class ExtendDictionary {
public:
    /// Stores the value, replacing any other.
    template <class Key, class Value>
    static Value& checkAndGiveKV(OrderedMap<Key, Value>& dictionary, detail::LookupKey<Key> key,
                                 std::type_identity_t<Value> value) {
        return dictionary.set(key, std::move(value));
    }

    /// Stores the value unless the key has one, and gives the one that it then has.
    template <class Key, class Value>
    static Value& checkOrAddKV(OrderedMap<Key, Value>& dictionary, detail::LookupKey<Key> key,
                               std::type_identity_t<Value> value) {
        Value* const present = dictionary.find(key);
        return present != nullptr ? *present : dictionary.set(key, std::move(value));
    }

    template <class Key, class Value>
    static void checkAndRemoveKV(OrderedMap<Key, Value>& dictionary, detail::LookupKey<Key> key) {
        dictionary.erase(key);
    }

    /// Copies the source over the target from `startIndex` on, and appends what does not fit.
    /// A negative start changes nothing.
    template <class Item>
    static void overWriteList(std::vector<Item>& targetList, const std::vector<Item>& sourceList,
                              int startIndex) {
        if (startIndex < 0) {
            return;
        }
        const std::size_t start = std::min<std::size_t>(startIndex, targetList.size());
        // By index and with the count read first, because the two lists may be one.
        const std::size_t count = sourceList.size();
        for (std::size_t index = 0; index < count; ++index) {
            if (start + index < targetList.size()) {
                targetList[start + index] = sourceList[index];
            } else {
                targetList.push_back(sourceList[index]);
            }
        }
    }
};

} // namespace zel
