/*
 * Keeps two parallel arrays in which a member has the same slot, with the slot number stored in
 * the component. Removal only blanks the slot, so the indices of a pass under way stay good;
 * `closeGaps` packs both arrays in order before the next pass.
 */
#include "zel/platform/scene/update_list.h"

#include "zel/base/numbers.h"

#include <utility>

namespace zel {

void UpdateList::add(Component& component) {
    slotOf(component) = countOf(m_members);
    m_members.push_back(&component);
    m_running.push_back(nullptr);
}

void UpdateList::remove(Component& component) {
    // Swapping in `kNoSlot` makes a second removal do nothing, so a gap is counted once.
    if (const int slot = std::exchange(slotOf(component), kNoSlot); slot != kNoSlot) {
        m_members[slot] = nullptr;
        m_running[slot] = nullptr;
        ++m_gapCount;
    }
}

void UpdateList::suspend(Component& component) {
    if (const int slot = slotOf(component); slot != kNoSlot) {
        m_running[slot] = nullptr;
    }
}

void UpdateList::resume(Component& component) {
    if (const int slot = slotOf(component); slot != kNoSlot) {
        m_running[slot] = &component;
    }
}

void UpdateList::closeGaps() {
    // Packing waits until over an eighth is empty: of 16 slots, 2 gaps stay and 3 are closed.
    if (m_gapCount * 8 <= m_members.size()) {
        return;
    }
    int kept = 0;
    for (std::size_t slot = 0; slot < m_members.size(); ++slot) {
        if (Component* const member = m_members[slot]) {
            m_members[kept] = member;
            m_running[kept] = m_running[slot];
            slotOf(*member) = kept++;
        }
    }
    m_members.resize(kept);
    m_running.resize(kept);
    m_gapCount = 0;
}

} // namespace zel
