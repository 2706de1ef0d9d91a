#pragma once

#include "zel/base/event.h"
#include "zel/platform/engine/engine_local.h"
#include "zel/platform/engine/host.h"

#include <array>
#include <vector>

namespace zel {

/// The points of a frame at which the engine's systems do their work, in order.
enum class FramePhase : std::uint8_t { Input, Network, Tweens, Canvases, Drawing };

/// One world and its frame loop. There is one at a time, used from one thread, and everything that
/// looks static in the library belongs to it.
///
/// A frame runs: input; start; update; routines, tasks, network and tweens; late update; canvases;
/// drawing; end-of-frame waits; deferred destruction.
class Engine {
public:
    explicit Engine(Host host = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    [[nodiscard]] static bool exists();

    /// Throws `InvalidOperationError` when no engine is running.
    [[nodiscard]] static Engine& current();

    /// Runs one frame. An exception that leaves a callback is logged, and the frame goes on.
    void step(float deltaSeconds);

    [[nodiscard]] Host& host() { return m_host; }

    /// Raised once in every frame. A system adds its handler when it is first used.
    [[nodiscard]] Event<>& on(FramePhase phase) {
        return m_phases[static_cast<std::size_t>(phase)];
    }

private:
    friend class detail::EngineLocalSlot;

    void run(FramePhase phase);

    Host m_host;
    std::array<Event<>, static_cast<std::size_t>(FramePhase::Drawing) + 1> m_phases;
    std::vector<detail::EngineLocalSlot*> m_locals;
    bool m_isInFrame = false;
};

} // namespace zel
