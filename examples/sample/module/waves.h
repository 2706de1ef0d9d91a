#pragma once

#include "zel/base/event.h"
#include "zel/base/ref.h"
#include "zel/battle/core/enemies/wave_data.h"
#include "zel/battle/core/fwd.h"
#include "zel/config/fwd.h"
#include "zel/platform/routines/routine.h"

#include <span>
#include <vector>

namespace zel::sample {

class SampleBattle;

/// Sends in each monster group of the table as one wave, and then starts over.
class Waves {
public:
    explicit Waves(std::span<const cfg::battle::MonsterGroup> rows);
    Waves(const Waves&) = delete;
    Waves& operator=(const Waves&) = delete;
    ~Waves();

    /// Never ends: stop it before this object or the battle goes.
    Routine run(SampleBattle& battle);

    Event<int> onWave; ///< With its number, from 1.

private:
    /// Kept to the end, since an enemy that splits as it dies needs its group.
    std::vector<Ref<GroupData>> m_groups;
};

} // namespace zel::sample
