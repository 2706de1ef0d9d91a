#pragma once

#include "zel/base/ref.h"
#include "zel/product/run_mode.h"

#include <optional>

namespace zel {

class LogViewer;

/// The start-up state.
class Version {
public:
    /// The product tag of a device's run mode.
    [[nodiscard]] static std::string& ProductTag();
    [[nodiscard]] static std::string& Entrance();

    /// None until `VersionUtil::setRunMode` has run.
    [[nodiscard]] static std::optional<RunMode>& RunModeData();

    [[nodiscard]] static bool& isShowLogViewer();

    /// The process identifier that was stored when the logic module was entered.
    [[nodiscard]] static std::string& loadedAssemblyProcessId();

    /// Set by the start screen.
    [[nodiscard]] static Ref<LogViewer>& logViewer();
    [[nodiscard]] static std::vector<std::string>& assetList();
};

} // namespace zel
