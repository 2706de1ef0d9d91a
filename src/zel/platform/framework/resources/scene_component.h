#pragma once

#include "zel/platform/framework/framework_component.h"
#include "zel/platform/framework/resources/resource_manager.h"

namespace zel {

/// Passes the logic module's scene requests on to the resource manager.
class SceneComponent final : public FrameworkComponent {
public:
    /// Starts an additive load.
    void LoadScene(std::string_view sceneAssetName,
                   std::shared_ptr<const LoadSceneCallbacks> callbacks, UserData userData = {},
                   std::string_view packageName = {});

    /// True once the scene is loaded. A scene loaded as `Single` is meant to be the main one.
    Task<bool> LoadSceneAsync(std::string sceneAssetName, LoadSceneMode mode,
                              std::shared_ptr<const LoadSceneCallbacks> callbacks = nullptr,
                              UserData userData = {}, std::string packageName = {});

    void UnloadScene(std::string_view sceneAssetName,
                     std::shared_ptr<const UnloadSceneCallbacks> callbacks, UserData userData = {});
};

} // namespace zel
