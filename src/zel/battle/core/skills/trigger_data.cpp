/*
 * Resolves the unit behind a trigger, trying the stored handle before the source.
 */
#include "zel/battle/core/skills/trigger_data.h"

#include "zel/battle/affects/base_affect.h"
#include "zel/battle/units/skills/base_skill.h"

namespace zel {

Life<Attributer> TriggerData::attributer() const {
    if (m_attributer) {
        return m_attributer;
    }
    if (triggerType == TriggerType::Affect) {
        return BaseAffect::ownerOf(affecter);
    }
    // The unit kinds have no fallback: they give null.
    return triggerType == TriggerType::Skill && skiller != nullptr ? skiller->attributer : nullptr;
}

} // namespace zel
