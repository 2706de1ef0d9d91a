/*
 * Looks up an animation event's text in a list and starts the particle system at the same index of
 * a second list. Events with another method name are ignored, as is a text that is not listed.
 */
#include "zel/presentation/listeners/particle_event_listener.h"

#include "zel/base/numbers.h"
#include "zel/platform/graphics/particles/particle_system.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/templates/saved_fields.h"

namespace zel {

void ParticleEventListener::onParticleEvent(std::string_view text) {
    // The search goes on after a match, so with "a", "b", "a" the text "a" starts systems 0 and 2.
    for (int index = 0; index < countOf(particleEventString); ++index) {
        if (checkedAt(particleEventString, index) == text) {
            const Ref<ParticleSystem> system = checkedAt(particles, index);
            // Activated before `play`, so a system can be kept inactive until its event comes.
            system->sceneObject().setActive(true);
            system->play();
        }
    }
}

void ParticleEventListener::callAnimationEvent(std::string_view method,
                                               std::string_view parameter) {
    if (method == "onParticleEvent") {
        onParticleEvent(parameter);
    }
}

void ParticleEventListener::savedFields(SavedFields& fields) {
    fields("particleEventString", particleEventString);
    fields("particles", particles);
}

} // namespace zel
