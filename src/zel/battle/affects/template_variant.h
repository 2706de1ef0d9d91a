#pragma once

#include <string>
#include <string_view>

namespace zel {

/// The path of a template's companion in the same folder: "Laser.prefab" and "_hit" give
/// "Laser_hit.prefab". Another kind of path comes back unchanged. It reuses the memory of
/// `variant`.
inline void assignTemplateVariant(std::string& variant, std::string_view path,
                                  std::string_view suffix) {
    constexpr std::string_view kExtension = ".prefab";
    variant = path;
    if (path.ends_with(kExtension)) {
        variant.insert(path.size() - kExtension.size(), suffix);
    }
}

} // namespace zel
