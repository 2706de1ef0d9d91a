#pragma once

#include "zel/base/numbers.h"
#include "zel/base/ordered_map.h"

#include <vector>

namespace zel {

/// A set whose members can also be reached by slot. Every operation takes constant time.
template <class T>
class RandomAccessableSet {
public:
    [[nodiscard]] int Count() const { return countOf(m_list); }
    [[nodiscard]] bool Contains(const T& item) const { return m_indexMap.contains(item); }

    /// False when the item is a member already.
    bool Add(const T& item) {
        if (!m_indexMap.insert(item, m_list.size())) {
            return false;
        }
        m_list.push_back(item);
        return true;
    }

    /// The last member takes the freed slot. False when the item is no member.
    bool Remove(const T& item) {
        const std::size_t* const found = m_indexMap.find(item);
        if (found == nullptr) {
            return false;
        }
        // `item` may be the slot that is about to be overwritten, so its entry goes first.
        const std::size_t slot = *found;
        m_indexMap.erase(item);
        if (slot + 1 != m_list.size()) {
            m_list[slot] = std::move(m_list.back());
            m_indexMap.set(m_list[slot], slot);
        }
        m_list.pop_back();
        return true;
    }

    [[nodiscard]] const T& Item(int index) const { return checkedAt(m_list, index); }
    [[nodiscard]] const T& operator[](int index) const { return Item(index); }

    /// The members in slot order, as a live view.
    [[nodiscard]] const std::vector<T>& GetAllIndices() const { return m_list; }

    void Clear() {
        m_list.clear();
        m_indexMap.clear();
    }

private:
    std::vector<T> m_list;
    OrderedMap<T, std::size_t> m_indexMap;
};

} // namespace zel
