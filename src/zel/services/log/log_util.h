#pragma once

#include "zel/base/format.h"
#include "zel/platform/engine/engine_log.h"

#include <exception>
#include <source_location>
#include <vector>

namespace zel {

/// Any text, together with the place in the source that passed it.
struct LogText {
    template <class Text>
        requires std::is_convertible_v<const Text&, std::string_view>
    LogText(const Text& content, std::source_location where = std::source_location::current())
        : text(content), caller(where) {}

    std::string_view text;
    std::source_location caller;
};

/// The game's log. It writes to the engine log, and only while `isPrint` is on.
///
/// Pass values as arguments rather than formatting them first: a message that is not written then
/// costs nothing. Without arguments a text is written as it stands, braces included, and so is one
/// that does not fit its arguments. Only `Assert` throws.
class LogUtil {
public:
    /// Starts as `VersionUtil::PrintLog` stands at the log's first use, which is off by default.
    [[nodiscard]] static bool& isPrint();

    /// Inside the editor and in batch mode, also appends every entry to "Logs/BatchMode.log".
    [[nodiscard]] static bool& IsBatchLogging();

    /// A plain message passes when its unformatted text contains an entry, or there is none.
    static void SetLogFilter(std::vector<std::string> filter);
    [[nodiscard]] static bool needPrint(std::string_view content);

    template <class... Args>
    static void Log(LogText content, const Args&... args) {
        if (isPrint() && needPrint(content.text)) [[unlikely]] {
            write(LogLevel::Info, content, std::array<FormatArg, sizeof...(Args)>{args...});
        }
    }

    template <class... Args>
    static void LogWarning(LogText content, const Args&... args) {
        if (isPrint()) {
            write(LogLevel::Warning, content, std::array<FormatArg, sizeof...(Args)>{args...});
        }
    }

    template <class... Args>
    static void LogError(LogText content, const Args&... args) {
        if (isPrint()) {
            write(LogLevel::Error, content, std::array<FormatArg, sizeof...(Args)>{args...});
        }
    }

    /// The error's message and, on a second line, where it was caught.
    static void LogError(const std::exception& e,
                         std::source_location where = std::source_location::current());

    /// When the condition fails, logs the content as an error if `isContinue`, and otherwise
    /// throws it as an `Error` whether or not the log is on.
    static void Assert(bool condition, LogText content, bool isContinue) {
        if (!condition) [[unlikely]] {
            fail(content, isContinue);
        }
    }

private:
    static void write(LogLevel level, LogText content, std::span<const FormatArg> args);
    static void fail(LogText content, bool isContinue);
};

} // namespace zel
