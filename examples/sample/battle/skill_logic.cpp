#include "sample/battle/skill_logic.h"

namespace zel::sample {

void SkillLogic::raise(Trigger trigger) {
    // Taken out while in use, since a rule may set off another trigger.
    std::vector<Ref<EventData>> events = std::exchange(m_spareEvents, {});
    events.assign(trigger.events.begin(), trigger.events.end());
    trigger.events = events;
    onTrigger(trigger);
    m_spareEvents = std::move(events);
}

} // namespace zel::sample
