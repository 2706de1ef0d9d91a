#pragma once

#include "zel/platform/scene/scene_object.h"

namespace zel {

/// Conveniences on scene objects.
class ExtendSceneObject {
public:
    /// The object's component of that class, which is added if it has none.
    template <class T>
    static Ref<T> AddOrGetComponent(Ref<SceneObject> object) {
        const Ref<T> present = object->getComponent<T>();
        return present ? present : object->addComponent<T>();
    }

    /// Every descendant, active or not, each before its own children; none for a false handle.
    [[nodiscard]] static std::vector<Ref<SceneObject>> GetAllChildren(Ref<SceneObject> object);

    /// From the last child to the first, at the end of the frame. A false handle has none.
    static void DestroyAllChildren(Ref<SceneObject> object);
};

} // namespace zel
