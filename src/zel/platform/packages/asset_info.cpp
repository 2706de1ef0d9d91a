/*
 * Looks up a location and reports the outcome as text, testing for null content first because the
 * location can be checked only through that pointer.
 */
#include "zel/platform/packages/asset_info.h"

#include "zel/base/format.h"
#include "zel/platform/packages/package_content.h"

namespace zel {

AssetInfo AssetInfo::lookUp(const PackageContent* content, std::string_view location) {
    AssetInfo info{.location = std::string(location)};
    if (content == nullptr) {
        info.error = "The package has no manifest yet.";
    } else if (!content->contains(location)) {
        info.error = formatText("The package has no asset at {0}", location);
    }
    return info;
}

} // namespace zel
