/*
 * Sorts skill events into lists and moves them when they unlock. `enterEvent` files an event
 * twice: in the full list of its moment, and in either the unlocked list of that moment or the
 * waiting list of its status. `hasTriggerEvent` reads the unlocked lists, or filters the full ones
 * in battle debug. The retests move events from a waiting list to an unlocked one and leave the
 * full lists alone.
 */
#include "zel/battle/core/skills/event_owner.h"

#include "zel/battle/core/bridge/battle_aot.h"
#include "zel/battle/core/bridge/defence_debug_data.h"
#include "zel/battle/core/skills/event_data.h"

namespace zel {
namespace {

using cfg::battle::SkillEventType;

// The lookup adds a missing key with a null pointer, which is filled at once. The list lives
// behind the shared pointer, apart from the map's own storage.
template <class Key>
EventList& listUnder(OrderedMap<Key, SharedEventList>& lists, Key key) {
    SharedEventList& list = lists[key];
    if (list == nullptr) {
        list = std::make_shared<EventList>();
    }
    return *list;
}

// Empties each list in place, so whoever shares one sees it emptied as well.
template <class Key>
void emptyLists(const OrderedMap<Key, SharedEventList>& lists) {
    for (const auto& [key, list] : lists) {
        if (list != nullptr) {
            list->clear();
        }
    }
}

/// Null when there are no events to choose from.
SharedEventList unlockedForDebugging(const SharedEventList& events) {
    if (events == nullptr || events->empty()) {
        return nullptr;
    }
    // Filters a copy, since erasing from the shared list would remove the events from the owner's
    // full list.
    auto unlocked = std::make_shared<EventList>(*events);
    std::erase_if(*unlocked, [](const Ref<EventData>& event) {
        return !BattleAOT::DefenceDebugData().isSkillEventUnlock(event->eventId());
    });
    return unlocked;
}

} // namespace

// Outside debug the caller gets the live list, which may grow while it is walked; in debug it gets
// a fresh copy. On false, `eventDatas` may be null or empty.
bool EventOwner::hasTriggerEvent(SkillEventType moment, SharedEventList& eventDatas) const {
    if (BattleAOT::DefenceDebugData().isBattleDebug && !belongsToEnemy()) {
        eventDatas = unlockedForDebugging(m_skillEventMap.valueOr(moment));
    } else {
        eventDatas = m_unlockEventMap.valueOr(moment);
    }
    return eventDatas != nullptr && !eventDatas->empty();
}

int EventOwner::GetEventCount(SkillEventType moment) const {
    const SharedEventList* const list = m_skillEventMap.find(moment);
    return list != nullptr && *list != nullptr ? countOf(**list) : 0;
}

SharedEventList EventOwner::GetLockedEventList(UnlockStatus status) const {
    return m_lockedEventMap.valueOr(status);
}

EventList& EventOwner::GetOrCreateEventList(SkillEventType moment) {
    return listUnder(m_skillEventMap, moment);
}

EventList& EventOwner::GetOrCreateUnlockEventList(SkillEventType moment) {
    return listUnder(m_unlockEventMap, moment);
}

EventList& EventOwner::GetOrCreateLockedEventList(UnlockStatus status) {
    return listUnder(m_lockedEventMap, status);
}

void EventOwner::createAllEventLists() {
    for (const SkillEventType moment : enumValues<SkillEventType>()) {
        GetOrCreateEventList(moment);
        GetOrCreateUnlockEventList(moment);
    }
    for (const UnlockStatus status : enumValues<UnlockStatus>()) {
        GetOrCreateLockedEventList(status);
    }
}

// Does not look for duplicates, so entering an event twice would list it twice.
void EventOwner::enterEvent(EventData& event) {
    if (event.unlockStatus() == UnlockStatus::None) {
        event.updateEventUnlock();
    }
    if (event.unlockStatus() == UnlockStatus::Unlocked) {
        GetOrCreateUnlockEventList(event.skillEventType()).emplace_back(event);
    } else {
        // Takes every status but `Unlocked`, including `None` if the test left the state open.
        GetOrCreateLockedEventList(event.unlockStatus()).emplace_back(event);
    }
    GetOrCreateEventList(event.skillEventType()).emplace_back(event);
}

void EventOwner::emptyEventLists() {
    emptyLists(m_skillEventMap);
    emptyLists(m_unlockEventMap);
    emptyLists(m_lockedEventMap);
}

template <class Retest>
void EventOwner::promoteUnlockedEvents(UnlockStatus waiting, const Retest& retest) {
    const SharedEventList locked = GetLockedEventList(waiting);
    // Walks backwards because an erase shifts just the later entries, which are done. With three
    // waiting, erasing index 1 moves the last entry to 1, and the walk goes on at 0.
    for (int index = locked != nullptr ? countOf(*locked) : 0; index-- > 0;) {
        const Ref<EventData> event = checkedAt(*locked, index);
        if (retest(*event) && event->unlockStatus() == UnlockStatus::Unlocked) {
            // Appends, so events unlocked in one pass end up in reverse: waiting A, B become B, A.
            GetOrCreateUnlockEventList(event->skillEventType()).push_back(event);
            locked->erase(locked->begin() + index);
        }
    }
}

// Events that wait for another card are passed over without a test.
void EventOwner::retestCardEvents(int cardId) {
    promoteUnlockedEvents(UnlockStatus::CardUnlock, [cardId](EventData& event) {
        const bool waitsForCard = event.unlockCardId() == cardId;
        if (waitsForCard) {
            event.updateCardUnlockStatus();
        }
        return waitsForCard;
    });
}

// Gem and merge events share this waiting status, so the whole list is tested.
void EventOwner::retestWeaponMergeEvents() {
    promoteUnlockedEvents(UnlockStatus::WeaponMergeUnlock, [](EventData& event) {
        event.updateWeaponMergeUnlockStatus();
        return true;
    });
}

} // namespace zel
