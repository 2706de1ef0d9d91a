#pragma once

#include <string>
#include <string_view>

namespace zel {

/// The asset package's name and versions, and where it and the application are fetched from.
/// The addresses are product settings: asking for a missing one throws `ProductSettingError`.
class ResourceConstant {
public:
    static constexpr std::string_view PackageName = "ZelABPackage";
    static constexpr std::string_view IosStoreUpdateUrl{};
    static constexpr std::string_view AssetVersion = "0.11";
    static constexpr std::string_view GameVersion = "1.2";

    /// The four-part version that the application was built with.
    [[nodiscard]] static std::string OriginalGameVersion();

    /// The original version, until the launch has settled on one.
    [[nodiscard]] static std::string& CurrentGameVersion();

    // The bases of the test and the production asset server, each ending in "/".
    [[nodiscard]] static std::string UpdateServerUrl();
    [[nodiscard]] static std::string DelopUpdateServerUrl();

    [[nodiscard]] static std::string GooglePlayUpdateUrl();
    [[nodiscard]] static std::string GetAppStoreUpdateUrl() { return GooglePlayUpdateUrl(); }

    /// The folder of this version's files on the run mode's server, without a closing "/".
    [[nodiscard]] static std::string GetAssetServerUrl();
};

} // namespace zel
