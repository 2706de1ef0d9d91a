#include "zel/platform/modules/hot_update_runtime.h"

#include "zel/base/json.h"
#include "zel/platform/engine/engine_local.h"
#include "zel/platform/modules/module_entry.h"
#include "zel/platform/modules/shared_object.h"

#include <algorithm>

namespace zel {
namespace {

constexpr auto kPrecompiledAssemblies = std::to_array<std::string_view>({"Zel.Core",
                                                                         "Runtime.Base",
                                                                         "Runtime.Collections",
                                                                         "Runtime.Files",
                                                                         "Runtime.Numerics",
                                                                         "Runtime.Regex",
                                                                         "Runtime.System",
                                                                         "Runtime.Text",
                                                                         "Engine.Android",
                                                                         "Engine.Core",
                                                                         "Engine.Input",
                                                                         "Engine.Json",
                                                                         "Engine.Particles",
                                                                         "Engine.Text",
                                                                         "Engine.UI",
                                                                         "Framework",
                                                                         "Json",
                                                                         "Protocol",
                                                                         "Social",
                                                                         "Tables",
                                                                         "Tasks",
                                                                         "Tweens"});

struct LoadedModule {
    SharedObject code;
    std::unique_ptr<Assembly> assembly;
};

// The last to go, since the module's own state may point at its assembly.
EngineLocal<std::vector<LoadedModule>> loadedModules(ShutdownStage::Pools);

std::unique_ptr<Assembly> registerModule(const SharedObject& code) {
    auto* const entry = code.findFunction<decltype(zelRegisterModule)>("zelRegisterModule");
    if (entry == nullptr) {
        throw BadModuleError("The module does not export zelRegisterModule.");
    }
    auto assembly = std::make_unique<Assembly>();
    entry(*assembly, TypeRegistry::current());
    if (assembly->name().empty()) {
        throw BadModuleError("The module did not identify itself.");
    }
    return assembly;
}

} // namespace

const Assembly& HotUpdateRuntime::loadAssembly(ByteView image) {
    const SharedObject code = SharedObject::load(image);
    const auto known = std::ranges::find(*loadedModules, code, &LoadedModule::code);
    if (known != loadedModules->end()) {
        return *known->assembly;
    }
    loadedModules->push_back({code, registerModule(code)});
    return *loadedModules->back().assembly;
}

std::vector<const Assembly*> HotUpdateRuntime::loadedAssemblies() {
    std::vector<const Assembly*> assemblies;
    for (const LoadedModule& loaded : *loadedModules) {
        assemblies.push_back(loaded.assembly.get());
    }
    return assemblies;
}

MetadataResult HotUpdateRuntime::loadMetadata(ByteView descriptor) {
    try {
        const Json members = Json::parse(asText(descriptor));
        const std::string& name = members.at("name").asString();
        const int interfaceVersion = members.at("interfaceVersion").asInt();
        if (std::ranges::count(kPrecompiledAssemblies, name) == 0) {
            return MetadataResult::UnknownAssembly;
        }
        return interfaceVersion == kModuleInterfaceVersion ? MetadataResult::Ok
                                                           : MetadataResult::InterfaceMismatch;
    } catch (const FormatError&) {
        return MetadataResult::BadDescriptor;
    }
}

std::span<const std::string_view> HotUpdateRuntime::precompiledAssemblies() {
    return kPrecompiledAssemblies;
}

std::string HotUpdateRuntime::describe(std::string_view assemblyName) {
    return Json(Json::Object{{"name", assemblyName}, {"interfaceVersion", kModuleInterfaceVersion}})
        .dump();
}

} // namespace zel
