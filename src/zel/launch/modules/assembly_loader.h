#pragma once

#include "zel/base/bytes.h"
#include "zel/launch/modules/assembly_constants.h"
#include "zel/platform/modules/assembly.h"

namespace zel {

class SignatureLoaderV2;

/// The earlier way of loading modules and metadata, which the logic module may still call. It has
/// lists of its own, apart from the launch's. Failures are logged, and give false or none.
class AssemblyLoader {
public:
    AssemblyLoader() = delete;

    static constexpr auto HOTFIX_ASSEMBLY_BASIC_PATH = AssemblyConstants::HotfixAssemblyBasicPath;
    static constexpr auto AOT_ASSEMBLY_BASIC_PATH = AssemblyConstants::AOTAssemblyBasicPath;
    static constexpr auto ASSEMBLY_SUFFIX = AssemblyConstants::AssemblySuffix;

    [[nodiscard]] static std::string HOTFIX_ASSEMBLY_TARGET_PATH() {
        return AssemblyConstants::HotfixAssemblyTargetPath();
    }

    [[nodiscard]] static std::string AOT_ASSEMBLY_TARGET_PATH() {
        return AssemblyConstants::AOTAssemblyTargetPath();
    }

    // Both sets hold short names.
    [[nodiscard]] static const OrderedSet<std::string>& HotfixAssemblyNames() {
        return AssemblyConstants::HotfixAssemblyNames();
    }

    [[nodiscard]] static const OrderedSet<std::string>& AOTMetaAssemblyNames();

    /// Whether one of `AOTMetaAssemblyNames` occurs anywhere in the name.
    [[nodiscard]] static bool ContainsAnyAssemblyNames(std::string_view assemblyName);

    /// From an authenticated bundle, or in the local-files mode from below the working folder.
    [[nodiscard]] static std::optional<Bytes>
    GetAssemblyBytes(std::string_view assemblyName, std::string_view basicPath, bool isAot);

    static bool LoadHotfixAssembly(std::string_view assemblyName);

    /// Runs the bytes as they are: the caller answers for them.
    static bool LoadHotfixAssembly(std::string_view assemblyName, std::optional<ByteView> bytes);
    static bool LoadAllHotfixAssembly();

    static bool LoadMetadataForAOTAssembly(std::string_view assemblyName);

    /// Stops at the first failure, and starts over at the next call. Does nothing after a success.
    static bool LoadAllMetadataForAOTAssembly();
    [[nodiscard]] static bool isMetaDllLoaded();

    [[nodiscard]] static const AssembliesByName& GetHotfixAssemblys();

    /// The verifier of the product's module key, made at the first call.
    [[nodiscard]] static const SignatureLoaderV2& signatureLoader();
};

} // namespace zel
