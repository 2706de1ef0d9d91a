#pragma once

#include "zel/platform/assets/asset_type.h"

namespace zel {

/// The assets that ship inside the application, in "Resources" below `Host::dataPath`. They are
/// named by their path below that folder, without the extension.
class BuiltInResources {
public:
    BuiltInResources() = delete;

    /// Null when no file of that name holds the type; a malformed one throws `FormatError`.
    [[nodiscard]] static std::shared_ptr<Asset> load(std::string_view path, AssetType type);

    template <class T>
    [[nodiscard]] static std::shared_ptr<T> load(std::string_view path) {
        return std::static_pointer_cast<T>(load(path, AssetType::of<T>()));
    }
};

} // namespace zel
