/*
 * Holds the one running engine, runs its frames in a fixed order and takes its state down. Each
 * `EngineLocal` enlists itself here at first use, and the destructor destroys them stage by stage.
 */
#include "zel/platform/engine/engine.h"

#include "zel/platform/engine/time.h"
#include "zel/platform/routines/routine_runner.h"
#include "zel/platform/scene/scene_graph.h"

#include <algorithm>

namespace zel {
namespace {

Engine* runningEngine = nullptr;

} // namespace

void detail::EngineLocalSlot::requireEngine() {
    if (runningEngine == nullptr) {
        throw InvalidOperationError("No engine is running.");
    }
}

void detail::EngineLocalSlot::enlist() {
    Engine::current().m_locals.push_back(this);
}

Engine::Engine(Host host) : m_host(std::move(host)) {
    if (runningEngine != nullptr) {
        throw InvalidOperationError("An engine is already running.");
    }
    runningEngine = this;
}

Engine::~Engine() {
    // Destroying one local may bring another back to life, so the next is chosen afresh each time.
    while (!m_locals.empty()) {
        // The search runs backwards and keeps the first of equals, so the newest of the lowest
        // stage is chosen. If A (Services), B (Scene) and C (Scene) were made in that order, C
        // goes first, then B, then A.
        const auto next = std::min_element(
            m_locals.rbegin(), m_locals.rend(),
            [](const auto* left, const auto* right) { return left->stage() < right->stage(); });
        detail::EngineLocalSlot* const local = *next;
        // Removed before it is destroyed: if it comes back to life meanwhile, its new entry stays
        // in the list.
        std::erase(m_locals, local);
        runGuarded([local] { local->destroy(); });
    }
    // Cleared last, because state that is shutting down may still ask for the current engine.
    runningEngine = nullptr;
}

bool Engine::exists() {
    return runningEngine != nullptr;
}

Engine& Engine::current() {
    detail::EngineLocalSlot::requireEngine();
    return *runningEngine;
}

void Engine::step(float deltaSeconds) {
    if (m_isInFrame) {
        throw InvalidOperationError("A frame cannot be run from inside a frame.");
    }
    Time::advance(deltaSeconds);
    m_isInFrame = true;
    SceneGraph& scene = SceneGraph::current();
    RoutineRunner& routines = RoutineRunner::current();

    run(FramePhase::Input);
    scene.startComponents();
    scene.updateComponents();
    routines.resumeDue();
    run(FramePhase::Network);
    run(FramePhase::Tweens);
    scene.lateUpdateComponents();
    run(FramePhase::Canvases);
    run(FramePhase::Drawing);
    routines.resumeAtEndOfFrame();
    scene.finishDestruction();

    m_isInFrame = false;
}

void Engine::run(FramePhase phase) {
    // Guarding each handler by itself keeps an exception from reaching the dispatch.
    on(phase).dispatch([](const Action<>& handler) { runGuarded(handler); });
}

} // namespace zel
