/*
 * Replaces the C library's file functions so that a test can list a thread's disk changes and make
 * one of them fail. Each replacement asks the thread's `DiskWatch` about its step through
 * `isWrecked`; it then either calls the real function or lets `strike` kill the process or report
 * a full disk.
 */
#include "launch/disk_watch.h"

#include "zel/platform/net/web_request.h"
#include "zel/platform/storage/folders.h"
#include "zel/platform/storage/paths.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <ostream>

namespace zel::test {
namespace {

// Each thread has its own pointer, so calls from a thread without a watch pass straight through. A
// second watch on the same thread would replace the first.
thread_local DiskWatch* watch = nullptr;

std::string_view targetNameOf(std::string_view path) {
    const std::string_view name = paths::fileName(path);
    // A partial file carries two extra extensions, a draft only one: "settings.json.draft" counts
    // as "settings.json".
    if (name.ends_with(WebRequest::kPartialSuffix)) {
        return paths::withoutExtension(paths::withoutExtension(name));
    }
    return name.ends_with(".draft") ? paths::withoutExtension(name) : name;
}

bool isWrecked(std::string_view action, const char* path) {
    return watch != nullptr && watch->isWrecked(action, path);
}

bool isWrecked(std::string_view action, int descriptor) {
    std::error_code ignored;
    // A descriptor has no path of its own, so the link in /proc supplies it. If the link cannot be
    // read, the path is empty and nothing is thrown into the C caller.
    return watch != nullptr &&
           watch->isWrecked(action, std::filesystem::read_symlink(
                                        "/proc/self/fd/" + std::to_string(descriptor), ignored)
                                        .native());
}

bool isWrecked(std::string_view action, std::FILE* file) {
    return watch != nullptr && file != nullptr && isWrecked(action, fileno(file));
}

template <class Result>
Result strike(Result failure) {
    watch->strike();
    return failure;
}

/// The C library's own function of that name.
template <auto Function>
auto* real(const char* name) {
    // `RTLD_NEXT` skips the definitions below, which would otherwise call themselves. Each
    // `Function` has its own instance, and so its own cached pointer.
    static auto* const function = reinterpret_cast<decltype(Function)>(dlsym(RTLD_NEXT, name));
    return function;
}

} // namespace

std::ostream& operator<<(std::ostream& stream, const DiskStep& step) {
    return stream << step.action << ' ' << step.file;
}

DiskWatch::DiskWatch(std::string folder) : m_folder(std::move(folder)) {
    watch = this;
}

DiskWatch::~DiskWatch() {
    watch = nullptr;
}

void DiskWatch::wreck(DiskStep step, Mishap mishap) {
    m_wrecked = std::move(step);
    m_mishap = mishap;
}

bool DiskWatch::isWrecked(std::string_view action, std::string_view path) {
    if (!folders::contains(m_folder, path)) {
        return false;
    }
    const DiskStep step{std::string(action), std::string(targetNameOf(path))};
    // The step is recorded before it is compared, so a wrecked step is listed too. Until `wreck`
    // is called, `m_wrecked` is empty and equals no step.
    if (std::ranges::count(m_steps, step) == 0) {
        m_steps.push_back(step);
    }
    return step == m_wrecked;
}

void DiskWatch::strike() const {
    if (m_mishap == Mishap::Killed) {
        std::raise(SIGKILL);
    }
    errno = ENOSPC;
}

} // namespace zel::test

using zel::test::isWrecked;
using zel::test::real;
using zel::test::strike;

// NOLINTBEGIN(readability-inconsistent-declaration-parameter-name)
extern "C" {

int mkdir(const char* path, mode_t mode) noexcept {
    return isWrecked("mkdir", path) ? strike(-1) : real<mkdir>("mkdir")(path, mode);
}

FILE* fopen(const char* path, const char* mode) {
    // Opening for reading changes nothing and is not recorded.
    return *mode != 'r' && isWrecked("open", path) ? strike(nullptr)
                                                   : real<fopen>("fopen")(path, mode);
}

size_t fwrite(const void* bytes, size_t size, size_t count, FILE* file) {
    if (!isWrecked("write", file)) {
        return real<fwrite>("fwrite")(bytes, size, count, file);
    }
    // Half of the bytes go out through the real functions. The flush pushes them out of the
    // stream's buffer, which would be lost with a killed process, and adds no "flush" step.
    real<fwrite>("fwrite")(bytes, 1, size * count / 2, file);
    real<fflush>("fflush")(file);
    return strike(count / 2);
}

int fflush(FILE* file) {
    return isWrecked("flush", file) ? strike(EOF) : real<fflush>("fflush")(file);
}

int fsync(int descriptor) {
    return isWrecked("sync", descriptor) ? strike(-1) : real<fsync>("fsync")(descriptor);
}

int rename(const char* from, const char* to) noexcept {
    // The step goes by the target's name, since that is the file that changes.
    return isWrecked("rename", to) ? strike(-1) : real<rename>("rename")(from, to);
}

int remove(const char* path) noexcept {
    return isWrecked("remove", path) ? strike(-1) : real<remove>("remove")(path);
}
}
// NOLINTEND(readability-inconsistent-declaration-parameter-name)
