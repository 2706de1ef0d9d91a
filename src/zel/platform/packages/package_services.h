#pragma once

#include "zel/base/bytes.h"
#include "zel/platform/packages/async_request.h"

#include <exception>
#include <optional>

/// What the game supplies to the asset-package manager.

namespace zel {

class IPackageLogger {
public:
    virtual ~IPackageLogger() = default;

    virtual void Log(std::string_view message) = 0;
    virtual void Warning(std::string_view message) = 0;
    virtual void Error(std::string_view message) = 0;
    virtual void Exception(const std::exception& exception) = 0;
};

/// Where a package's files are downloaded from. Attempts take turns between the two addresses.
class IRemoteServices {
public:
    virtual ~IRemoteServices() = default;

    [[nodiscard]] virtual std::string GetRemoteMainURL(std::string_view fileName) const = 0;
    [[nodiscard]] virtual std::string GetRemoteFallbackURL(std::string_view fileName) const = 0;
};

struct DecryptFileInfo {
    std::string bundleName;
    std::string filePath;
    std::uint32_t crc = 0; ///< Of the plain bundle.
};

/// With neither a bundle nor a request, the load has failed.
struct DecryptResult {
    std::shared_ptr<AssetBundle> bundle;
    std::optional<BundleCreateRequest> request;

    /// The file carried an authentication tag, and that tag was right.
    bool isAuthenticated = false;
};

/// Opens the bundles that ship encrypted. It logs its own failures and gives an empty result.
class IDecryptionServices {
public:
    virtual ~IDecryptionServices() = default;

    /// Whether a bundle of this name comes here even if its manifest calls it plain. Manifests are
    /// not authenticated, so their flag must not be able to switch the check off.
    [[nodiscard]] virtual bool mustBeEncrypted(std::string_view bundleName) const = 0;

    [[nodiscard]] virtual DecryptResult LoadAssetBundle(const DecryptFileInfo& file) const = 0;
    [[nodiscard]] virtual DecryptResult LoadAssetBundleAsync(const DecryptFileInfo& file) const = 0;
    [[nodiscard]] virtual std::optional<Bytes> ReadFileData(const DecryptFileInfo& file) const = 0;
    [[nodiscard]] virtual std::optional<std::string>
    ReadFileText(const DecryptFileInfo& file) const = 0;
};

} // namespace zel
