#include "zel/services/packages/asset_package_resource_manager.h"

#include "zel/platform/framework/base_component.h"
#include "zel/platform/framework/pools/object_pool_component.h"
#include "zel/platform/packages/asset_packages.h"
#include "zel/platform/packages/resource_package.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/product/resource_constant.h"
#include "zel/product/version_util.h"
#include "zel/services/bundles/aes_file_decryption.h"
#include "zel/services/packages/remote_services.h"
#include "zel/services/packages/resource_logger.h"

namespace zel {
namespace {

PackageParameters parametersFor(PlayMode playMode) {
    PackageParameters parameters{.playMode = playMode};
    if (playMode == PlayMode::EditorSimulation) {
        parameters.simulatedRoot = ResourcePackage::simulateBuild();
    }
    if (playMode == PlayMode::Offline || playMode == PlayMode::Host) {
        parameters.decryption = std::make_shared<AESFileDecryption>();
    }
    if (playMode == PlayMode::Host || playMode == PlayMode::Web) {
        parameters.remote =
            std::make_shared<RemoteServices>(AssetPackageResourceManager::RemoteMainURL(),
                                             AssetPackageResourceManager::RemoteFallbackURL());
    }
    return parameters;
}

} // namespace

AssetPackageResourceManager::AssetPackageResourceManager()
    : m_DefaultPackageName(ResourceConstant::PackageName) {}

void AssetPackageResourceManager::awake() {
    if (const Ref<BaseComponent> base = sceneObject().getComponent<BaseComponent>()) {
        base->customResourceManager(this);
    } else {
        FrameworkLog::error("Can not find base component.");
    }
}

void AssetPackageResourceManager::SetReadOnlyPath(std::string_view path) {
    if (path.empty()) {
        throw FrameworkException("Read-only path is invalid.");
    }
    m_ReadOnlyPath = path;
}

void AssetPackageResourceManager::SetReadWritePath(std::string_view path) {
    if (path.empty()) {
        throw FrameworkException("Read-write path is invalid.");
    }
    m_ReadWritePath = path;
}

void AssetPackageResourceManager::Initialize() {
    AssetPackages::initialize(std::make_shared<ResourceLogger>());
    AssetPackages::maxTimeSlice(OperationSystemMaxTimeSlice);
    if (AssetPackages::findPackage(m_DefaultPackageName) == nullptr) {
        m_DefaultPackage = &AssetPackages::createPackage(m_DefaultPackageName);
        AssetPackages::defaultPackage(*m_DefaultPackage);
    }
}

void AssetPackageResourceManager::SetResourceMode(zel::ResourceMode) {
    m_ResourceMode = VersionUtil::getResourceMode();
}

void AssetPackageResourceManager::SetObjectPoolManager(ObjectPoolComponent* pools) {
    if (pools == nullptr) {
        throw FrameworkException("Object pool manager is invalid.");
    }
    m_AssetPool = pools->createMultiSpawnPool(formatText("{0} assets", m_DefaultPackageName));
}

void AssetPackageResourceManager::applySettings(const ResourceSettings& settings) {
    pool() = settings.assets;
    ResourceAutoReleaseInterval = settings.resources.autoReleaseInterval;
    ResourceCapacity = settings.resources.capacity;
    ResourceExpireTime = settings.resources.expireTime;
    ResourcePriority = settings.resources.priority;
    UpdatePrefixUri = settings.updatePrefixUri;
    GenerateReadWriteVersionListLength = settings.generateReadWriteVersionListLength;
    UpdateRetryCount = settings.updateRetryCount;
}

PoolSettings& AssetPackageResourceManager::pool() const {
    return m_AssetPool->settings();
}

PlayMode AssetPackageResourceManager::playModeOf(zel::ResourceMode mode) {
    switch (mode) {
    case ResourceMode::Unspecified:
        throw FrameworkException("You must set resource mode first.");
    case ResourceMode::EditorSimulate:
        return PlayMode::EditorSimulation;
    case ResourceMode::Package:
        return PlayMode::Offline;
    case ResourceMode::Updatable:
        return PlayMode::Host;
    case ResourceMode::Web:
        return PlayMode::Web;
    case ResourceMode::UpdatableWhilePlaying:
        throw FrameworkException("Resource mode unsupported.");
    }
    throw FrameworkException("Invalid resource mode.");
}

std::string AssetPackageResourceManager::RemoteMainURL() {
    return ResourceConstant::GetAssetServerUrl();
}

Task<std::optional<InitializationResult>>
AssetPackageResourceManager::InitializePackage(std::string packageName) {
    if (packageName.empty()) {
        packageName = m_DefaultPackageName;
    }
    if (m_PackageMap.contains(packageName)) {
        FrameworkLog::error("ResourceSystem has already init package : {0}", packageName);
        co_return std::nullopt;
    }
    ResourcePackage* package = AssetPackages::findPackage(packageName);
    if (package == nullptr) {
        package = m_PackageMap.set(packageName, &AssetPackages::createPackage(packageName));
    } else if (package->initializeStatus() == OperationStatus::Succeeded) {
        co_return InitializationResult{.succeeded = true};
    }

    const PlayMode playMode = GetPlayMode();
    const auto operation = package->initializeAsync(parametersFor(playMode));
    co_await operation->completion();
    FrameworkLog::info("InitializePackage result, play mode:{0}, name:{1}, status:{2}", playMode,
                       packageName, operation->status());
    co_return InitializationResult{.succeeded = operation->succeeded(),
                                   .error = operation->error()};
}

} // namespace zel
