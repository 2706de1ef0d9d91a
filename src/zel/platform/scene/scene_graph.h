/*
 * Holds the state that scenes, objects and components share: their owners, the lists of what is to
 * start or update, and what awaits destruction. Objects are owned by instance id, while the links
 * between them are plain pointers. The queues that the `Later` methods fill are emptied by the
 * passes of the frame loop.
 */
#pragma once

#include "zel/base/ordered_map.h"
#include "zel/platform/scene/scene.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/scene/update_list.h"

namespace zel {

/// Owns the engine's scenes and objects, and runs their passes. Internal to the engine layer.
class SceneGraph {
public:
    SceneGraph();

    [[nodiscard]] static SceneGraph& current();

    SceneObject& createObject(std::string name);
    Scene& createScene(std::string name);

    [[nodiscard]] int objectCount() const { return static_cast<int>(m_objects.size()); }
    [[nodiscard]] const std::vector<std::unique_ptr<Scene>>& scenes() const { return m_scenes; }
    // A reference, since `Scene::active` and `Scene::makeActive` assign through it.
    [[nodiscard]] Ref<Scene>& activeScene() { return m_activeScene; }
    [[nodiscard]] UpdateList& updates() { return m_updates; }
    [[nodiscard]] UpdateList& lateUpdates() { return m_lateUpdates; }
    // Used like a stack by nested `SceneObject::refreshActivity` calls: each one appends, then
    // cuts the list back to the length it found.
    [[nodiscard]] std::vector<Component*>& activityScratch() { return m_activityScratch; }

    void startLater(Component& component) { m_toStart.emplace_back(component); }
    void destroyLater(Tracked& objectOrComponent) { m_toDestroy.emplace_back(objectOrComponent); }

    // Memory goes at the end of the frame, never under a running callback.
    void freeLater(std::unique_ptr<Component> component);
    void freeLater(SceneObject& object);
    void freeLater(Scene& scene);

    // For the frame loop.
    void startComponents();
    void updateComponents();
    void lateUpdateComponents();
    void finishDestruction();
    void shutdown();

private:
    void destroyQueued();

    std::vector<std::unique_ptr<Scene>> m_scenes;
    OrderedMap<int, std::unique_ptr<SceneObject>> m_objects;
    Ref<Scene> m_activeScene;
    int m_lastInstanceId = 0;

    UpdateList m_updates{0};
    UpdateList m_lateUpdates{1};
    std::vector<Component*> m_activityScratch;
    // Handles, not pointers, because a component may be destroyed before its turn comes.
    std::vector<Ref<Component>> m_toStart;
    std::vector<Ref<Tracked>> m_toDestroy;
    std::vector<std::unique_ptr<Tracked>> m_toFree;
};

} // namespace zel
