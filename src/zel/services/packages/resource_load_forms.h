/*
 * Turns short load and unload calls into the full forms of IResourceManager. For LoadAsset and
 * LoadScene the optional last arguments are gathered into a Tail, from which loadAssetWith or
 * loadSceneWith makes the full call. The LoadSceneAsync forms hand over to one another until the
 * nine-argument form is reached, and UnloadScene adds empty user data.
 */
#pragma once

#include "zel/platform/framework/resources/resource_manager.h"

namespace zel {

/// The shorter forms of a resource manager's loads. Each passes on to the full form, with no type,
/// priority 0, no user data and clear flags where it has none.
///
/// User data is given as a `UserData` object, so that it is never taken for a package name.
class ResourceLoadForms : public IResourceManager {
public:
    using AssetCallbacks = std::shared_ptr<const LoadAssetCallbacks>;
    using SceneCallbacks = std::shared_ptr<const LoadSceneCallbacks>;
    using UnloadCallbacks = std::shared_ptr<const UnloadSceneCallbacks>;

    /// Whatever follows the callbacks: user data, a package name, both in this order, or neither.
    struct Tail {
        // These constructors decide which tails compile. Text such as "ui" can only match the
        // package one, since the other demands exactly a UserData and allows no conversion; data
        // followed by "ui" fills both fields, and the reverse order is rejected.
        Tail() = default;
        Tail(std::string_view package) : packageName(package) {}
        Tail(std::same_as<UserData> auto data, std::string_view package = {})
            : userData(std::move(data)), packageName(package) {}

        UserData userData;
        // A view that owns nothing: the caller's text has to last until it has been used or
        // copied.
        std::string_view packageName;
    };

    using IResourceManager::LoadAsset;
    using IResourceManager::LoadScene;
    using IResourceManager::LoadSceneAsync;
    using IResourceManager::UnloadScene;

    void LoadAsset(std::string_view name, AssetCallbacks callbacks, const auto&... tail) {
        loadAssetWith(name, std::nullopt, std::move(callbacks), Tail(tail...));
    }

    void LoadAsset(std::string_view name, AssetType type, AssetCallbacks callbacks,
                   const auto&... tail) {
        loadAssetWith(name, type, std::move(callbacks), Tail(tail...));
    }

    // The priority only shapes the call and is then dropped: loadAssetWith passes 0, so 5 and 50
    // lead to the same full call.
    void LoadAsset(std::string_view name, [[maybe_unused]] int priority, AssetCallbacks callbacks,
                   const auto&... tail) {
        loadAssetWith(name, std::nullopt, std::move(callbacks), Tail(tail...));
    }

    void LoadAsset(std::string_view name, AssetType type, [[maybe_unused]] int priority,
                   AssetCallbacks callbacks, const auto&... tail) {
        loadAssetWith(name, type, std::move(callbacks), Tail(tail...));
    }

    void LoadScene(std::string_view name, SceneCallbacks callbacks, const auto&... tail) {
        loadSceneWith(name, std::move(callbacks), Tail(tail...));
    }

    void LoadScene(std::string_view name, [[maybe_unused]] int priority, SceneCallbacks callbacks,
                   const auto&... tail) {
        loadSceneWith(name, std::move(callbacks), Tail(tail...));
    }

    Task<bool> LoadSceneAsync(std::string name, SceneCallbacks callbacks, UserData userData,
                              LoadSceneMode mode, std::string packageName = {}) {
        return LoadSceneAsync(std::move(name), 0, std::move(callbacks), std::move(userData), mode,
                              false, false, std::move(packageName), false);
    }

    Task<bool> LoadSceneAsync(std::string name, SceneCallbacks callbacks, LoadSceneMode mode,
                              std::string packageName = {}) {
        return LoadSceneAsync(std::move(name), std::move(callbacks), UserData(), mode,
                              std::move(packageName));
    }

    Task<bool> LoadSceneAsyncAdditive(std::string name, SceneCallbacks callbacks,
                                      const auto&... tail) {
        const Tail rest = Tail(tail...);
        // The package name is copied into a string because the task may outlive the text that the
        // view points to.
        return LoadSceneAsync(std::move(name), std::move(callbacks), rest.userData,
                              LoadSceneMode::Additive, std::string(rest.packageName));
    }

    void UnloadScene(std::string_view name, UnloadCallbacks callbacks) {
        UnloadScene(name, std::move(callbacks), UserData());
    }

private:
    void loadAssetWith(std::string_view name, std::optional<AssetType> type,
                       AssetCallbacks callbacks, Tail tail) {
        IResourceManager& full = *this;
        full.LoadAsset(name, type, 0, std::move(callbacks), std::move(tail.userData),
                       tail.packageName);
    }

    void loadSceneWith(std::string_view name, SceneCallbacks callbacks, Tail tail) {
        // Calling through the base hides the short forms from overload resolution. Otherwise their
        // open-ended tails could compete for the call, and one that was chosen would lead straight
        // back here.
        IResourceManager& full = *this;
        full.LoadScene(name, 0, std::move(callbacks), std::move(tail.userData), tail.packageName);
    }
};

} // namespace zel
