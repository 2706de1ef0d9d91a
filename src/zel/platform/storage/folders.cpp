/*
 * Lists, makes, copies and deletes folders through `std::filesystem` calls that report by error
 * code, which `check` turns into exceptions. Paths to be deleted, created or tested as links first
 * lose their ending slashes. `contains` compares fully resolved paths, while `absolute` works on
 * the text alone.
 */
#include "zel/platform/storage/folders.h"

#include "zel/base/errors.h"
#include "zel/base/format.h"
#include "zel/base/text.h"

#include <fnmatch.h>

#include <algorithm>
#include <filesystem>

namespace zel::folders {
namespace {

namespace fs = std::filesystem;

void check(const std::error_code& error, std::string_view action, std::string_view path) {
    if (error) {
        throw IoError(formatText("Cannot {0} \"{1}\": {2}", action, path, error.message()));
    }
}

/// With a "/" at its end, the name of a link would stand for the folder behind it.
fs::path withoutEndingSlash(std::string_view path) {
    // The size test keeps "/" itself, the root, while "a//" becomes "a".
    while (path.size() > 1 && path.ends_with('/')) {
        path.remove_suffix(1);
    }
    return path;
}

/// Empty when the path cannot be worked out.
std::string resolvedWithEndingSlash(std::string_view path) {
    std::error_code error;
    const fs::path resolved = fs::weakly_canonical(fs::absolute(path, error), error);
    // The ending slash makes a prefix stop at a whole name: "/data/ab/" does not start with
    // "/data/a/". An empty path is ruled out so that it does not stand for the current folder.
    return error || path.empty() ? std::string() : (resolved / "").native();
}

} // namespace

bool exists(std::string_view path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

bool isLink(std::string_view path) {
    std::error_code ignored;
    return fs::is_symlink(withoutEndingSlash(path), ignored);
}

Listing list(std::string_view path) {
    Listing listing;
    std::error_code error;
    for (fs::directory_iterator entry(path, error), end; entry != end; entry.increment(error)) {
        // `symlink_status` looks at the link itself, so a link to a folder lands among the files.
        const bool isFolder = fs::is_directory(entry->symlink_status(error));
        (isFolder ? listing.folders : listing.files).push_back(entry->path().filename());
    }
    check(error, "list", path);
    std::ranges::sort(listing.folders);
    std::ranges::sort(listing.files);
    return listing;
}

bool matchesPattern(const std::string& name, std::string_view pattern) {
    // "[" would open a character set in `fnmatch`, so it becomes "[[]", a set of just that
    // character: "a[1]*" fits "a[1].txt". `FNM_NOESCAPE` makes a backslash an ordinary character.
    return pattern == "*.*" ||
           fnmatch(replaceAll(pattern, "[", "[[]").c_str(), name.c_str(), FNM_NOESCAPE) == 0;
}

void create(std::string_view path) {
    std::error_code error;
    fs::create_directories(withoutEndingSlash(path), error);
    check(error, "create", path);
}

void remove(std::string_view path) {
    std::error_code error;
    fs::remove_all(withoutEndingSlash(path), error);
    check(error, "remove", path);
}

bool tryRemove(std::string_view path) {
    std::error_code error;
    // On failure, part of a folder's content may already be gone.
    fs::remove_all(withoutEndingSlash(path), error);
    return !error;
}

void copyFile(std::string_view source, std::string_view target) {
    std::error_code error;
    // `is_regular_file` follows the link, so this branch takes links to folders and links that
    // lead nowhere.
    if (fs::is_symlink(source, error) && !fs::is_regular_file(source, error)) {
        // `copy_symlink` does not overwrite, so the old target has to go first.
        fs::remove(target, error);
        fs::copy_symlink(source, target, error);
    } else {
        fs::copy_file(source, target, fs::copy_options::overwrite_existing, error);
    }
    check(error, "copy", source);
}

bool contains(std::string_view folder, std::string_view path) {
    const std::string prefix = resolvedWithEndingSlash(folder);
    // Every text starts with an empty prefix, so a folder that could not be resolved must be
    // refused first.
    return !prefix.empty() && resolvedWithEndingSlash(path).starts_with(prefix);
}

std::string absolute(std::string_view path) {
    std::error_code error;
    const fs::path full = fs::absolute(path, error);
    check(error, "locate", path);
    // Links are not followed: "/a/link/../b" becomes "/a/b" wherever the link points.
    return full.lexically_normal();
}

std::string temporary() {
    std::error_code error;
    std::string path = fs::temp_directory_path(error);
    check(error, "find", "the temporary folder");
    return path;
}

} // namespace zel::folders
