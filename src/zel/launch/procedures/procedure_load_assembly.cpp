#include "zel/launch/procedures/procedure_load_assembly.h"

#include "zel/launch/entry/game_main_entry.h"
#include "zel/launch/launcher.h"
#include "zel/launch/modules/assembly_constants.h"
#include "zel/launch/modules/module_assets.h"
#include "zel/launch/procedures/game_package.h"
#include "zel/launch/procedures/launch_screen.h"
#include "zel/launch/procedures/passing_procedures.h"
#include "zel/platform/assets/text_asset.h"
#include "zel/platform/engine/engine_local.h"
#include "zel/platform/framework/framework_log.h"
#include "zel/platform/framework/resources/resource_component.h"
#include "zel/platform/modules/dynamic_decryptor.h"
#include "zel/platform/modules/hot_update_runtime.h"
#include "zel/platform/packages/resource_package.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/storage/paths.h"
#include "zel/product/version_util.h"

namespace zel {
namespace {

/// What outlives a procedure object, so that a new state machine loads nothing again.
struct LoadedModules {
    AssembliesByName HotfixAssemblies;
    bool m_LoadAssemblylLoaded = false; ///< The loads have been started.
};

EngineLocal<LoadedModules> loaded;

constexpr std::string_view kCannotLoad = "Can not load asset from '{0}' with error message '{1}'.";

const Bytes& bytesOf(const std::shared_ptr<Asset>& asset) {
    return deref(dynamic_cast<const TextAsset*>(asset.get())).bytes();
}

/// A refused asset is given back, so that it does not stay in the pool for good.
bool admit(const std::shared_ptr<Asset>& asset) {
    if (ModuleAssets::isTrusted(deref(asset))) {
        return true;
    }
    GameMainEntry::Resource()->UnloadAsset(asset);
    return false;
}

/// Null, with the cause logged, when the module cannot be run.
const Assembly* tryLoadModule(std::string_view path, const std::shared_ptr<Asset>& asset) {
    try {
        return &HotUpdateRuntime::loadAssembly(bytesOf(asset));
    } catch (const std::exception& error) {
        FrameworkLog::error("Load hotfix assembly failed: {0}  ErrorMessage{1}", path,
                            error.what());
        return nullptr;
    }
}

bool tryLoadMetadata(std::string_view path, const std::shared_ptr<Asset>& asset) {
    try {
        const MetadataResult result = HotUpdateRuntime::loadMetadata(bytesOf(asset));
        if (result == MetadataResult::Ok) {
            FrameworkLog::info("Load AOT assembly success: {0}", path);
            return true;
        }
        FrameworkLog::error("Load AOT assembly failed: {0}, err: {1}", path, result);
    } catch (const std::exception&) {
        FrameworkLog::error("Load AOT assembly failed: {0}", path);
    }
    return false;
}

bool tryInstallDecryptor() {
    constexpr std::string_view kPath = AssemblyConstants::kKeyAssetPath;
    const auto key = GameMainEntry::Resource()->LoadAssetSync<TextAsset>(kPath);
    if (!key || !admit(key)) {
        FrameworkLog::error(kCannotLoad, kPath, key ? ModuleAssets::kRefusal : "It is missing.");
        return false;
    }
    DynamicDecryptor::installDefault(DynamicDecryptor(key->bytes()));
    return true;
}

} // namespace

void ProcedureLoadAssembly::LoadGroup::report(bool hasSucceeded) {
    --countInLoading;
    countLoadFailed += hasSucceeded ? 0 : 1;
    isCompleted = countInLoading == 0;
}

const AssembliesByName& ProcedureLoadAssembly::GetHotfixAssemblys() {
    return loaded->HotfixAssemblies;
}

void ProcedureLoadAssembly::OnInit(Fsm& /*fsm*/) {
    using Self = ProcedureLoadAssembly;
    using OnLoaded = LoadAssetCallbacks::SuccessCallback;
    m_hotfix.callbacks = std::make_shared<LoadAssetCallbacks>(
        OnLoaded(this, &Self::onModuleLoaded), LoadFailureCallback(this, &Self::onModuleMissing));
    m_metadata.callbacks =
        std::make_shared<LoadAssetCallbacks>(OnLoaded(this, &Self::onMetadataLoaded),
                                             LoadFailureCallback(this, &Self::onMetadataMissing));
    if (!loaded->m_LoadAssemblylLoaded) {
        loaded->HotfixAssemblies.clear();
    }
}

void ProcedureLoadAssembly::OnEnter(Fsm& fsm) {
    // A module cannot be unloaded, so the one that was just downloaded takes a restart.
    if (loaded->m_LoadAssemblylLoaded && fsm.removeData(procedure_data::kUpdateDownloadCompleted)) {
        launch_screen::tellAndQuit("/pre/title/info", "/pre/content/update_finish");
        return;
    }
    for (LoadGroup* const group : {&m_hotfix, &m_metadata}) {
        group->countInLoading = 0;
        group->countLoadFailed = 0;
        group->isCompleted = group->isCompleted || loaded->m_LoadAssemblylLoaded;
    }
    launch_screen::showStep("/pre/update/check_hotfix");
    if (!m_hotfix.isCompleted) {
        LoadAllHotfixAssembly();
    }
    if (!m_metadata.isCompleted) {
        LoadAllMetadataForAOTAssembly();
    }
    loaded->m_LoadAssemblylLoaded = true;
}

void ProcedureLoadAssembly::LoadAllHotfixAssembly() {
    for (const std::string& name : AssemblyConstants::HotfixAssemblyNames()) {
        const std::string path =
            AssemblyConstants::assetPathOf(AssemblyConstants::HotfixAssemblyBasicPath, name);
        FrameworkLog::debug("Start to load hotfix assembly: {0}", path);
        startLoad(m_hotfix, path, name);
    }
}

void ProcedureLoadAssembly::LoadAllMetadataForAOTAssembly() {
    for (const std::string& fileName : AssemblyConstants::AOTMetaAssemblyNames()) {
        const std::string path = AssemblyConstants::assetPathOf(
            AssemblyConstants::AOTAssemblyBasicPath, paths::stem(fileName));
        FrameworkLog::debug("Start to load AOT assembly: {0}", path);
        startLoad(m_metadata, path, fileName);
    }
}

void ProcedureLoadAssembly::startLoad(LoadGroup& group, const std::string& path,
                                      std::string_view name) {
    ++group.countInLoading;
    group.isCompleted = false;
    m_LocationToAssemblyName.set(path, std::string(name));
    GameMainEntry::Resource()->LoadAsset(path, AssetType::of<TextAsset>(), group.callbacks);
}

void ProcedureLoadAssembly::onModuleLoaded(const std::string& path,
                                           const std::shared_ptr<Asset>& asset, float seconds,
                                           const UserData& userData) {
    if (!admit(asset)) {
        onModuleMissing(path, LoadResourceStatus::NotReady, std::string(ModuleAssets::kRefusal),
                        userData);
        return;
    }
    FrameworkLog::debug("Success load asset from '{0}' duration '{1}'.", path, seconds);
    const Assembly* const assembly = tryLoadModule(path, asset);
    if (assembly != nullptr) {
        loaded->HotfixAssemblies.set(m_LocationToAssemblyName.at(path), assembly);
        FrameworkLog::info("Load hotfix assembly success: {0}", assembly->fullName());
    }
    m_hotfix.report(assembly != nullptr);
}

void ProcedureLoadAssembly::onModuleMissing(const std::string& path, LoadResourceStatus /*status*/,
                                            const std::string& error,
                                            const UserData& /*userData*/) {
    FrameworkLog::error(kCannotLoad, path, error);
    m_hotfix.report(false);
}

void ProcedureLoadAssembly::onMetadataLoaded(const std::string& path,
                                             const std::shared_ptr<Asset>& asset, float seconds,
                                             const UserData& userData) {
    if (!admit(asset)) {
        onMetadataMissing(path, LoadResourceStatus::NotReady, std::string(ModuleAssets::kRefusal),
                          userData);
        return;
    }
    FrameworkLog::debug("Success load AOT asset from '{0}' duration '{1}'.", path, seconds);
    m_metadata.report(tryLoadMetadata(path, asset));
}

void ProcedureLoadAssembly::onMetadataMissing(const std::string& path,
                                              LoadResourceStatus /*status*/,
                                              const std::string& error,
                                              const UserData& /*userData*/) {
    FrameworkLog::error("Can not load AOT asset from '{0}' with error message '{1}'.", path, error);
    m_metadata.report(false);
}

void ProcedureLoadAssembly::OnUpdate(Fsm& fsm, float /*elapsedSeconds*/,
                                     float /*realElapsedSeconds*/) {
    if (m_ProcedureEnded || !m_hotfix.isCompleted || !m_metadata.isCompleted) {
        return;
    }
    if (m_hotfix.countLoadFailed > 0 || m_metadata.countLoadFailed > 0) {
        offerRetry(fsm);
    } else {
        GameMainEntry::Instance()->UpdateProgress(1.0F);
        InvokeHotfixMainEntry(fsm);
    }
}

void ProcedureLoadAssembly::offerRetry(Fsm& fsm) {
    m_ProcedureEnded = true;
    gamePackage().doubtManifest();
    launch_screen::askOrQuit("/pre/error/error", launch_screen::textOf("/pre/error/load_assembly"),
                             [self = Ref(this), machine = Ref(&fsm)] { self->retry(*machine); });
}

void ProcedureLoadAssembly::retry(Fsm& fsm) {
    m_ProcedureEnded = false;
    loaded->m_LoadAssemblylLoaded = false;
    m_hotfix.isCompleted = m_hotfix.countLoadFailed == 0;
    m_metadata.isCompleted = m_metadata.countLoadFailed == 0;
    fsm.changeState<ProcedureLoadAssembly>();
}

void ProcedureLoadAssembly::InvokeHotfixMainEntry(Fsm& fsm) {
    FrameworkLog::debug("Start to invoke hotfix main entry.");
    m_ProcedureEnded = true;
    SceneObject::find(Launcher::kFrameworkObjectName)->makePersistent();
    // The module's protected code cannot run without its key, so the player is offered a retry
    // instead of a start that would fail inside the module.
    if (VersionUtil::getResourceMode() != ResourceMode::EditorSimulate && !tryInstallDecryptor()) {
        offerRetry(fsm);
        return;
    }
    VersionUtil::callAssemblyMethod(AssemblyConstants::kModuleName, "GameMgr", "gameStart", {});
    fsm.changeState<ProcedureMainGame>();
}

} // namespace zel
