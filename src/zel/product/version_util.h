#pragma once

#include "zel/platform/framework/resources/resource_types.h"

#include <span>
#include <string>
#include <vector>

namespace zel {

class AnyValue;
class Assembly;
struct VersionTipCfg;

/// Builds the run mode, identifies and ends the process, and enters the logic module.
class VersionUtil {
public:
    [[nodiscard]] static VersionUtil& Instance();

    [[nodiscard]] static bool& IsDevelop();

    /// Off by default. `LogUtil` reads it once, at its first use.
    [[nodiscard]] static bool& PrintLog();
    [[nodiscard]] static bool& UploadErrorLog();

    /// Fills `Version::RunModeData`: inside the editor and in batch mode from the developer's
    /// file, whose errors it passes on, and elsewhere with the production servers.
    static void setRunMode();

    /// The framework's mode for the run mode, which is built first if there is none.
    [[nodiscard]] static ResourceMode getResourceMode();

    /// A random GUID, the same throughout one run.
    [[nodiscard]] static const std::string& getProcessId();

    static void versionExitApp();

    // These three stand on the launch, and are defined in `launch/modules/version_util_launch.cpp`.

    /// Shows the start screen's tip dialog.
    static void showTip(const VersionTipCfg& tip);

    /// Calls a public static method of a loaded module, whose exceptions it passes on. Where the
    /// module, the type or the method is missing, it shows a tip whose only button quits.
    static void callAssemblyMethod(std::string_view assemblyName, std::string_view typeName,
                                   std::string_view methodName,
                                   std::span<const AnyValue> arguments);

    /// The loaded assemblies whose short name begins with that of the logic module.
    [[nodiscard]] static std::vector<const Assembly*> GetLocalHotfixAssemblies();

private:
    std::string m_processId;
    bool m_isDevelop = false;
    bool m_printLog = false;
    bool m_uploadErrorLog = true;
};

} // namespace zel
