/*
 * Builds the listed view of an event, taking its config row, starting lock flag and card status.
 */
#include "zel/battle/core/skills/skill_event_data.h"

#include "zel/battle/core/bridge/battle_aot.h"
#include "zel/battle/core/bridge/defence_data.h"
#include "zel/battle/core/gains/card_data.h"
#include "zel/battle/core/skills/event_data.h"

namespace zel {

SkillEventData::SkillEventData(EventData& event)
    : m_skillEvent(&deref(event.skillEvent())),
      m_isUnlock(event.unlockType() == cfg::battle::UnlockType::None),
      m_eventData(event) {
    // `eventId()` reads `m_skillEvent`, already set by now. An event without a card is not low.
    const Ref<CardData> card = BattleAOT::DefenceData().getCardDataByEventId(eventId());
    m_isLowCard = card && card->isLowCard();
}

} // namespace zel
