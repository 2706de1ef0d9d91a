#pragma once

#include "zel/platform/framework/resources/resource_types.h"

#include <string>

namespace zel {

/// Builds the run mode, and identifies and ends the process.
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

private:
    std::string m_processId;
    bool m_isDevelop = false;
    bool m_printLog = false;
    bool m_uploadErrorLog = true;
};

} // namespace zel
