#include "support/test_engine.h"

#include "zel/base/numbers.h"

#include <filesystem>

namespace zel::test {

TestEngine::TestEngine(const Action<Host&>& configure) {
    m_host.dataPath = m_folder.path("data");
    m_host.builtInDataPath = m_folder.path("builtin");
    m_host.persistentDataPath = m_folder.path("persistent");
    for (const auto& path : {m_host.dataPath, m_host.builtInDataPath, m_host.persistentDataPath}) {
        std::filesystem::create_directory(path);
    }
    m_host.randomSeed = 1;
    m_host.monotonicSeconds = [this] { return monotonicSeconds; };
    m_host.unixMilliseconds = [this] { return unixMilliseconds; };
    m_host.utcOffsetSeconds = [](std::int64_t) { return 0; };
    m_host.writeLog = [this](LogLevel level, std::string_view message) {
        m_log.push_back({level, std::string(message)});
    };
    configure(m_host);
    restart();
}

TestEngine::~TestEngine() = default;

void TestEngine::stepFrames(int count, float deltaSeconds) {
    for (int frame = 0; frame < count; ++frame) {
        step(deltaSeconds);
    }
}

void TestEngine::stepSeconds(float seconds) {
    stepFrames(ceilToInt(seconds / kFrameSeconds));
}

bool TestEngine::stepUntil(const Delegate<bool()>& condition, int mostFrames) {
    for (int frame = 0; frame < mostFrames && !condition(); ++frame) {
        step();
    }
    return condition();
}

void TestEngine::restart() {
    m_engine.emplace(m_host);
}

std::vector<std::string> TestEngine::messages(LogLevel level) const {
    std::vector<std::string> found;
    for (const LogLine& line : m_log) {
        if (line.level == level) {
            found.push_back(line.message);
        }
    }
    return found;
}

} // namespace zel::test
