#pragma once

#include "zel/base/ordered_map.h"
#include "zel/platform/animation/animation_target.h"
#include "zel/platform/scene/scene_object.h"

namespace zel {

/// The base of the battle's scene components. It knows its descendants by name.
///
/// A subclass sets itself up in `onCtor`, and may override `onStart` and the component's own
/// `onEnable`, `onDisable` and `onDestroy`.
class BattleBaseNode : public Component, public AnimationTarget {
public:
    [[nodiscard]] Transform& CachedTransform() const { return sceneObject().transform(); }

    /// Files every descendant under its name, each before its own children.
    void initInjections();

    /// The number of distinct names and paths that are on file.
    [[nodiscard]] int getObjectMapCount() const;

    [[nodiscard]] Ref<SceneObject> self() const { return sceneObject(); }

    /// A descendant by name, or else by the names on the way down: "model/collider". Null when
    /// there is none. A name that several share is logged, and gives the first.
    [[nodiscard]] Ref<SceneObject> self(std::string_view objPath);

    template <class T>
    [[nodiscard]] Ref<T> self() const {
        return sceneObject().template getComponent<T>();
    }

    /// Throws `NullReferenceError` when there is no such object.
    template <class T>
    [[nodiscard]] Ref<T> self(std::string_view objName) {
        return self(objName)->template getComponent<T>();
    }

    /// What an event of an animator's clip calls.
    virtual void onAnimEvent(std::string_view /*eventStr*/) {}
    void callAnimationEvent(std::string_view method, std::string_view parameter) override;

protected:
    BattleBaseNode() = default;

    void awake() override;
    virtual void onCtor() {}
    virtual void onStart() {}

private:
    void start() final { onStart(); }

    OrderedMap<std::string, std::vector<Ref<SceneObject>>> m_objectMap;
};

} // namespace zel
