/*
 * Forwards scene loads and unloads to the resource manager, filling in the arguments that its own
 * callers do not choose. It keeps no state, and each call throws while there is no manager.
 */
#include "zel/platform/framework/resources/scene_component.h"

#include "zel/platform/framework/resources/resource_component.h"

namespace zel {

void SceneComponent::LoadScene(std::string_view sceneAssetName,
                               std::shared_ptr<const LoadSceneCallbacks> callbacks,
                               UserData userData, std::string_view packageName) {
    // The 0 is the priority, which callers here cannot set.
    ResourceComponent::manager().LoadScene(sceneAssetName, 0, std::move(callbacks),
                                           std::move(userData), packageName);
}

// This is no coroutine: it returns the manager's own task. A missing manager therefore throws at
// the call itself, not when the task is awaited.
Task<bool> SceneComponent::LoadSceneAsync(std::string sceneAssetName, LoadSceneMode mode,
                                          std::shared_ptr<const LoadSceneCallbacks> callbacks,
                                          UserData userData, std::string packageName) {
    // The main scene changes only with `Single`; a load in another mode leaves it as it is.
    return ResourceComponent::manager().LoadSceneAsync(
        std::move(sceneAssetName), 0, std::move(callbacks), std::move(userData), mode,
        /*suspendLoad=*/false, /*collectGarbage=*/false, std::move(packageName),
        /*changeMainScene=*/mode == LoadSceneMode::Single);
}

// Takes no package name, unlike the loads: the manager gets the scene's name alone.
void SceneComponent::UnloadScene(std::string_view sceneAssetName,
                                 std::shared_ptr<const UnloadSceneCallbacks> callbacks,
                                 UserData userData) {
    ResourceComponent::manager().UnloadScene(sceneAssetName, std::move(callbacks),
                                             std::move(userData));
}

} // namespace zel
