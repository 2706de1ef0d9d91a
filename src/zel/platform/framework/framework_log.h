#pragma once

#include "zel/base/format.h"

namespace zel {

ZEL_ENUM(FrameworkLogLevel, Debug, Info, Warning, Error, Fatal);

/// The leveled logger of the application framework. It writes to the engine log, debug lines as
/// information and fatal ones as errors, and never throws.
///
/// A message with arguments is a pattern for `formatText`; one without is written as it stands.
class FrameworkLog {
public:
    FrameworkLog() = delete;

    /// Lines below this level are dropped unformatted. It is `Debug` at first.
    [[nodiscard]] static FrameworkLogLevel leastLevel();
    static void leastLevel(FrameworkLogLevel level);

    static void debug(std::string_view message, const auto&... args) {
        write(FrameworkLogLevel::Debug, message, args...);
    }

    static void info(std::string_view message, const auto&... args) {
        write(FrameworkLogLevel::Info, message, args...);
    }

    static void warning(std::string_view message, const auto&... args) {
        write(FrameworkLogLevel::Warning, message, args...);
    }

    static void error(std::string_view message, const auto&... args) {
        write(FrameworkLogLevel::Error, message, args...);
    }

    static void fatal(std::string_view message, const auto&... args) {
        write(FrameworkLogLevel::Fatal, message, args...);
    }

private:
    static void write(FrameworkLogLevel level, std::string_view message, const auto&... args) {
        writeList(level, message, std::array<FormatArg, sizeof...(args)>{args...});
    }

    static void writeList(FrameworkLogLevel level, std::string_view message,
                          std::span<const FormatArg> args);
};

} // namespace zel
