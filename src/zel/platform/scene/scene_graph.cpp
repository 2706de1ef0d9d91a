/*
 * Keeps scenes, objects and retired components in memory and runs the passes that the frame loop
 * asks for. Destruction takes two steps: `destroyLater` queues what is to be destroyed, and
 * `freeLater` holds the memory of what has been, so that a running callback keeps a valid object.
 * `finishDestruction` repeats until both queues are empty.
 */
#include "zel/platform/scene/scene_graph.h"

#include "zel/platform/engine/engine_local.h"
#include "zel/platform/routines/routine_runner.h"

#include <algorithm>

namespace zel {
namespace {

EngineLocal<SceneGraph> graph(ShutdownStage::Scene);

} // namespace

SceneGraph::SceneGraph() {
    // Must be the first scene made, since `Scene::persistent` returns the front of the list.
    createScene("Persistent");
}

SceneGraph& SceneGraph::current() {
    return *graph;
}

SceneObject& SceneGraph::createObject(std::string name) {
    const int id = ++m_lastInstanceId;
    return *m_objects.set(id, std::unique_ptr<SceneObject>(new SceneObject(id, std::move(name))));
}

Scene& SceneGraph::createScene(std::string name) {
    return *m_scenes.emplace_back(new Scene(std::move(name)));
}

void SceneGraph::freeLater(std::unique_ptr<Component> component) {
    m_toFree.push_back(std::move(component));
}

void SceneGraph::freeLater(SceneObject& object) {
    m_toFree.push_back(std::move(m_objects.at(object.instanceId())));
    // The object now lives in `m_toFree`, so its id can still be read.
    m_objects.erase(object.instanceId());
}

void SceneGraph::freeLater(Scene& scene) {
    const auto place = std::ranges::find(m_scenes, &scene, &std::unique_ptr<Scene>::get);
    m_toFree.push_back(std::move(*place));
    m_scenes.erase(place);
}

void SceneGraph::startComponents() {
    // The list grows when a `start` enables other components.
    for (std::size_t index = 0; index < m_toStart.size(); ++index) {
        // Null if the component was destroyed while it waited. The pointer is copied out because a
        // growing list may move its entries during the call.
        if (Component* const component = m_toStart[index].get()) {
            component->beginUpdates();
        }
    }
    m_toStart.clear();
}

void SceneGraph::updateComponents() {
    m_updates.forEachRunning([](Component& component) { component.update(); });
}

void SceneGraph::lateUpdateComponents() {
    m_lateUpdates.forEachRunning([](Component& component) { component.lateUpdate(); });
}

void SceneGraph::finishDestruction() {
    while (!m_toDestroy.empty() || !m_toFree.empty()) {
        destroyQueued();
        // Taken first: whatever a routine's destructors destroy waits for the next round.
        const auto freed = std::exchange(m_toFree, {});
        // `freed` lives until the end of this round, so its memory outlasts this call.
        RoutineRunner::current().stopOrphans();
    }
}

void SceneGraph::destroyQueued() {
    // Emptying the queue first lets a callback queue more without disturbing this loop;
    // `finishDestruction` then comes round again.
    for (const Ref<Tracked>& doomed : std::exchange(m_toDestroy, {})) {
        if (const auto object = doomed.as<SceneObject>()) {
            object->destroyImmediate();
        } else if (const auto component = doomed.as<Component>()) {
            runGuarded([&] { component->destroyImmediate(); });
        }
    }
}

void SceneGraph::shutdown() {
    // The persistent scene goes last, since the other scenes' objects rely on its managers.
    while (!m_objects.empty()) {
        while (m_scenes.size() > 1) {
            m_scenes.back()->unload();
        }
        m_scenes.front()->destroyObjects();
        finishDestruction();
    }
    finishDestruction();
}

} // namespace zel
