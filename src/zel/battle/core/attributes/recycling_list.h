#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace zel {

/// A list that keeps its removed items as spares, with the memory that they own. Entries with a
/// text key can so come and go on every hit without allocating.
template <class Item>
class RecyclingList {
public:
    [[nodiscard]] std::span<const Item> items() const { return {m_items.data(), m_count}; }

    /// The new last item. It may hold the values of a removed one, so assign all of it.
    [[nodiscard]] Item& append() {
        if (m_count == m_items.size()) {
            m_items.emplace_back();
        }
        return m_items[m_count++];
    }

    /// Keeps the order of the other items. True when any was removed.
    template <class Condition>
    bool removeIf(Condition condition) {
        std::size_t kept = 0;
        for (std::size_t position = 0; position < m_count; ++position) {
            if (condition(std::as_const(m_items[position]))) {
                continue;
            }
            if (kept != position) {
                std::swap(m_items[kept], m_items[position]);
            }
            ++kept;
        }
        return std::exchange(m_count, kept) != kept;
    }

    void clear() { m_count = 0; }

private:
    std::vector<Item> m_items;
    std::size_t m_count = 0;
};

} // namespace zel
