#pragma once

#include <string>
#include <vector>

namespace zel {

/// The skills, effects and events that led to a record, itself last: "Skill:10", "Event:20".
/// Each record hands a copy down, so a runaway configuration shows up as a long chain.
using TriggerQueue = std::vector<std::string>;

} // namespace zel
