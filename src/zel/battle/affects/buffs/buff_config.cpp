/*
 * Builds a running buff's settings from its record, which it keeps, including the timing.
 */
#include "zel/battle/affects/buffs/buff_config.h"

#include "zel/battle/core/effects/buff_data.h"

namespace zel {

BuffConfig::BuffConfig(const Ref<BuffData>& data) : BaseAffectConfig(data), buffData(data) {
    readTiming(*data);
    endAfterTicks(0.1F);
}

} // namespace zel
