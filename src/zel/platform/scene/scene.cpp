/*
 * Treats a scene as a set of root objects, while the current `SceneGraph` owns both the scenes and
 * the objects. Only roots are listed here, so an object below one belongs to the scene through its
 * root. `all` and `roots` return lists of their own, so a caller may change the graph while it
 * loops over them.
 */
#include "zel/platform/scene/scene.h"

#include "zel/platform/scene/scene_graph.h"

namespace zel {

Scene& Scene::create(std::string name) {
    return SceneGraph::current().createScene(std::move(name));
}

Scene& Scene::active() {
    Ref<Scene>& active = SceneGraph::current().activeScene();
    if (!active) {
        active = create({});
    }
    return *active;
}

Scene& Scene::persistent() {
    return *SceneGraph::current().scenes().front();
}

std::vector<Ref<Scene>> Scene::all() {
    std::vector<Ref<Scene>> scenes;
    for (const auto& scene : SceneGraph::current().scenes()) {
        scenes.emplace_back(scene.get());
    }
    return scenes;
}

std::vector<Ref<SceneObject>> Scene::roots() const {
    std::vector<Ref<SceneObject>> roots;
    for (SceneObject* const root : m_roots) {
        roots.emplace_back(root);
    }
    return roots;
}

void Scene::makeActive() {
    SceneGraph::current().activeScene() = this;
}

void Scene::adopt(SceneObject& root) {
    if (root.m_isDying || isExpired()) {
        return;
    }
    if (root.transform().parent()) {
        throw InvalidOperationError("Only a root object can move to another scene.");
    }
    // The old place goes first: `becomeRootOf` overwrites `m_rootScene`, which `leaveHierarchy`
    // needs to find the old scene's set.
    root.leaveHierarchy();
    root.becomeRootOf(*this);
}

void Scene::unload() {
    if (this == &persistent()) {
        return;
    }
    destroyObjects();
    // A destroy callback may have unloaded it too.
    if (!isExpired()) {
        // If this was the active scene, its `Ref` turns false here, and `active` makes a new scene
        // when next asked.
        expireHandles();
        SceneGraph::current().freeLater(*this);
    }
}

void Scene::destroyObjects() {
    // The walk also reaches the objects that destroy callbacks make.
    for (SceneObject* const root : m_roots) {
        root->destroyImmediate();
    }
}

} // namespace zel
