#pragma once

#include "zel/base/enum.h"

#include <string_view>

namespace zel {

ZEL_ENUM(LogLevel, Info, Warning, Error);

/// The engine's own, unfiltered log. Lines go to the host, or to standard error when there is no
/// host or it takes none. Writing never throws.
class EngineLog {
public:
    static void write(LogLevel level, std::string_view message) noexcept;
    static void info(std::string_view message) noexcept { write(LogLevel::Info, message); }
    static void warning(std::string_view message) noexcept { write(LogLevel::Warning, message); }
    static void error(std::string_view message) noexcept { write(LogLevel::Error, message); }

    /// Writes the exception that is being handled as an error: its kind and its message.
    static void currentException() noexcept;
};

/// Runs a callback on behalf of the frame loop: an exception is logged, and the frame goes on.
template <class Callback>
void runGuarded(Callback&& callback) noexcept {
    try {
        callback();
    } catch (...) {
        EngineLog::currentException();
    }
}

} // namespace zel
