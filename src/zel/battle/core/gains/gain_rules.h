#pragma once

#include "zel/battle/core/fwd.h"
#include "zel/config/enums.h"

#include <span>

namespace zel {

/// Whether a gain is meant for the holder of that kind, id and tags: one of its prerequisite cards,
/// if it has any, is unlocked, and one of its targets names the holder.
[[nodiscard]] bool isGainCanApply(const GainData& gain, cfg::battle::GainSourceType sourceType,
                                  int targetId, std::span<const int> tagOrTypeList = {});

[[nodiscard]] bool isGainCanApply(const GainData& gain, cfg::battle::GainSourceType sourceType,
                                  int targetId, std::span<const cfg::battle::GroupType> groupTypes);

} // namespace zel
