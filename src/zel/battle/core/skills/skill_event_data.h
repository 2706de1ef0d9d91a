/*
 * Pairs a configured skill event with its live `EventData`. The id, description and unlock type
 * are read from the row, while the two flags are held here.
 */
#pragma once

#include "zel/base/ref.h"
#include "zel/battle/core/bridge/user_data.h"
#include "zel/battle/core/fwd.h"
#include "zel/config/rows/skill_event.h"

namespace zel {

/// A skill event as the logic module's interface lists it. Not pooled.
class SkillEventData final : public AUserData {
public:
    explicit SkillEventData(EventData& event);

    [[nodiscard]] const cfg::battle::SkillEvent& skillEvent() const { return *m_skillEvent; }
    [[nodiscard]] const Ref<EventData>& eventData() const { return m_eventData; }
    [[nodiscard]] bool isUnlock() const { return m_isUnlock; }
    [[nodiscard]] bool isLowCard() const { return m_isLowCard; }

    [[nodiscard]] int eventId() const { return m_skillEvent->Id; }
    [[nodiscard]] const std::string& desc() const { return m_skillEvent->DevDesc; }
    [[nodiscard]] cfg::battle::UnlockType unlockType() const { return m_skillEvent->Unlock; }

    // Flips only this object's flag; `unlockType()` still answers from the row.
    void switchLockStatus() { m_isUnlock = !m_isUnlock; }

private:
    // Not owned, so the row must outlive this object.
    const cfg::battle::SkillEvent* m_skillEvent;
    bool m_isUnlock;
    Ref<EventData> m_eventData;
    bool m_isLowCard = false;
};

} // namespace zel
