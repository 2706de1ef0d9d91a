#include "zel/platform/framework/framework_log.h"

#include "zel/platform/engine/engine_local.h"
#include "zel/platform/engine/engine_log.h"

namespace zel {
namespace {

EngineLocal<FrameworkLogLevel> least;

LogLevel engineLevelOf(FrameworkLogLevel level) {
    if (level >= FrameworkLogLevel::Error) {
        return LogLevel::Error;
    }
    return level == FrameworkLogLevel::Warning ? LogLevel::Warning : LogLevel::Info;
}

} // namespace

FrameworkLogLevel FrameworkLog::leastLevel() {
    return least.peek() != nullptr ? *least : FrameworkLogLevel::Debug;
}

void FrameworkLog::leastLevel(FrameworkLogLevel level) {
    *least = level;
}

void FrameworkLog::writeList(FrameworkLogLevel level, std::string_view message,
                             std::span<const FormatArg> args) {
    if (level < leastLevel()) {
        return;
    }
    if (args.empty()) {
        EngineLog::write(engineLevelOf(level), message);
        return;
    }
    runGuarded([&] {
        std::string line;
        appendFormattedList(line, message, args);
        EngineLog::write(engineLevelOf(level), line);
    });
}

} // namespace zel
