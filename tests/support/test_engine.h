#pragma once

#include "zel/platform/engine/engine.h"

#include "support/folders.h"

#include <optional>
#include <string>
#include <vector>

namespace zel::test {

/// The default frame of tests. It is a power of two, so that sums of frames are exact.
inline constexpr float kFrameSeconds = 1.0F / 64.0F;

/// A real engine with a fixed seed, frozen clocks, folders of its own and a log that can be read.
class TestEngine {
public:
    struct LogLine {
        LogLevel level;
        std::string message;
    };

    /// `configure` may change the host's settings before the engine starts.
    explicit TestEngine(const Action<Host&>& configure = {});
    TestEngine(const TestEngine&) = delete;
    TestEngine& operator=(const TestEngine&) = delete;
    ~TestEngine();

    void step(float deltaSeconds = kFrameSeconds) { m_engine->step(deltaSeconds); }
    void stepFrames(int count, float deltaSeconds = kFrameSeconds);
    void stepSeconds(float seconds);

    /// Steps until the condition holds; false when it still does not after `mostFrames`.
    bool stepUntil(const Delegate<bool()>& condition, int mostFrames = 10'000);

    /// Shuts the engine down and starts a new one on the same folders, as a relaunch would.
    void restart();

    [[nodiscard]] Host& host() { return m_engine->host(); }

    /// Holds the host's folders "data", "builtin" and "persistent".
    [[nodiscard]] const TempFolder& folder() const { return m_folder; }

    [[nodiscard]] const std::vector<LogLine>& log() const { return m_log; }
    [[nodiscard]] std::vector<std::string> messages(LogLevel level) const;
    [[nodiscard]] std::vector<std::string> errors() const { return messages(LogLevel::Error); }
    void clearLog() { m_log.clear(); }

    // What the host's clocks read. Only the test moves them.
    double monotonicSeconds = 0.0;
    std::int64_t unixMilliseconds = 1'700'000'000'000;

private:
    TempFolder m_folder;
    std::vector<LogLine> m_log;
    Host m_host;
    std::optional<Engine> m_engine;
};

} // namespace zel::test
