#pragma once

#include "zel/base/enum.h"
#include "zel/platform/framework/pools/pool_settings.h"

#include <string>

/// The codes and plain records of the resource-manager interface.

namespace zel {

ZEL_ENUM(ResourceMode, Unspecified, EditorSimulate, Package, Updatable, Web, UpdatableWhilePlaying);

/// `NotReady` means that the asset must be downloaded first; everything above it, that it is there.
ZEL_ENUM(HasAssetResult, NotExist, NotReady, AssetOnDisk, AssetOnFileSystem, BinaryOnDisk,
         BinaryOnFileSystem);

ZEL_ENUM(LoadResourceStatus, Success, NotExist, NotReady);

struct InitializationResult {
    bool succeeded = false;
    std::string error;
};

/// What the resource component is configured with and hands to its manager.
struct ResourceSettings {
    PoolSettings assets;
    PoolSettings resources;
    std::string updatePrefixUri;
    int generateReadWriteVersionListLength = 1024 * 1024;
    int updateRetryCount = 3;
};

} // namespace zel
