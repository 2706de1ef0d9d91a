/*
 * Formats log entries and passes them to the engine log, with an optional copy in a batch log
 * file. The templates in the header check the switch and, for plain messages, the filter; what
 * passes arrives in `write`. There the text is filled in, appended to the batch file if wanted,
 * and then sent on. The switches and the filter are shared through one `EngineLocal` state.
 */
#include "zel/services/log/log_util.h"

#include "zel/base/text.h"
#include "zel/platform/engine/engine_local.h"
#include "zel/platform/engine/host.h"
#include "zel/product/version_util.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace zel {
namespace {

struct LogState {
    bool isPrint = VersionUtil::PrintLog();
    bool isBatchLogging = false;
    std::vector<std::string> logFilter;
};

EngineLocal<LogState> state;

std::string describe(const std::source_location& caller) {
    return formatText("  at {0} in {1}:{2}", caller.function_name(), caller.file_name(),
                      caller.line());
}

std::string fill(std::string_view pattern, std::span<const FormatArg> args) {
    std::string text;
    try {
        appendFormattedList(text, pattern, args);
    } catch (const FormatError&) {
        // Assigning replaces whatever had been appended before the error, so no half-filled text
        // is logged.
        text = pattern;
    }
    return text;
}

// For "/work/Assets/Game/Assets" the result is "/work/Assets/Game/Logs/BatchMode.log". A path
// without the word gets the log file below itself.
std::filesystem::path batchLogPath(const std::string& dataPath) {
    constexpr std::string_view kFile = "Logs/BatchMode.log";
    constexpr std::string_view kAssetFolder = "Assets";
    // Only the last one: the folders above the project may carry the word too.
    const std::size_t folder = dataPath.rfind(kAssetFolder);
    if (folder == std::string::npos) {
        return std::filesystem::path(dataPath) / kFile;
    }
    return std::string(dataPath).replace(folder, kAssetFolder.size(), kFile);
}

/// An entry that cannot be written is lost here, but it still reaches the engine log.
void appendToBatchLog(std::string_view entry) {
    const Host& host = Host::current();
    if (!host.isEditor && !host.isBatchMode) {
        return;
    }
    const std::filesystem::path path = batchLogPath(host.dataPath);
    // The error code keeps a failure from throwing; the stream then fails to open and drops the
    // entry silently.
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    // The temporary stream closes at the end of the statement, so each entry is handed to the file
    // before the next one starts.
    std::ofstream(path, std::ios::app | std::ios::binary) << entry;
}

} // namespace

bool& LogUtil::isPrint() {
    return state->isPrint;
}

bool& LogUtil::IsBatchLogging() {
    return state->isBatchLogging;
}

void LogUtil::SetLogFilter(std::vector<std::string> filter) {
    state->logFilter = std::move(filter);
}

// Tests the pattern before its arguments are filled in, so a word that occurs only in an argument
// does not count.
bool LogUtil::needPrint(std::string_view content) {
    const auto isInContent = [&](const std::string& entry) { return contains(content, entry); };
    return state->logFilter.empty() || std::ranges::any_of(state->logFilter, isInContent);
}

void LogUtil::LogError(const std::exception& e, std::source_location where) {
    if (isPrint()) {
        // The message goes in as an argument, so braces in it are not taken for placeholders.
        // Passing `where` along makes the entry point to the caller instead of this line.
        LogError({"{0}\r\n{1}", where}, e.what(), describe(where));
    }
}

void LogUtil::write(LogLevel level, LogText content, std::span<const FormatArg> args) {
    const std::string text = args.empty() ? std::string(content.text) : fill(content.text, args);
    if (IsBatchLogging()) {
        const std::string_view prefix = level == LogLevel::Info ? "Log" : enumName(level);
        appendToBatchLog(formatText("\n{0}:{1}\n{2}\n", prefix, text, describe(content.caller)));
    }
    EngineLog::write(level, text);
}

// The throw comes before any look at the switch, whereas the logged variant passes through
// `LogError` and is dropped while printing is off. The text is copied because the view may not
// outlive the throw.
void LogUtil::fail(LogText content, bool isContinue) {
    if (!isContinue) {
        throw Error(std::string(content.text));
    }
    LogError(content);
}

} // namespace zel
