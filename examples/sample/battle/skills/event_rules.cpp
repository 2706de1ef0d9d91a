/*
 * Decides which of the reported events may fire now, and where the skill of each one acts. For
 * each event in turn, `isDue` checks the limits, `aimed` fits a copy of the shared trigger data to
 * the event, and the owner runs the skill with it. Changes to that copy do not reach the next
 * event.
 */
#include "sample/battle/skills/event_rules.h"

#include "zel/battle/affects/defence_util.h"
#include "zel/battle/core/attributes/event_attr_data.h"
#include "zel/battle/core/clock/battle_time.h"
#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/platform/engine/random.h"

namespace zel::sample {
namespace {

using cfg::battle::AttrEventType;
using cfg::battle::EventSelectorType;

constexpr int kAnyRange = 0;

// A limit of 0 does not count. With `MaxUse` 2, an event whose count is 2 is refused; with 0 it is
// not refused on that ground. The dice come last, so an event held back by the other limits uses
// up no random number.
bool isDue(const EventData& event) {
    const EventAttrData& limits = *event.attributes();
    const int maxUse = limits.getAttrIntValue(AttrEventType::MaxUse);
    const float countdown = limits.getAttrFloatValue(AttrEventType::TriggerCountdown);
    const float chance = limits.getAttrFloatValue(AttrEventType::Chance);
    if (maxUse > 0 && event.curTriggerCount >= maxUse) {
        return false;
    }
    // The first firing has no earlier one to wait for, so `lastTriggerTime` matters only from the
    // second on.
    if (event.curTriggerCount > 0 && BattleTime::time() - event.lastTriggerTime < countdown) {
        return false;
    }
    return chance <= 0.0F || Random::value() <= chance;
}

EnemyAndPosition pickSpot(const Attributer& owner, const TriggerData& data) {
    switch (data.selectorType) {
    case EventSelectorType::HitTarget:
        return {data.triggerEnemy,
                data.triggerEnemy ? data.triggerEnemy->getBodyPosition() : data.triggerPosition};
    case EventSelectorType::Original:
        return {data.triggerEnemy, data.originPosition};
    case EventSelectorType::Weapon:
    case EventSelectorType::Self:
        return {data.triggerEnemy, owner.getSkillActivePosition()};
    case EventSelectorType::Nearest:
        return DefenceUtil::getNeerestEnemyPosition(data.triggerPosition, kAnyRange, {});
    case EventSelectorType::Random:
        return DefenceUtil::getRandomEnemyPosition();
    default:
        return {data.triggerEnemy, data.triggerPosition};
    }
}

TriggerData aimed(const Attributer& owner, const EventData& event, TriggerData data) {
    const auto& selectors = event.eventSelectorType();
    data.selectorType = selectors.empty() ? EventSelectorType::None : selectors.front();
    // `pickSpot` reads the selector set above, and may replace the enemy as well as the position.
    const EnemyAndPosition spot = pickSpot(owner, data);
    data.triggerEnemy = spot.enemy;
    data.executePosition = spot.position;
    data.executeAngle = data.triggerAngle;
    data.triggerDelay = event.triggerDelay();
    return data;
}

} // namespace

void fireTriggeredSkills(const Trigger& trigger) {
    // A skill may be the end of its owner, and of the owner's events.
    const Life<Attributer> owner(trigger.owner);
    for (const Ref<EventData>& event : trigger.events) {
        if (owner && event && event->triggerSkillData() && isDue(*event)) {
            // Marked before the skill runs, so whatever the skill sets off finds the event already
            // marked.
            event->setBeTrigger();
            owner->runTriggerSkill(event->triggerSkillData(), aimed(*owner, *event, trigger.data));
        }
    }
}

} // namespace zel::sample
