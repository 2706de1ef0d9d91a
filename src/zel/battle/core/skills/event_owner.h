#pragma once

#include "zel/base/ordered_map.h"
#include "zel/base/ref.h"
#include "zel/battle/core/fwd.h"
#include "zel/battle/core/skills/unlock_status.h"
#include "zel/config/enums/skill_enums.h"

#include <memory>
#include <vector>

namespace zel {

using EventList = std::vector<Ref<EventData>>;

/// A record's own list, which grows when a card or a merge unlocks an event and is emptied when the
/// record is released. Whoever runs game logic while walking one does so by index.
using SharedEventList = std::shared_ptr<EventList>;

/// The skill events of a unit, a skill or an effect, sorted by moment and by unlock state.
/// The event records themselves belong to the unit's cache.
class EventOwner {
public:
    using EventsByMoment = OrderedMap<cfg::battle::SkillEventType, SharedEventList>;
    using EventsByStatus = OrderedMap<UnlockStatus, SharedEventList>;

    EventOwner(const EventOwner&) = delete;
    EventOwner& operator=(const EventOwner&) = delete;

    /// True when events may fire at the moment; `eventDatas` then lists them. In battle debug the
    /// debug data, not the unlock state, decides for every unit but an enemy.
    [[nodiscard]] bool hasTriggerEvent(cfg::battle::SkillEventType moment,
                                       SharedEventList& eventDatas) const;

    /// Locked events included.
    [[nodiscard]] int GetEventCount(cfg::battle::SkillEventType moment) const;

    /// Null when no event ever had the status.
    [[nodiscard]] SharedEventList GetLockedEventList(UnlockStatus status) const;

    EventList& GetOrCreateEventList(cfg::battle::SkillEventType moment);
    EventList& GetOrCreateUnlockEventList(cfg::battle::SkillEventType moment);
    EventList& GetOrCreateLockedEventList(UnlockStatus status);

    [[nodiscard]] const EventsByMoment& skillEventMap() const { return m_skillEventMap; }
    void skillEventMap(EventsByMoment events) { m_skillEventMap = std::move(events); }
    [[nodiscard]] const EventsByMoment& unlockEventMap() const { return m_unlockEventMap; }
    [[nodiscard]] const EventsByStatus& lockedEventMap() const { return m_lockedEventMap; }

protected:
    EventOwner() = default;
    ~EventOwner() = default;

    [[nodiscard]] virtual bool belongsToEnemy() const = 0;

    /// Gives every moment and every unlock state an empty list.
    void createAllEventLists();

    /// Settles the event's unlock state if that is still open, and files it.
    void enterEvent(EventData& event);

    /// The maps keep their keys and lists.
    void emptyEventLists();

private:
    friend class AttributerData;

    /// Moves the waiting events that `retest` unlocks, from the last to the first. `retest` answers
    /// false for an event that it passes over.
    template <class Retest>
    void promoteUnlockedEvents(UnlockStatus waiting, const Retest& retest);

    void retestCardEvents(int cardId);
    void retestWeaponMergeEvents();

    EventsByMoment m_skillEventMap;
    EventsByMoment m_unlockEventMap;
    EventsByStatus m_lockedEventMap;
};

} // namespace zel
