/*
 * Makes a trap tick repeatedly from the start and reads its radius from the call's attributes,
 * where it is a whole number.
 */
#include "zel/battle/affects/traps/trap_config.h"

#include "zel/base/numbers.h"
#include "zel/battle/core/attributes/call_attr_data.h"
#include "zel/battle/core/effects/call_data.h"

namespace zel {

TrapConfig::TrapConfig(const Ref<CallData>& data) : BaseAffectConfig(data), affectData(data) {
    seconds01Execute = true;
    continueExecuting = true;
    radius = toFloat(data->attributes()->getAttrIntValue(cfg::battle::AttrCallType::Radius));
}

} // namespace zel
