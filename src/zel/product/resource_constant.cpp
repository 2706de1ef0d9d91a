/*
 * Joins the compiled-in version numbers into text and builds download addresses from the product
 * settings. The settings are read at each call, so a change to them shows in the next address.
 * Which asset server is used depends on the run mode held in `Version`.
 */
#include "zel/product/resource_constant.h"

#include "zel/base/format.h"
#include "zel/platform/engine/engine_local.h"
#include "zel/product/product_settings.h"
#include "zel/product/version.h"

namespace zel {
namespace {

struct SettledVersion {
    std::string text = ResourceConstant::OriginalGameVersion();
};

EngineLocal<SettledVersion> settledVersion;

} // namespace

std::string ResourceConstant::OriginalGameVersion() {
    return formatText("{0}.{1}", GameVersion, AssetVersion);
}

std::string& ResourceConstant::CurrentGameVersion() {
    return settledVersion->text;
}

std::string ResourceConstant::UpdateServerUrl() {
    return ProductSettings::current().text(ProductSetting::TestAssetServerUrl);
}

std::string ResourceConstant::DelopUpdateServerUrl() {
    return ProductSettings::current().text(ProductSetting::DeployAssetServerUrl);
}

std::string ResourceConstant::GooglePlayUpdateUrl() {
    return ProductSettings::current().text(ProductSetting::StorePageUrl);
}

std::string ResourceConstant::GetAssetServerUrl() {
    // Until a run mode is set, the test server is used.
    const std::optional<RunMode>& mode = Version::RunModeData();
    const std::string base =
        mode && mode->IsFormalServer() ? DelopUpdateServerUrl() : UpdateServerUrl();
    return formatText("{0}ANDROID/{1}", base, GameVersion);
}

} // namespace zel
