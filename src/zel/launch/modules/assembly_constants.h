#pragma once

#include "zel/base/ordered_set.h"

#include <string>

namespace zel {

/// What the launch loads before it enters the logic module, and where the package keeps it.
class AssemblyConstants {
public:
    AssemblyConstants() = delete;

    static constexpr std::string_view HotfixAssemblyBasicPath = "Script/Assemblies/Hotfix";
    static constexpr std::string_view AOTAssemblyBasicPath = "Script/Assemblies/AOT";
    static constexpr std::string_view AssemblySuffix = ".bytes";

    static constexpr std::string_view kModuleName = "HotModules";
    static constexpr std::string_view kKeyAssetPath =
        "Assets/Script/Config/ZelDynamicSecretKey.bytes";

    // The two folders below the application's data folder.
    [[nodiscard]] static std::string HotfixAssemblyTargetPath();
    [[nodiscard]] static std::string AOTAssemblyTargetPath();

    /// Short names.
    [[nodiscard]] static const OrderedSet<std::string>& HotfixAssemblyNames();

    /// File names, which end in ".dll".
    [[nodiscard]] static const OrderedSet<std::string>& AOTMetaAssemblyNames();

    /// Whether it is exactly one of `AOTMetaAssemblyNames`.
    [[nodiscard]] static bool ContainsAnyAssemblyNames(std::string_view name);

    /// "Assets/Script/Assemblies/Hotfix/HotModules.dll.bytes", from a folder and a short name.
    [[nodiscard]] static std::string assetPathOf(std::string_view basicPath,
                                                 std::string_view assemblyName);
};

} // namespace zel
