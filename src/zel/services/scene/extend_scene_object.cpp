/*
 * Walks the hierarchy under a scene object, either to list everything below it or to destroy its
 * direct children.
 */
#include "zel/services/scene/extend_scene_object.h"

namespace zel {

std::vector<Ref<SceneObject>> ExtendSceneObject::GetAllChildren(Ref<SceneObject> object) {
    std::vector<Ref<SceneObject>> descendants;
    if (object) {
        const auto collect = [&](Transform& found) {
            descendants.emplace_back(found.sceneObject());
        };
        object->forEachComponentInChildren<Transform>(collect, /*includeInactive=*/true);
        // The walk reports the object's own transform first, so that entry is dropped.
        descendants.erase(descendants.begin());
    }
    return descendants;
}

void ExtendSceneObject::DestroyAllChildren(Ref<SceneObject> object) {
    // Counting down keeps the remaining indices valid if a child leaves the list.
    for (int index = object ? object->transform().childCount() : 0; index-- > 0;) {
        object->transform().child(index).sceneObject().destroy();
    }
}

} // namespace zel
