#include "zel/launch/modules/assembly_constants.h"

#include "zel/base/format.h"
#include "zel/platform/engine/host.h"
#include "zel/platform/storage/paths.h"

namespace zel {

std::string AssemblyConstants::HotfixAssemblyTargetPath() {
    return paths::join(Host::current().dataPath, HotfixAssemblyBasicPath);
}

std::string AssemblyConstants::AOTAssemblyTargetPath() {
    return paths::join(Host::current().dataPath, AOTAssemblyBasicPath);
}

const OrderedSet<std::string>& AssemblyConstants::HotfixAssemblyNames() {
    static const OrderedSet<std::string> names{std::string(kModuleName)};
    return names;
}

const OrderedSet<std::string>& AssemblyConstants::AOTMetaAssemblyNames() {
    static const OrderedSet<std::string> names{
        "Zel.Core.dll",       "Runtime.Base.dll", "Tweens.dll",         "Social.dll",
        "Protocol.dll",       "Json.dll",         "Tables.dll",         "Runtime.Collections.dll",
        "Runtime.System.dll", "Tasks.dll",        "Engine.Android.dll", "Engine.Core.dll",
        "Engine.Json.dll",    "Engine.UI.dll",    "Framework.dll"};
    return names;
}

bool AssemblyConstants::ContainsAnyAssemblyNames(std::string_view name) {
    return AOTMetaAssemblyNames().contains(name);
}

std::string AssemblyConstants::assetPathOf(std::string_view basicPath,
                                           std::string_view assemblyName) {
    return formatText("Assets/{0}/{1}.dll{2}", basicPath, assemblyName, AssemblySuffix);
}

} // namespace zel
