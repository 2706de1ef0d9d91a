#pragma once

#include "zel/platform/assets/asset_type.h"

#include <string>

namespace zel {

class PackageContent;

/// What a package knows of a location before it loads anything.
struct AssetInfo {
    /// Null content stands for a package that has no manifest yet.
    [[nodiscard]] static AssetInfo lookUp(const PackageContent* content, std::string_view location);

    std::string location;

    /// A manifest records no classes: an asset is what its file holds.
    AssetType type = AssetType::any();

    /// Empty when the package has the asset.
    std::string error;
};

} // namespace zel
