#pragma once

#include "zel/base/errors.h"
#include "zel/base/ordered_table.h"

namespace zel {

/// A flat map that is walked in insertion order, with constant-time lookup, insertion and erasure.
///
/// The body of a range-for may change the map: erased entries are skipped and inserted ones are
/// reached. As with a vector, an insertion moves the entries, so such a loop takes each by value.
template <class Key, class Value>
class OrderedMap : public detail::OrderedTable<Key, std::pair<Key, Value>> {
    using Table = detail::OrderedTable<Key, std::pair<Key, Value>>;
    using Lookup = detail::LookupKey<Key>;

public:
    OrderedMap() = default;

    OrderedMap(std::initializer_list<std::pair<Key, Value>> entries) {
        for (const auto& [key, value] : entries) {
            set(key, value);
        }
    }

    using Table::begin;
    /// The walk may change values, never keys.
    [[nodiscard]] auto begin() { return typename Table::template Walk<Table>(*this); }

    /// Null when the key is absent.
    [[nodiscard]] const Value* find(Lookup key) const {
        const std::size_t position = this->positionOf(key);
        return position == Table::kAbsent ? nullptr : &this->entryAt(position).second;
    }

    [[nodiscard]] Value* find(Lookup key) {
        return const_cast<Value*>(std::as_const(*this).find(key));
    }

    /// Throws `KeyNotFoundError` when the key is absent.
    [[nodiscard]] const Value& at(Lookup key) const {
        const Value* const value = find(key);
        if (value == nullptr) {
            throw KeyNotFoundError("The given key is not in the map.");
        }
        return *value;
    }

    [[nodiscard]] Value& at(Lookup key) { return const_cast<Value&>(std::as_const(*this).at(key)); }

    [[nodiscard]] Value valueOr(Lookup key, Value fallback = {}) const {
        const Value* const value = find(key);
        return value != nullptr ? *value : std::move(fallback);
    }

    /// Inserts a default value when the key is absent.
    Value& operator[](Lookup key) {
        Value* const value = find(key);
        return value != nullptr ? *value : this->append({Key(key), Value()}).second;
    }

    /// False, with nothing changed, when the key is there already.
    bool insert(Lookup key, Value value) {
        if (this->contains(key)) {
            return false;
        }
        this->append({Key(key), std::move(value)});
        return true;
    }

    /// Inserts or overwrites; an overwritten entry keeps its place.
    Value& set(Lookup key, Value value) {
        if (Value* const present = find(key)) {
            return *present = std::move(value);
        }
        return this->append({Key(key), std::move(value)}).second;
    }
};

} // namespace zel
