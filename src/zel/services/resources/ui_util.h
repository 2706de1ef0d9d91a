#pragma once

#include "zel/services/scene/extend_scene_object.h"

namespace zel {

class InputField;
class SkeletonData;
class Sprite;
class Texture2D;

/// How battle and interface code make objects from templates, pool them and load their pictures.
///
/// An object that is put under a parent keeps its local values. The forms with a class give the
/// object's component, which is added if it has none. Inside the editor, every operation with a
/// path first asserts, without stopping, that the path names an asset.
class UiUtil {
public:
    /// A new copy of the template. A missing one is logged and gives null.
    static Ref<SceneObject> loadPrefab(std::string_view path, Ref<Transform> parent = nullptr);
    static Ref<SceneObject> loadPrefab(std::string_view path, SceneObject& parent);

    template <class T>
    static Ref<T> loadPrefab(std::string_view path, Ref<Transform> parent = nullptr) {
        const Ref<SceneObject> object = loadPrefab(path);
        const Ref<T> component = componentOf<T>(object);
        moveUnder(object, parent);
        return component;
    }

    template <class T>
    static Ref<T> loadPrefab(std::string_view path, SceneObject& parent) {
        checkInEditor("loadPrefab", path);
        return loadPrefab<T>(path, parent.transform());
    }

    template <class T>
    static Ref<T> loadPrefab(std::string_view path, Vector3 worldPosition,
                             const Rotation& worldRotation, Ref<Transform> parent) {
        return componentOf<T>(loadPrefabAt(path, worldPosition, worldRotation, parent));
    }

    [[nodiscard]] static std::shared_ptr<Sprite> loadSprite(std::string_view path);
    [[nodiscard]] static std::shared_ptr<Texture2D> loadTexture2D(std::string_view path);
    [[nodiscard]] static std::shared_ptr<SkeletonData> loadSkeletonData(std::string_view path);

    /// Takes an object from the pool, moves it and activates it. Without a parent, a reused object
    /// stays where it lay. A template that cannot be loaded throws `ArgumentError`.
    static Ref<SceneObject> outPool(std::string_view path, Ref<Transform> parent = nullptr);

    template <class T>
    static Ref<T> outPool(std::string_view path, Ref<Transform> parent = nullptr) {
        const Ref<SceneObject> object = take(path, nullptr);
        const Ref<T> component = ExtendSceneObject::AddOrGetComponent<T>(object);
        activateUnder(*object, parent);
        return component;
    }

    /// As `outPool`, but a new object is under the parent before it wakes.
    template <class T>
    static Ref<T> outPoolAndSetParent(std::string_view path, Ref<Transform> parent) {
        const Ref<SceneObject> object = take(path, parent);
        const Ref<T> component = ExtendSceneObject::AddOrGetComponent<T>(object);
        object->setActive(true);
        return component;
    }

    /// Deactivates the object and returns it to the pool, always as an interface object.
    static void enterPool(std::string_view path, Ref<SceneObject> object,
                          bool changeParentWhenEnterPool);

    // These change the look of the interface on and below the object, and undo both changes.
    static void setGroupDark(Ref<SceneObject> object);
    static void setGroupGrey(Ref<SceneObject> object);
    static void setGroupNormal(Ref<SceneObject> object);

    /// Corrects a field in which `value` was typed: it stays a number with at most two decimals,
    /// whatever `n` says. A bound counts only when it is above 0.
    static void limitDecimal(InputField& field, int n, std::string_view value, float minNum,
                             float maxNum);

private:
    static void checkInEditor(std::string_view operation, std::string_view path);
    static Ref<SceneObject> loadPrefabAt(std::string_view path, Vector3 worldPosition,
                                         const Rotation& worldRotation, Ref<Transform> parent);
    static Ref<SceneObject> take(std::string_view path, Ref<Transform> parent);
    static void moveUnder(Ref<SceneObject> object, Ref<Transform> parent);
    static void activateUnder(SceneObject& object, Ref<Transform> parent);

    template <class T>
    static Ref<T> componentOf(Ref<SceneObject> object) {
        return object ? ExtendSceneObject::AddOrGetComponent<T>(object) : nullptr;
    }
};

} // namespace zel
