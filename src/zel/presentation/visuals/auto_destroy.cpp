/*
 * Counts up frame time and destroys its object when the count passes the limit; the count starts
 * from zero at each enabling.
 */
#include "zel/presentation/visuals/auto_destroy.h"

#include "zel/platform/engine/time.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/templates/saved_fields.h"

namespace zel {

void AutoDestroy::savedFields(SavedFields& fields) {
    fields("destoryTime", destoryTime);
}

void AutoDestroy::onEnable() {
    destoryTime = 1.0F;
    activeTime = 0.0F;
}

void AutoDestroy::update() {
    activeTime += Time::deltaTime();
    if (activeTime > destoryTime) {
        sceneObject().destroy();
    }
}

} // namespace zel
