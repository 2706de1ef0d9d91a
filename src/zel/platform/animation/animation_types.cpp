/*
 * Registers the controller as a saved asset for ".animator", and the animator as a component.
 */
#include "zel/platform/animation/animator.h"
#include "zel/platform/assets/type_registry.h"

namespace zel {

void registerAnimationTypes(TypeRegistry& types) {
    types.addSavedAsset<AnimatorController>({".animator"});
    types.addComponent<Animator>();
}

} // namespace zel
