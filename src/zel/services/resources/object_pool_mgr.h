#pragma once

#include "zel/base/ordered_map.h"
#include "zel/base/ordered_set.h"
#include "zel/services/scene/extend_scene_object.h"

namespace zel {

/// Keeps idle scene objects in one stack for each template path, and makes new ones when a stack is
/// empty. An object lies in at most one stack, at most once. Once warm, nothing here allocates.
class ObjectPoolMgr {
public:
    /// Sets the pool up if it is released.
    [[nodiscard]] static ObjectPoolMgr& Instance();
    void InitObjectPool();

    /// The object that was returned last, as it lies there, or else a new one. Throws
    /// `ArgumentError` when it needs the template and that cannot be loaded.
    Ref<SceneObject> OutPool(std::string_view path);

    /// The same, under the parent if there is one.
    Ref<SceneObject> OutPool(std::string_view path, Ref<Transform> parent, bool worldPositionStays);

    /// The object's component, which is added if it has none.
    template <class T>
    Ref<T> OutPool(std::string_view path, Ref<Transform> parent = nullptr) {
        return ExtendSceneObject::AddOrGetComponent<T>(OutPool(path, parent, false));
    }

    /// Makes the object idle: under the path's holder in an inactive container, or else deactivated
    /// where it is. Does nothing to one that is idle already.
    void EnterPool(std::string_view path, Ref<SceneObject> object, bool isUiObject,
                   bool changeParentWhenEnterPool);

    /// Destroys the idle objects and the containers. Objects that are out are not touched.
    void releaseAll();

private:
    /// The id outlasts the object, which may be destroyed while it is idle.
    struct Idle {
        Ref<SceneObject> object;
        int instanceId = 0;
    };

    /// An inactive, persistent object far from view, with one holder below it for each file name.
    struct Container {
        Ref<SceneObject> object;
        OrderedMap<std::string, Ref<Transform>> holders;
    };

    /// False when the stack is empty, or its top object has been destroyed.
    Ref<SceneObject> takeIdle(std::string_view path);
    Transform& holderFor(std::string_view path, bool isUiObject);

    OrderedMap<std::string, std::vector<Idle>> m_pool;
    OrderedSet<int> m_pooledInstanceIds;
    Container m_poolContainer;
    Container m_uiPoolContainer;
    bool m_isRelease = true;
};

} // namespace zel
