#pragma once

#include "zel/platform/scene/scene_object.h"

namespace zel {

/// The first component of its kind takes the slot and outlives its scene; a later one has its
/// object destroyed.
template <class Wrapper>
void claimSingleInstance(Ref<Wrapper>& slot, Wrapper& candidate) {
    if (slot) {
        candidate.sceneObject().destroy();
    } else {
        slot = candidate;
        candidate.sceneObject().makePersistent();
    }
}

} // namespace zel
