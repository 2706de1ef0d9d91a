#pragma once

#include "zel/base/event.h"
#include "zel/battle/core/bridge/defence_logic.h"
#include "zel/battle/core/skills/event_data.h"
#include "zel/battle/core/skills/trigger_data.h"

namespace zel::sample {

/// One moment at which skill events may fire, as the core reported it.
struct Trigger {
    Attributer& owner;
    EventerType source; ///< Whether the events are the unit's, a skill's or an effect's.
    cfg::battle::SkillEventType type;
    std::span<const Ref<EventData>> events; ///< A copy, so a rule may unlock further events.
    const TriggerData& data;
};

/// Passes what the core reports on to the game's rules, which subscribe to it.
class SkillLogic : public IDefenceSkillLogic {
public:
    void addKillEnemy(Attributer& attributer, EnemyNode& enemyNode) override {
        onKill(attributer, enemyNode);
    }
    void checkLostHpTrigger(Attributer& attributer, int totalLoseHP) override {
        onHealthLost(attributer, totalLoseHP);
    }
    void getLevelBuff(Attributer& attributer) override { onEnemyActive(attributer); }

    void checkAttributerTrigger(Attributer& attributer, cfg::battle::SkillEventType type,
                                Events events, TriggerData data) override {
        raise({attributer, EventerType::Attributer, type, events, data});
    }
    void checkAffectTrigger(Attributer& attributer, cfg::battle::SkillEventType type, Events events,
                            TriggerData data) override {
        raise({attributer, EventerType::Affecter, type, events, data});
    }
    void checkSkillTrigger(Attributer& attributer, cfg::battle::SkillEventType type, Events events,
                           TriggerData data) override {
        raise({attributer, EventerType::Skiller, type, events, data});
    }

    Event<const Trigger&> onTrigger;
    Event<Attributer&, EnemyNode&> onKill;
    Event<Attributer&, int> onHealthLost; ///< With all that the boss has lost so far.
    Event<Attributer&> onEnemyActive;     ///< The time to give it the level's buffs.

private:
    void raise(Trigger trigger);

    std::vector<Ref<EventData>> m_spareEvents;
};

} // namespace zel::sample
