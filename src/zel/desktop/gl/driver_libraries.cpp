/*
 * Pins the graphics driver's shared libraries in memory: one walk over the loaded libraries
 * gathers the matching paths, then each is reopened with a flag that forbids unloading.
 */
#include "zel/desktop/gl/driver_libraries.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zel::desktop {
namespace {

constexpr std::string_view kDriverNames[] = {"/libEGL", "/libGLX", "/libgallium", "_dri.so"};

int collectDriver(dl_phdr_info* library, std::size_t, void* paths) {
    const std::string_view path = library->dlpi_name;
    const auto isInPath = [&](std::string_view name) { return path.find(name) != path.npos; };
    if (std::ranges::any_of(kDriverNames, isInPath)) {
        static_cast<std::vector<std::string>*>(paths)->emplace_back(path);
    }
    return 0;
}

} // namespace

void keepDriverLoaded() {
    std::vector<std::string> paths;
    dl_iterate_phdr(&collectDriver, &paths);
    for (const std::string& path : paths) {
        // RTLD_NOLOAD yields null rather than load anything new. RTLD_NODELETE stays with the
        // library, so the handle can be closed at once.
        if (void* const library = dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE)) {
            dlclose(library);
        }
    }
}

} // namespace zel::desktop
