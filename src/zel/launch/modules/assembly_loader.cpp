#include "zel/launch/modules/assembly_loader.h"

#include "zel/base/text.h"
#include "zel/launch/modules/module_assets.h"
#include "zel/launch/modules/signature_loader_v2.h"
#include "zel/platform/assets/text_asset.h"
#include "zel/platform/engine/engine_local.h"
#include "zel/platform/engine/engine_log.h"
#include "zel/platform/modules/hot_update_runtime.h"
#include "zel/platform/storage/files.h"
#include "zel/product/product_settings.h"
#include "zel/product/version.h"
#include "zel/services/files/file_utils.h"
#include "zel/services/resources/resource_mgr.h"

namespace zel {
namespace {

struct LoaderState {
    AssembliesByName HotfixAssemblys;
    bool isMetaDllLoaded = false;
};

struct ProductVerifier {
    SignatureLoaderV2 loader{ProductSettings::current().text(ProductSetting::ModulePublicKey)};
};

EngineLocal<LoaderState> state;
EngineLocal<ProductVerifier> verifier;

std::optional<Bytes> readFromPackage(std::string_view path) {
    const std::shared_ptr<TextAsset> asset = ResourceMgr::Instance().loadTextAsset(path);
    if (!asset || !ModuleAssets::isTrusted(*asset)) {
        EngineLog::error(formatText("从ab包中加载dll文件失败 :{0}", path));
        return std::nullopt;
    }
    return asset->bytes();
}

} // namespace

const OrderedSet<std::string>& AssemblyLoader::AOTMetaAssemblyNames() {
    static const OrderedSet<std::string> names{
        "Zel.Core",      "Runtime.Base",     "Runtime.System", "Runtime.Collections",
        "Runtime.Files", "Runtime.Numerics", "Runtime.Regex",  "Runtime.Text",
        "Engine.Core",   "Engine.Particles", "Engine.UI",      "Engine.Text",
        "Engine.Input"};
    return names;
}

bool AssemblyLoader::ContainsAnyAssemblyNames(std::string_view assemblyName) {
    for (const std::string& name : AOTMetaAssemblyNames()) {
        if (contains(assemblyName, name)) {
            return true;
        }
    }
    return false;
}

std::optional<Bytes> AssemblyLoader::GetAssemblyBytes(std::string_view assemblyName,
                                                      std::string_view basicPath, bool /*isAot*/) {
    const std::string path = AssemblyConstants::assetPathOf(basicPath, assemblyName);
    if (deref(Version::RunModeData()).ResourceMode != ResourceType::LocalFiles) {
        return readFromPackage(path);
    }
    if (!files::exists(path)) {
        EngineLog::error(formatText("未找到dll文件:{0}", assemblyName));
        return std::nullopt;
    }
    return FileUtils::GetBytesFromFile(path);
}

bool AssemblyLoader::LoadHotfixAssembly(std::string_view assemblyName) {
    const auto bytes = GetAssemblyBytes(assemblyName, HOTFIX_ASSEMBLY_BASIC_PATH, false);
    return LoadHotfixAssembly(assemblyName, bytes);
}

bool AssemblyLoader::LoadHotfixAssembly(std::string_view assemblyName,
                                        std::optional<ByteView> bytes) {
    if (!bytes) {
        return false;
    }
    EngineLog::info(formatText("开始加载热更程序集:{0}", assemblyName));
    try {
        const Assembly& assembly = HotUpdateRuntime::loadAssembly(*bytes);
        state->HotfixAssemblys.set(assemblyName, &assembly);
        EngineLog::info(formatText("加载热更程序集成功:{0}", assembly.fullName()));
        return true;
    } catch (const std::exception&) {
        EngineLog::error(formatText("加载热更程序集失败:{0}", assemblyName));
        return false;
    }
}

bool AssemblyLoader::LoadAllHotfixAssembly() {
    for (const std::string& name : HotfixAssemblyNames()) {
        if (!LoadHotfixAssembly(name)) {
            return false;
        }
    }
    return true;
}

bool AssemblyLoader::LoadMetadataForAOTAssembly(std::string_view assemblyName) {
    EngineLog::info(
        formatText("开始加载AOT程序集元数据:{0}/{1}", AOT_ASSEMBLY_BASIC_PATH, assemblyName));
    const auto bytes = GetAssemblyBytes(assemblyName, AOT_ASSEMBLY_BASIC_PATH, true);
    if (!bytes) {
        return false;
    }
    const MetadataResult result = HotUpdateRuntime::loadMetadata(*bytes);
    if (result != MetadataResult::Ok) {
        EngineLog::info(
            formatText("加载AOT程序集元数据异常:{0}, 错误码:{1}", assemblyName, result));
        return false;
    }
    EngineLog::info(formatText("加载AOT程序集元数据成功:{0}", assemblyName));
    return true;
}

bool AssemblyLoader::LoadAllMetadataForAOTAssembly() {
    if (state->isMetaDllLoaded) {
        return true;
    }
    for (const std::string& name : AOTMetaAssemblyNames()) {
        if (!LoadMetadataForAOTAssembly(name)) {
            return false;
        }
    }
    state->isMetaDllLoaded = true;
    return true;
}

bool AssemblyLoader::isMetaDllLoaded() {
    return state->isMetaDllLoaded;
}

const AssembliesByName& AssemblyLoader::GetHotfixAssemblys() {
    return state->HotfixAssemblys;
}

const SignatureLoaderV2& AssemblyLoader::signatureLoader() {
    return verifier->loader;
}

} // namespace zel
