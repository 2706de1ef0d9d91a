#pragma once

#include "zel/base/ordered_map.h"
#include "zel/base/ref.h"
#include "zel/battle/core/fwd.h"

namespace zel {

/// The records that one unit has built, by the id of their row and in the order of building.
/// The caches own them until `Clear`.
struct AttributerMap {
    template <class Record>
    using Cache = OrderedMap<int, Ref<Record>>;

    /// Releases every record.
    void Clear();

    Cache<SkillData> skillMap;
    Cache<AffectData> affectMap;
    Cache<BulletData> bulletMap;
    Cache<BuffData> buffMap;
    Cache<CallData> callMap;
    Cache<EventData> eventMap;
    Cache<GainData> gainMap;
};

} // namespace zel
