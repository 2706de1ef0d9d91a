#pragma once

#include "sample/battle/skill_logic.h"

namespace zel::sample {

/// Fires the skills of the events that the core has reported, through their owner's
/// `runTriggerSkill`. An event's `Chance`, `MaxUse` and `TriggerCountdown` hold it back if it has
/// them, and its first selector says where the skill acts.
void fireTriggeredSkills(const Trigger& trigger);

} // namespace zel::sample
