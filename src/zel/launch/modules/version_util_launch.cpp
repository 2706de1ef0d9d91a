#include "zel/launch/modules/assembly_constants.h"
#include "zel/launch/procedures/procedure_load_assembly.h"
#include "zel/launch/screen/start_scene.h"
#include "zel/launch/screen/version_tip_dlg.h"
#include "zel/platform/engine/engine_log.h"
#include "zel/platform/modules/hot_update_runtime.h"
#include "zel/product/version.h"
#include "zel/product/version_util.h"

namespace zel {
namespace {

const Assembly* findAmongAllLoaded(std::string_view name) {
    const Assembly* found = nullptr;
    std::string listing = "hotfixAssemblys:";
    for (const Assembly* const assembly : HotUpdateRuntime::loadedAssemblies()) {
        appendFormatted(listing, "{0}; ", assembly->name());
        if (found == nullptr && assembly->name() == name) {
            found = assembly;
        }
    }
    EngineLog::info(listing);
    return found;
}

const Assembly* findAssembly(std::string_view name) {
    if (deref(Version::RunModeData()).ResourceMode == ResourceType::LocalFiles) {
        return findAmongAllLoaded(name);
    }
    Version::loadedAssemblyProcessId() = VersionUtil::getProcessId();
    return ProcedureLoadAssembly::GetHotfixAssemblys().valueOr(name);
}

void reportMissingEntry(std::string_view message) {
    EngineLog::error(message);
    VersionUtil::showTip({.levelType = TipLevelType::Sys,
                          .btnType = TipBtnType::One,
                          .content = std::string(message),
                          .sureCallBack = &VersionUtil::versionExitApp});
}

} // namespace

void VersionUtil::showTip(const VersionTipCfg& tip) {
    EngineLog::info("showTip:" + tip.content);
    StartScene::Instance()->tipDlg()->showTip(tip);
}

void VersionUtil::callAssemblyMethod(std::string_view assemblyName, std::string_view typeName,
                                     std::string_view methodName,
                                     std::span<const AnyValue> arguments) {
    const Assembly* const assembly = findAssembly(assemblyName);
    const AssemblyType* const type = assembly != nullptr ? assembly->findType(typeName) : nullptr;
    if (type == nullptr) {
        reportMissingEntry("HotfixEntry type not found.");
    } else if (const AssemblyType::Method method = type->findMethod(methodName)) {
        method(arguments);
    } else {
        reportMissingEntry("gameStart method not found.");
    }
}

std::vector<const Assembly*> VersionUtil::GetLocalHotfixAssemblies() {
    std::vector<const Assembly*> assemblies = HotUpdateRuntime::loadedAssemblies();
    std::erase_if(assemblies, [](const Assembly* assembly) {
        return !assembly->name().starts_with(AssemblyConstants::kModuleName);
    });
    return assemblies;
}

} // namespace zel
