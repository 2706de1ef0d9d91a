/*
 * Serves assets straight from a folder by turning each location into a file path, with no bundles
 * to open or download.
 */
#include "zel/platform/packages/simulated_content.h"

#include "zel/base/format.h"
#include "zel/platform/packages/asset_location.h"
#include "zel/platform/routines/routine.h"
#include "zel/platform/storage/files.h"
#include "zel/platform/storage/folders.h"
#include "zel/platform/storage/paths.h"

namespace zel {

SimulatedContent::SimulatedContent(std::string assetsFolder) : m_folder(std::move(assetsFolder)) {
    // A wrong folder fails the package's initialisation at once, not a later load.
    if (!folders::exists(m_folder)) {
        throw IoError(formatText("There is no folder of assets at \"{0}\".", m_folder));
    }
}

bool SimulatedContent::contains(std::string_view location) const {
    return files::exists(pathOf(location));
}

Task<PackageContent::OpenBundles> SimulatedContent::openBundlesAsync(std::string, Action<float>) {
    // Completes without waiting and never calls the progress callback.
    co_return OpenBundles();
}

std::optional<Bytes> SimulatedContent::readFile(std::string_view location) {
    return files::tryRead(pathOf(location));
}

std::string SimulatedContent::pathOf(std::string_view location) const {
    // The prefix is checked before it is cut off: the prefix followed by "ui/a.png" becomes
    // "ui/a.png" joined to the folder.
    return location.starts_with(kAssetLocationPrefix) && paths::staysInside(location)
               ? paths::join(m_folder, location.substr(kAssetLocationPrefix.size()))
               : std::string();
}

} // namespace zel
