/*
 * Fills a type registry by running the registration function of each topic in turn. The functions
 * are declared here instead of in headers, so this list is what ties the topics' files to the
 * registry.
 */
#include "zel/platform/assets/type_registry.h"

namespace zel {

// Each topic defines its function beside its types, in a file named `<topic>_types.cpp`.
void registerTemplateTypes(TypeRegistry& types);
void registerAudioTypes(TypeRegistry& types);
void registerFrameworkTypes(TypeRegistry& types);
void registerLaunchTypes(TypeRegistry& types);
void registerNetworkTypes(TypeRegistry& types);
void registerPackageTypes(TypeRegistry& types);
void registerGraphicsTypes(TypeRegistry& types);
void registerSkeletonTypes(TypeRegistry& types);
void registerAnimationTypes(TypeRegistry& types);
void registerUiTypes(TypeRegistry& types);
void registerAffectTypes(TypeRegistry& types);
void registerShapeTypes(TypeRegistry& types);
void registerWidgetTypes(TypeRegistry& types);
void registerCollisionTypes(TypeRegistry& types);
void registerUnitTypes(TypeRegistry& types);
void registerPictureTypes(TypeRegistry& types);

// A new topic needs both a declaration above and a call here. A declaration without a call still
// builds, but the topic's types stay out of the registry; a call without a definition fails at
// link time.
void registerCoreTypes(TypeRegistry& types) {
    registerTemplateTypes(types);
    registerAudioTypes(types);
    registerFrameworkTypes(types);
    registerLaunchTypes(types);
    registerNetworkTypes(types);
    registerPackageTypes(types);
    registerGraphicsTypes(types);
    registerSkeletonTypes(types);
    registerAnimationTypes(types);
    registerUiTypes(types);
    registerAffectTypes(types);
    registerShapeTypes(types);
    registerWidgetTypes(types);
    registerCollisionTypes(types);
    registerUnitTypes(types);
    registerPictureTypes(types);
}

} // namespace zel
