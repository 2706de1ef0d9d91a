#pragma once

#include "zel/base/delegate.h"
#include "zel/platform/assets/asset.h"
#include "zel/platform/framework/resources/resource_types.h"

#include <any>

/// The callback records of loads. Each callback gets the asset's name first and, last, the user
/// data that was given with the request. Durations are in seconds, progress runs from 0 to 1.

namespace zel {

using UserData = std::any;

using LoadFailureCallback =
    Action<const std::string&, LoadResourceStatus, const std::string&, const UserData&>;
using LoadUpdateCallback = Action<const std::string&, float, const UserData&>;

struct LoadAssetCallbacks {
    using SuccessCallback =
        Action<const std::string&, const std::shared_ptr<Asset>&, float, const UserData&>;

    /// Throws `FrameworkException` without a success callback.
    explicit LoadAssetCallbacks(SuccessCallback onSuccess, LoadFailureCallback onFailure = nullptr,
                                LoadUpdateCallback onUpdate = nullptr);

    const SuccessCallback success;
    const LoadFailureCallback failure;
    const LoadUpdateCallback update;
};

struct LoadSceneCallbacks {
    /// The flag after the user data tells whether the scene is meant to become the main one.
    Action<const std::string&, float, const UserData&, bool> success;
    LoadFailureCallback failure;
    LoadUpdateCallback update;
};

struct UnloadSceneCallbacks {
    Action<const std::string&, const UserData&> success;
    Action<const std::string&, const UserData&> failure;
};

} // namespace zel
