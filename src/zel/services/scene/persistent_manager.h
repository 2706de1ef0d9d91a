#pragma once

#include "zel/platform/scene/scene_object.h"

namespace zel {

/// The manager in `slot`. When there is none, or it has been destroyed, a new one is made on a
/// scene object of its own that outlives every scene.
template <class Manager>
[[nodiscard]] Manager& persistentManager(Ref<Manager>& slot, std::string_view objectName) {
    if (!slot) [[unlikely]] {
        const Ref<SceneObject> object = SceneObject::create(std::string(objectName));
        object->makePersistent();
        slot = object->addComponent<Manager>();
    }
    return *slot;
}

} // namespace zel
