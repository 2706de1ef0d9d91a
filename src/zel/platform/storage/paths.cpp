/*
 * Splits and joins paths by searching their text for the last "/" and the last dot. The functions
 * that return a `std::string_view` point into their argument, so its text must outlive the result.
 */
#include "zel/platform/storage/paths.h"

#include "zel/base/text.h"

#include <algorithm>
#include <filesystem>

namespace zel::paths {

std::string_view folder(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    // At least one character is kept, so "/a" has the folder "/" and not an empty one.
    return slash == std::string_view::npos ? "" : path.substr(0, std::max<std::size_t>(slash, 1));
}

std::string_view fileName(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view stem(std::string_view path) {
    return withoutExtension(fileName(path));
}

std::string_view extension(std::string_view path) {
    const std::string_view name = fileName(path);
    // Without a dot, `rfind` gives `npos`, which `min` cuts to the size, so the result is empty. A
    // name such as ".hidden" is all extension.
    return name.substr(std::min(name.rfind('.'), name.size()));
}

std::string_view withoutExtension(std::string_view path) {
    return path.substr(0, path.size() - extension(path).size());
}

std::string join(std::string_view folder, std::string_view path) {
    std::string joined(folder);
    if (!joined.empty() && !joined.ends_with('/')) {
        joined += '/';
    }
    return joined += path;
}

std::string normalized(std::string_view path) {
    return std::filesystem::path(path).lexically_normal().generic_string();
}

bool staysInside(std::string_view path) {
    if (path.empty() || path.starts_with('/') || path.find('\0') != std::string_view::npos) {
        return false;
    }
    const std::vector<std::string_view> parts = split(path, "/");
    // Only whole parts count: "a/..b" passes, but "a/../b" is refused although it would end up
    // inside.
    return std::ranges::find(parts, "..") == parts.end();
}

} // namespace zel::paths
