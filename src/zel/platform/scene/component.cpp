/*
 * Takes a component through its stages and keeps the graph's update lists in step. `catchUp`
 * compares whether it should be live with whether it is, and makes the calls that close the gap;
 * `beginUpdates` follows with `start`. State changes before each callback, so a callback that
 * calls back in finds it current.
 */
#include "zel/platform/scene/component.h"

#include "zel/base/format.h"
#include "zel/platform/engine/engine_log.h"
#include "zel/platform/routines/routine.h"
#include "zel/platform/scene/scene_graph.h"

namespace zel {

Transform& Component::transform() const {
    return sceneObject().transform();
}

const std::string& Component::name() const {
    return sceneObject().name();
}

void Component::enabled(bool isEnabled) {
    m_isEnabled = isEnabled;
    // `catchUp` needs the object, so until there is one only the flag is kept.
    if (m_object != nullptr) {
        catchUp();
    }
}

RoutineHandle Component::startRoutine(Routine routine) {
    if (m_isDying || !sceneObject().activeInHierarchy()) {
        EngineLog::error(
            formatText("A routine cannot start on the inactive object '{0}'.", name()));
        return {};
    }
    return m_routines.start(std::move(routine));
}

void Component::destroy() {
    SceneGraph::current().destroyLater(*this);
}

void Component::destroyImmediate() {
    if (this == &transform()) {
        throw InvalidOperationError("A transform is destroyed with its scene object.");
    }
    // A repeated call, even from `onDisable` or `onDestroy`, ends here.
    if (std::exchange(m_isDying, true)) {
        return;
    }
    stopAllRoutines();
    // With `m_isDying` set, a live component counts as inactive and gets `onDisable` here, ahead
    // of `onDestroy`.
    catchUp();
    notifyDestroyed();
    retire();
    SceneGraph::current().freeLater(m_object->detach(*this));
}

void Component::update() {
    // `m_isListed` stays true, so `catchUp` does not add the component again.
    SceneGraph::current().updates().remove(*this);
}

void Component::lateUpdate() {
    SceneGraph::current().lateUpdates().remove(*this);
}

void Component::catchUp() {
    const auto isActive = [this] { return !m_isDying && m_object->activeInHierarchy(); };
    if (m_stage == Stage::New && isActive()) {
        m_stage = Stage::Waking;
        runGuarded([this] { awake(); });
        m_stage = Stage::Awake;
    }
    // Evaluated after `awake`, which may have disabled or destroyed the component. Nested calls
    // during `awake` see `Waking` and leave it not live.
    const bool shouldBeLive = m_stage >= Stage::Awake && m_isEnabled && isActive();
    if (shouldBeLive == m_isLive) {
        return;
    }
    m_isLive = shouldBeLive;
    SceneGraph& graph = SceneGraph::current();
    if (m_isLive) {
        if (!std::exchange(m_isListed, true)) {
            graph.updates().add(*this);
            graph.lateUpdates().add(*this);
        }
        graph.startLater(*this);
        runGuarded([this] { onEnable(); });
    } else {
        graph.updates().suspend(*this);
        graph.lateUpdates().suspend(*this);
        runGuarded([this] { onDisable(); });
    }
}

void Component::beginUpdates() {
    if (m_isLive && m_stage == Stage::Awake) {
        m_stage = Stage::Started;
        runGuarded([this] { start(); });
    }
    // Checked again because `start` may have disabled it.
    if (m_isLive) {
        SceneGraph::current().updates().resume(*this);
        SceneGraph::current().lateUpdates().resume(*this);
    }
}

void Component::notifyDestroyed() {
    // A component that never woke gets no `onDestroy`.
    if (m_stage != Stage::New) {
        runGuarded([this] { onDestroy(); });
    }
}

void Component::retire() {
    SceneGraph::current().updates().remove(*this);
    SceneGraph::current().lateUpdates().remove(*this);
    expireHandles();
}

} // namespace zel
