#pragma once

#include "zel/base/hash.h"

#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zel::detail {

/// Text keys are looked up as views, so that a lookup builds no string.
template <class Key>
using LookupKey =
    std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, const Key&>;

/// What `OrderedMap` and `OrderedSet` share: entries in one array, in insertion order.
///
/// Erasing leaves a gap that a later insertion closes, unless a walk is in progress. Small tables
/// are searched from end to end; larger ones keep an open-addressed index of positions.
template <class Key, class Entry>
class OrderedTable {
public:
    struct End {};

    /// Holds a position rather than an address, which is what makes a walk safe under change.
    template <class Table>
    class Walk {
    public:
        explicit Walk(Table& table) : m_table(&table) {
            ++m_table->m_walks.count;
            skipGaps();
        }
        Walk(const Walk& other) : m_table(other.m_table), m_position(other.m_position) {
            ++m_table->m_walks.count;
        }
        Walk& operator=(const Walk&) = delete;
        ~Walk() { --m_table->m_walks.count; }

        auto& operator*() const { return *m_table->m_entries[m_position]; }
        auto* operator->() const { return &**this; }
        bool operator==(End) const { return m_position >= m_table->m_entries.size(); }

        Walk& operator++() {
            ++m_position;
            skipGaps();
            return *this;
        }

    private:
        void skipGaps() {
            while (*this != End() && !m_table->m_entries[m_position]) {
                ++m_position;
            }
        }

        Table* m_table;
        std::size_t m_position = 0;
    };

    [[nodiscard]] auto begin() const { return Walk<const OrderedTable>(*this); }
    [[nodiscard]] End end() const { return {}; }

    [[nodiscard]] std::size_t size() const { return m_entries.size() - m_gaps.count; }
    [[nodiscard]] bool empty() const { return size() == 0; }
    [[nodiscard]] bool contains(LookupKey<Key> key) const { return positionOf(key) != kAbsent; }

    /// False when the key was not there.
    bool erase(LookupKey<Key> key) {
        const std::size_t position = positionOf(key);
        if (position == kAbsent) {
            return false;
        }
        eraseAt(position);
        return true;
    }

    /// Erases the entries for which `condition(entry)` holds.
    template <class Condition>
    void eraseIf(Condition&& condition) {
        const auto holdPositions = begin();
        for (std::size_t position = 0; position < m_entries.size(); ++position) {
            if (m_entries[position] && condition(*m_entries[position])) {
                eraseAt(position);
            }
        }
    }

    /// Keeps the memory for the next use.
    void clear() {
        m_entries.clear();
        m_index.clear();
        m_gaps.count = 0;
    }

    void reserve(std::size_t count) { m_entries.reserve(count); }

protected:
    static constexpr std::size_t kAbsent = SIZE_MAX;

    [[nodiscard]] std::size_t positionOf(LookupKey<Key> key) const {
        if (m_index.empty()) {
            for (std::size_t position = 0; position < m_entries.size(); ++position) {
                if (holds(position, key)) {
                    return position;
                }
            }
            return kAbsent;
        }
        for (std::size_t slot = homeSlot(key); m_index[slot] != kFreeSlot; slot = nextSlot(slot)) {
            if (holds(m_index[slot], key)) {
                return m_index[slot];
            }
        }
        return kAbsent;
    }

    [[nodiscard]] Entry& entryAt(std::size_t position) { return *m_entries[position]; }
    [[nodiscard]] const Entry& entryAt(std::size_t position) const { return *m_entries[position]; }

    /// The entry's key must not be in the table.
    Entry& append(Entry entry) {
        if (m_gaps.count * 2 > m_entries.size() && m_walks.count == 0) {
            closeGaps();
        }
        m_entries.emplace_back(std::move(entry));
        if (m_entries.size() * 2 <= m_index.size()) {
            addToIndex(m_entries.size() - 1);
        } else if (m_entries.size() > kMostWithoutIndex) {
            rebuildIndex();
        }
        return *m_entries.back();
    }

private:
    static constexpr std::size_t kMostWithoutIndex = 8;
    static constexpr std::uint32_t kFreeSlot = UINT32_MAX;

    /// Walks belong to one table, so a copy starts with none.
    struct WalkCount {
        WalkCount() = default;
        WalkCount(const WalkCount&) noexcept {}
        // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): nothing is assigned.
        WalkCount& operator=(const WalkCount&) noexcept { return *this; }
        int count = 0;
    };

    /// Gaps move with the entries, so a table that was moved from is empty.
    struct GapCount {
        GapCount() = default;
        GapCount(const GapCount&) = default;
        GapCount(GapCount&& other) noexcept : count(std::exchange(other.count, 0)) {}
        GapCount& operator=(GapCount other) noexcept {
            count = other.count;
            return *this;
        }
        std::size_t count = 0;
    };

    [[nodiscard]] const Key& keyAt(std::size_t position) const {
        if constexpr (std::is_same_v<Key, Entry>) {
            return entryAt(position);
        } else {
            return entryAt(position).first;
        }
    }

    [[nodiscard]] bool holds(std::size_t position, LookupKey<Key> key) const {
        return m_entries[position] && keyAt(position) == key;
    }

    /// Multiplying by the golden ratio spreads ids and addresses, which hash to themselves.
    [[nodiscard]] std::size_t homeSlot(LookupKey<Key> key) const {
        const int indexBits = std::countr_zero(m_index.size());
        return (Hash()(key) * 0x9E3779B97F4A7C15U) >> (64 - indexBits);
    }

    [[nodiscard]] std::size_t nextSlot(std::size_t slot) const {
        return (slot + 1) & (m_index.size() - 1);
    }

    void addToIndex(std::size_t position) {
        std::size_t slot = homeSlot(keyAt(position));
        // The slot of an erased entry is free to take, so a key that comes and goes leaves no
        // trail.
        while (m_index[slot] != kFreeSlot && m_entries[m_index[slot]]) {
            slot = nextSlot(slot);
        }
        m_index[slot] = static_cast<std::uint32_t>(position);
    }

    void rebuildIndex() {
        m_index.assign(std::bit_ceil(m_entries.size() * 3), kFreeSlot);
        for (std::size_t position = 0; position < m_entries.size(); ++position) {
            if (m_entries[position]) {
                addToIndex(position);
            }
        }
    }

    void eraseAt(std::size_t position) {
        // Destroyed last, since its destructor may use the table.
        [[maybe_unused]] const Entry erased = std::move(*m_entries[position]);
        m_entries[position].reset();
        ++m_gaps.count;
    }

    void closeGaps() {
        std::erase_if(m_entries, [](const std::optional<Entry>& entry) { return !entry; });
        m_index.clear();
        m_gaps.count = 0;
    }

    std::vector<std::optional<Entry>> m_entries;
    std::vector<std::uint32_t> m_index;
    GapCount m_gaps;
    mutable WalkCount m_walks;
};

} // namespace zel::detail
