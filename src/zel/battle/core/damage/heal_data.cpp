/*
 * Formats a heal's request and its outcome as one line of text each, showing the amounts but not
 * the debug text.
 */
#include "zel/battle/core/damage/heal_data.h"

#include "zel/base/format.h"

namespace zel {

std::string HealData::ToString() const {
    return formatText("HealData: healValue={0}", healValue);
}

std::string TakeHealData::ToString() const {
    return formatText("TakeHealData: finalHealValue={0}, realHealValue={1}, showHealValue={2}",
                      finalHealValue, realHealValue, showHealValue);
}

} // namespace zel
