/*
 * Keeps the books on one enemy's buffs, auras and guest records in vectors that are searched from
 * the front, so the oldest match wins. Entries carry rising serial numbers, and the visiting
 * templates walk by serial instead of by position, which lets a visitor change the list during the
 * walk. Nothing here ends a buff or changes an attribute: callers take entries out and undo them
 * themselves.
 */
#include "zel/battle/units/enemies/enemy_buff_list.h"

#include <algorithm>

namespace zel {

namespace {

template <class Item>
void addOnce(std::vector<Item>& items, const Item& item) {
    if (std::ranges::find(items, item) == items.end()) {
        items.push_back(item);
    }
}

template <class Item, class Key>
std::optional<Item> takeFirst(std::vector<Item>& items, const Key& key, Key Item::* member) {
    const auto found = std::ranges::find(items, key, member);
    if (found == items.end()) {
        return std::nullopt;
    }
    // Copied out first, because erase shifts or destroys the element that the iterator points to.
    const Item item = *found;
    items.erase(found);
    return item;
}

} // namespace

// Entries are appended with rising serials, so the first match is also the next in age. With
// serials 2, 5 and 9 of one id, 5 leads to 9, and 9 to null. The pointer holds only until the list
// changes.
const EnemyBuffList::Entry* EnemyBuffList::firstAfter(int buffId, std::uint64_t serial) const {
    const auto found = std::ranges::find_if(m_entries, [&](const Entry& entry) {
        return entry.buffId == buffId && entry.serial > serial;
    });
    return found != m_entries.end() ? &*found : nullptr;
}

void EnemyBuffList::open(int buffId) {
    addOnce(m_buffIds, buffId);
}

void EnemyBuffList::add(Entry entry) {
    open(entry.buffId);
    // Serials start at 1, so that `first`, which asks for those above 0, can find every entry.
    // `clear` leaves the counter running, or a walk under way could take new entries for old ones.
    entry.serial = ++m_lastSerial;
    m_entries.push_back(entry);
}

std::optional<EnemyBuffList::Entry> EnemyBuffList::take(const Ref<AffectBuff>& buff) {
    return takeFirst(m_entries, buff, &Entry::buff);
}

void EnemyBuffList::forgetControlRecords() {
    for (Entry& entry : m_entries) {
        if (entry.isControl) {
            entry.record = nullptr;
        }
    }
}

void EnemyBuffList::clear() {
    m_buffIds.clear();
    m_entries.clear();
    m_guests.clear();
}

void EnemyBuffList::addAuraSource(int buffId, std::int64_t auraIndexId) {
    addOnce(m_auras, {buffId, auraIndexId});
}

// An unlisted pair gives false, so removing a source twice does not report the end twice. With
// sources 7/1 and 7/2, removing 7/1 gives false and then 7/2 gives true.
bool EnemyBuffList::removeAuraSource(int buffId, std::int64_t auraIndexId) {
    return std::erase(m_auras, Aura{buffId, auraIndexId}) > 0 &&
           std::ranges::find(m_auras, buffId, &Aura::buffId) == m_auras.end();
}

void EnemyBuffList::addGuestRecord(int buffId, const Ref<BuffData>& record) {
    addOnce(m_guests, {buffId, record});
}

// Hands out one record for each call, oldest first, so several guests of one id take several
// calls.
std::optional<Ref<BuffData>> EnemyBuffList::takeGuestRecord(int buffId) {
    const std::optional<Guest> guest = takeFirst(m_guests, buffId, &Guest::buffId);
    return guest ? std::optional(guest->record) : std::nullopt;
}

} // namespace zel
