#pragma once

#include "zel/platform/scene/scene.h"
#include "zel/platform/scene/scene_object.h"

namespace zel {

/// The first component of that class in any scene, or null. It walks every object, so a caller
/// that asks often keeps the answer.
template <class T>
[[nodiscard]] Ref<T> findFirstComponent(bool includeInactive = false) {
    for (const Ref<Scene>& scene : Scene::all()) {
        for (const Ref<SceneObject>& root : scene->roots()) {
            if (!includeInactive && !root->activeSelf()) {
                continue;
            }
            if (const Ref<T> found = root->getComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
    }
    return nullptr;
}

} // namespace zel
