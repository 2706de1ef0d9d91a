/*
 * Keeps live texts in a ring of groups, each owning a fixed block of glyph slots. `add` takes the
 * group after the youngest, first freeing the oldest if all are in use. `expire` frees from the
 * oldest on and closes gaps only when lifetimes are out of order. Groups may then change places in
 * the ring, but glyphs stay where they are.
 */
#include "zel/presentation/digits/text_group_pool.h"

#include "zel/base/errors.h"

#include <algorithm>

namespace zel {

TextGroupPool::TextGroupPool(std::size_t groupCount, std::size_t charactersPerGroup)
    : m_charactersPerGroup(charactersPerGroup),
      m_slots(groupCount * charactersPerGroup),
      m_groups(groupCount) {
    for (std::size_t index = 0; index < groupCount; ++index) {
        m_groups[index].InstanceOffset = index * charactersPerGroup;
    }
}

std::span<GlyphInstance> TextGroupPool::add(std::size_t characterCount, float spawnTime,
                                            float lifetimeSeconds) {
    if (characterCount == 0 || m_slots.empty()) {
        return {};
    }
    // Comes first, because in a full ring the place after the youngest is that of the oldest.
    EnsureCapacityForNewGroup();
    TextGroupInfo& group = m_groups[placeOf(m_activeCount++)];
    group.CharacterCount = std::min(characterCount, m_charactersPerGroup);
    group.SpawnTime = spawnTime;
    group.LifetimeSeconds = lifetimeSeconds;
    // Comparing neighbours is enough, since the order carries over from one to the next. The count
    // has already gone up, so the elder is at rank count minus 2.
    m_isInExpiryOrder =
        m_activeCount == 1 ||
        (m_isInExpiryOrder && expiresAfter(group, m_groups[placeOf(m_activeCount - 2)]));
    return std::span(m_slots).subspan(group.InstanceOffset, group.CharacterCount);
}

void TextGroupPool::expire(float now) {
    const auto isLive = [now](const TextGroupInfo& group) {
        return now - group.SpawnTime < group.LifetimeSeconds;
    };
    // Texts mostly expire oldest first, and then no other has to move.
    while (m_activeCount > 0 && !isLive(m_groups[m_oldest])) {
        freeOldest();
    }
    if (m_isInExpiryOrder) {
        return;
    }
    std::size_t kept = 0;
    while (kept < m_activeCount && isLive(m_groups[placeOf(kept)])) {
        ++kept;
    }
    // Closes the gaps while keeping the order of age: live, dead, live becomes live, live, dead.
    // Swapping rather than copying keeps each slot block with exactly one group.
    for (std::size_t rank = kept + 1; rank < m_activeCount; ++rank) {
        TextGroupInfo& group = m_groups[placeOf(rank)];
        if (isLive(group)) {
            std::swap(m_groups[placeOf(kept++)], group);
        }
    }
    m_activeCount = kept;
    m_isInExpiryOrder = isInExpiryOrder();
}

std::span<const GlyphInstance> TextGroupPool::glyphsOfText(int index) const {
    if (index < 0 || index >= textCount()) {
        throwIndexOutOfRange(index, m_activeCount);
    }
    const TextGroupInfo& group = m_groups[placeOf(index)];
    return std::span(m_slots).subspan(group.InstanceOffset, group.CharacterCount);
}

std::size_t TextGroupPool::placeOf(std::size_t rank) const {
    // With 4 groups and the oldest at 3, rank 2 gives 5 and wraps to 1. One subtraction is enough
    // for ranks up to the group count.
    const std::size_t place = m_oldest + rank;
    return place < m_groups.size() ? place : place - m_groups.size();
}

bool TextGroupPool::expiresAfter(const TextGroupInfo& younger, const TextGroupInfo& elder) {
    // Subtraction rounds monotonically, so a later spawn is never older at any time.
    return younger.SpawnTime >= elder.SpawnTime && younger.LifetimeSeconds >= elder.LifetimeSeconds;
}

bool TextGroupPool::isInExpiryOrder() const {
    for (std::size_t rank = 1; rank < m_activeCount; ++rank) {
        if (!expiresAfter(m_groups[placeOf(rank)], m_groups[placeOf(rank - 1)])) {
            return false;
        }
    }
    return true;
}

void TextGroupPool::EnsureCapacityForNewGroup() {
    if (m_activeCount == m_groups.size()) {
        freeOldest();
    }
}

// Needs a live text. Its group becomes the last of the free ones, and its slots keep their old
// glyphs until they are reused.
void TextGroupPool::freeOldest() {
    m_oldest = placeOf(1);
    --m_activeCount;
}

} // namespace zel
