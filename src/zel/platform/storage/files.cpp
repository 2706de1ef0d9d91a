/*
 * Reads, writes, lists and removes whole files, mixing C streams for the content with
 * `std::filesystem` for the rest. Errors are gathered as `std::error_code` values, and `fail`
 * turns them into exceptions. Writing goes through a draft beside the target, which is renamed
 * over it once its content is on the disk.
 */
#include "zel/platform/storage/files.h"

#include "zel/base/errors.h"
#include "zel/base/format.h"
#include "zel/platform/storage/paths.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace zel::files {
namespace {

namespace fs = std::filesystem;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

using OpenFile = std::unique_ptr<std::FILE, FileCloser>;

// Takes `errno` as it stands, so it must come directly after the call that failed.
std::error_code lastError() {
    return {errno, std::generic_category()};
}

[[noreturn]] void fail(std::string_view action, std::string_view path, std::error_code error) {
    throw IoError(formatText("Cannot {0} \"{1}\": {2}", action, path, error.message()));
}

/// Returns only when the content has reached the disk, so that a rename cannot overtake it.
std::error_code writeDurably(const std::string& path, ByteView content) {
    const OpenFile file(std::fopen(path.c_str(), "wbe"));
    // Empty content skips `fwrite`, which would return 0 and look like a failure. The order
    // matters: `fflush` hands the stream's buffer to the system, and only then can `fsync` bring
    // it to the disk.
    const bool isWritten =
        file &&
        (content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1) &&
        std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    // The error is taken before `file` closes at the end of the scope, so `fclose` cannot change
    // it first.
    return isWritten ? std::error_code() : lastError();
}

} // namespace

bool exists(std::string_view path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::optional<std::int64_t> sizeOf(std::string_view path) {
    std::error_code error;
    const auto size = static_cast<std::int64_t>(fs::file_size(path, error));
    return error ? std::nullopt : std::optional(size);
}

Bytes read(std::string_view path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) {
        fail("read", path, error);
    }
    const OpenFile file(std::fopen(std::string(path).c_str(), "rbe"));
    if (!file) {
        fail("read", path, lastError());
    }
    Bytes content(size);
    // The whole content counts as one item, so a file that shrank after its size was taken gives 0
    // items and an error, not a short result.
    if (!content.empty() && std::fread(content.data(), content.size(), 1, file.get()) != 1) {
        fail("read", path, std::make_error_code(std::errc::io_error));
    }
    return content;
}

std::optional<Bytes> tryRead(std::string_view path) {
    return exists(path) ? std::optional(read(path)) : std::nullopt;
}

std::string readText(std::string_view path) {
    // `textOf` returns a view into the temporary bytes, so the copy has to be made within this
    // statement.
    return std::string(textOf(read(path)));
}

std::string_view textOf(ByteView content) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    const std::string_view text = asText(content);
    return text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
}

void writeAtomically(std::string_view path, ByteView content) {
    std::error_code ignored; // A folder that cannot be made shows when the file is opened.
    fs::create_directories(paths::folder(path), ignored);

    const std::string draft = formatText("{0}.draft", path);
    std::error_code error = writeDurably(draft, content);
    // The draft lies in the target's folder because a rename cannot cross file systems. It
    // replaces an existing target in one step.
    if (!error) {
        fs::rename(draft, path, error);
    }
    if (error) {
        // This uses `ignored` so that a failed clean-up does not hide the error that is reported.
        fs::remove(draft, ignored);
        fail("write", path, error);
    }
}

bool remove(std::string_view path) {
    std::error_code error;
    // For a missing file or a folder `fs::remove` is not called, so `error` stays clear and the
    // result is false.
    const bool isRemoved = exists(path) && fs::remove(path, error);
    if (error) {
        fail("remove", path, error);
    }
    return isRemoved;
}

std::vector<std::string> namesIn(std::string_view folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        if (exists(entry->path().native())) {
            names.push_back(entry->path().filename());
        }
    }
    // A directory iterator gives its entries in no particular order.
    std::ranges::sort(names);
    return names;
}

} // namespace zel::files
