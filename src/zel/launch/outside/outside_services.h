#pragma once

#include <memory>

namespace zel {

class IAnalyticsService;
class IAttributionService;
class ICrashReportService;
class ILogViewer;

/// The services that a host may supply, before it starts the launcher. The wrapper of one that is
/// left out stays idle. A service makes its callbacks on the engine's thread, while the engine
/// runs.
struct OutsideServices {
    /// The running engine's.
    [[nodiscard]] static OutsideServices& current();

    std::shared_ptr<IAnalyticsService> analytics;
    std::shared_ptr<IAttributionService> attribution;
    std::shared_ptr<ICrashReportService> crashReport;
    std::shared_ptr<ILogViewer> logViewer;
};

} // namespace zel
