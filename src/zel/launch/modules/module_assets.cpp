#include "zel/launch/modules/module_assets.h"

#include "zel/launch/modules/assembly_constants.h"
#include "zel/platform/modules/hot_update_runtime.h"
#include "zel/platform/packages/asset_location.h"
#include "zel/platform/packages/asset_packages.h"
#include "zel/platform/storage/files.h"
#include "zel/platform/storage/paths.h"
#include "zel/product/version_util.h"

namespace zel {

bool ModuleAssets::isTrusted(const Asset& asset) {
    return VersionUtil::getResourceMode() == ResourceMode::EditorSimulate ||
           AssetPackages::isAuthenticated(asset);
}

void ModuleAssets::write(std::string_view assetsFolder, ByteView moduleImage, ByteView key) {
    const auto writeAsset = [&](std::string_view location, ByteView content) {
        const std::string_view path = location.substr(kAssetLocationPrefix.size());
        files::writeAtomically(paths::join(assetsFolder, path), content);
    };
    writeAsset(AssemblyConstants::assetPathOf(AssemblyConstants::HotfixAssemblyBasicPath,
                                              AssemblyConstants::kModuleName),
               moduleImage);
    for (const std::string_view name : HotUpdateRuntime::precompiledAssemblies()) {
        writeAsset(AssemblyConstants::assetPathOf(AssemblyConstants::AOTAssemblyBasicPath, name),
                   asBytes(HotUpdateRuntime::describe(name)));
    }
    writeAsset(AssemblyConstants::kKeyAssetPath, key);
}

} // namespace zel
