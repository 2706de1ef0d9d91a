/*
 * Sends log lines to the running engine's host, or to standard error when there is no engine or no
 * log handler. Exceptions are turned into error lines on the same path.
 */
#include "zel/platform/engine/engine_log.h"

#include "zel/base/format.h"
#include "zel/base/type_key.h"
#include "zel/platform/engine/engine.h"

#include <cstdio>

namespace zel {
namespace {

void writeToStandardError(LogLevel level, std::string_view message) {
    std::fputs(formatText("[{0}] {1}\n", level, message).c_str(), stderr);
}

} // namespace

void EngineLog::write(LogLevel level, std::string_view message) noexcept {
    try {
        if (Engine::exists() && Host::current().writeLog) {
            Host::current().writeLog(level, message);
            return;
        }
        writeToStandardError(level, message);
    } catch (...) {
        // A fixed text needs no formatting, which may be what has just failed.
        std::fputs("[Error] The log could not be written.\n", stderr);
    }
}

void EngineLog::currentException() noexcept {
    try {
        // Throws the handled exception again to learn its type. Outside a `catch` block this would
        // end the program.
        throw;
    } catch (const std::exception& exception) {
        error(formatText("{0}: {1}", typeName(typeid(exception)), exception.what()));
    } catch (...) {
        error("An exception of unknown kind was thrown.");
    }
}

} // namespace zel
