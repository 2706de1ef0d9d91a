#pragma once

#include "zel/base/ordered_table.h"

namespace zel {

/// A flat set that is walked in insertion order. It changes under a walk as `OrderedMap` does.
template <class Key>
class OrderedSet : public detail::OrderedTable<Key, Key> {
public:
    OrderedSet() = default;

    OrderedSet(std::initializer_list<Key> keys) {
        for (const Key& key : keys) {
            insert(key);
        }
    }

    /// False when the key is there already.
    bool insert(detail::LookupKey<Key> key) {
        if (this->contains(key)) {
            return false;
        }
        this->append(Key(key));
        return true;
    }
};

} // namespace zel
