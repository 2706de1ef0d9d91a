#pragma once

#include "zel/platform/animation/animation_target.h"
#include "zel/platform/graphics/fwd.h"
#include "zel/platform/scene/component.h"

#include <vector>

namespace zel {

class SavedFields;

/// Starts the particle systems that the clips' "onParticleEvent" events name.
class ParticleEventListener final : public Component, public AnimationTarget {
public:
    /// Activates and starts every system that is paired with this text.
    void onParticleEvent(std::string_view text);

    void callAnimationEvent(std::string_view method, std::string_view parameter) override;
    void savedFields(SavedFields& fields);

    // Paired by index.
    std::vector<std::string> particleEventString;
    std::vector<Ref<ParticleSystem>> particles;
};

} // namespace zel
