#pragma once

#include "zel/base/bytes.h"
#include "zel/base/enum.h"

#include <string>

namespace zel {

class Assembly;

ZEL_ENUM(MetadataResult, Ok, BadDescriptor, UnknownAssembly, InterfaceMismatch);

/// Runs downloaded modules beside the precompiled library; see docs/formats/modules.md.
///
/// It trusts what it is given: the caller makes sure of where the bytes came from.
class HotUpdateRuntime {
public:
    HotUpdateRuntime() = delete;

    /// Loads a module and lets it register itself, once for each engine: equal bytes give the same
    /// assembly again. Throws `BadModuleError`, or what the module's entry function throws.
    static const Assembly& loadAssembly(ByteView image);

    /// In order of loading.
    [[nodiscard]] static std::vector<const Assembly*> loadedAssemblies();

    /// Checks what a module expects of one precompiled assembly against the running library. The
    /// descriptor may say more than the library knows of, and may be handed over repeatedly.
    [[nodiscard]] static MetadataResult loadMetadata(ByteView descriptor);

    /// The short names by which descriptors know the parts of this library.
    [[nodiscard]] static std::span<const std::string_view> precompiledAssemblies();

    /// The descriptor to ship with a module that was built against this library.
    [[nodiscard]] static std::string describe(std::string_view assemblyName);
};

} // namespace zel
