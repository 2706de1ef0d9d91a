/*
 * Sorts the events that the core reports into one list per kind of defender, and answers unlock
 * queries from a public set of ids.
 */
#pragma once

#include "zel/base/ordered_set.h"
#include "zel/base/ref.h"
#include "zel/battle/core/bridge/defence_debug_data.h"
#include "zel/battle/core/skills/event_data.h"

#include <vector>

namespace zel::sample {

/// What a debug panel would show: the defenders' events, each with a tick box.
class DebugSwitches : public ADefenceDebugData {
public:
    bool isSkillEventUnlock(int eventId) override { return tickedEventIds.contains(eventId); }
    // Repeats are not filtered: an event reported twice is listed twice.
    void addWeaponEvent(EventData& eventData) override { weaponEvents.emplace_back(eventData); }
    void addDefencerEvent(EventData& eventData) override { wallEvents.emplace_back(eventData); }
    void addHeroEvent(EventData& eventData) override { heroEvents.emplace_back(eventData); }

    // Empty at first, so an event counts as locked until its id is added.
    OrderedSet<int> tickedEventIds;
    std::vector<Ref<EventData>> weaponEvents;
    std::vector<Ref<EventData>> wallEvents;
    std::vector<Ref<EventData>> heroEvents;
};

} // namespace zel::sample
