/*
 * Applies and removes gains while keeping the holder's modifiers and the gain's registry in step.
 */
#include "zel/battle/core/gains/gain_holder.h"

#include "zel/battle/core/gains/gain_data.h"
#include "zel/battle/core/gains/gain_target_data.h"

#include <algorithm>

namespace zel {

void GainHolder::applyGain(GainData& gain, int stacks) {
    removeGain(gain);
    // With 3 stacks on the gain, a request for 0 applies 3 and a request for 5 applies 5.
    addModifiers(gain, std::max(stacks, gain.stacks()));
    gain.gainTargetData()->add(this);
    onGainApplied(gain);
}

void GainHolder::removeGain(GainData& gain) {
    if (removeModifiers(gain.gainTag(), gain.baseAttrGain())) {
        gain.gainTargetData()->remove(this);
    }
}

void GainHolder::applyAttributerGain(GainData& gain, int stacks) {
    if (isTargetOf(gain)) {
        applyGain(gain, stacks);
    }
}

void GainHolder::removeAttributerGain(GainData& gain) {
    removeGain(gain);
}

void GainHolder::Clear() {
    while (!m_registries.empty()) {
        const Ref<GainTargetData> registry = m_registries.back();
        // Popped before the call so that the loop advances even when the registry was already
        // released.
        m_registries.pop_back();
        if (registry) {
            registry->remove(this);
        }
    }
}

} // namespace zel
