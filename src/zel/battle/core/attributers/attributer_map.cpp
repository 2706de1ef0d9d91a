/*
 * Ends a unit's hold on its cached records: each cache passes its records to `releaseOwned` and is
 * then emptied.
 */
#include "zel/battle/core/attributers/attributer_map.h"

#include "zel/battle/core/effects/affect_data.h"
#include "zel/battle/core/effects/buff_data.h"
#include "zel/battle/core/effects/bullet_data.h"
#include "zel/battle/core/effects/call_data.h"
#include "zel/battle/core/gains/gain_data.h"
#include "zel/battle/core/record_handles.h"
#include "zel/battle/core/skills/event_data.h"
#include "zel/battle/core/skills/skill_data.h"

namespace zel {
namespace {

template <class Record>
void releaseAll(AttributerMap::Cache<Record>& cache) {
    for (auto& [id, record] : cache) {
        releaseOwned(record);
    }
    // Comes after the loop, which still walks the entries. From here on a lookup misses, so the
    // record would be built anew.
    cache.clear();
}

} // namespace

void AttributerMap::Clear() {
    releaseAll(skillMap);
    releaseAll(affectMap);
    releaseAll(bulletMap);
    releaseAll(buffMap);
    releaseAll(callMap);
    releaseAll(eventMap);
    releaseAll(gainMap);
}

} // namespace zel
