#pragma once

#include "zel/platform/framework/framework_component.h"
#include "zel/platform/framework/resources/resource_manager.h"

namespace zel {

class SavedFields;

/// The framework's way to assets. It sets up the manager in the base component's slot when it
/// starts, and passes every call on to it unchanged: `IResourceManager` has the contracts.
class ResourceComponent final : public FrameworkComponent {
public:
    void savedFields(SavedFields& fields);

    /// Throws `FrameworkException` while the slot is empty, and so does every call below.
    [[nodiscard]] static IResourceManager& manager();

    [[nodiscard]] zel::ResourceMode ResourceMode() const { return manager().ResourceMode(); }

    [[nodiscard]] const std::string& DefaultPackageName() const {
        return manager().DefaultPackageName();
    }

    Task<std::optional<InitializationResult>> InitializePackage(std::string packageName = {}) {
        return manager().InitializePackage(std::move(packageName));
    }

    [[nodiscard]] HasAssetResult HasAsset(std::string_view assetName,
                                          std::string_view packageName = {}) const {
        return manager().HasAsset(assetName, packageName);
    }

    void LoadAsset(std::string_view assetName, std::optional<AssetType> type,
                   std::shared_ptr<const LoadAssetCallbacks> callbacks, UserData userData = {},
                   std::string_view packageName = {}) {
        manager().LoadAsset(assetName, type, 0, std::move(callbacks), std::move(userData),
                            packageName);
    }

    template <class T>
    std::shared_ptr<T> LoadAssetSync(std::string_view assetName,
                                     std::string_view packageName = {}) {
        return manager().LoadAssetSync<T>(assetName, packageName);
    }

    template <class T, class... Options>
    Task<std::shared_ptr<T>> LoadAssetAsync(std::string assetName, Options... options) {
        return manager().LoadAssetAsync<T>(std::move(assetName), std::move(options)...);
    }

    template <class T, class... Options>
    auto LoadMultipleAssetAsync(std::optional<std::vector<std::string>> assetNames,
                                Options... options) {
        return manager().LoadMultipleAssetAsync<T>(std::move(assetNames), std::move(options)...);
    }

    void UnloadAsset(const std::shared_ptr<Asset>& asset) { manager().UnloadAsset(asset); }

    /// Releases every pooled object that has no hand-out left, without waiting for it to expire.
    void ForceUnloadUnusedAssets();

private:
    void start() override;

    zel::ResourceMode m_mode = zel::ResourceMode::Package;
    ResourceSettings m_settings;
};

} // namespace zel
