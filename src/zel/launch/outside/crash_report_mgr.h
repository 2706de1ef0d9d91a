#pragma once

#include "zel/platform/scene/component.h"

#include <exception>
#include <memory>
#include <string_view>

namespace zel {

/// What `CrashReportMgr` asks of the host's crash-reporting service.
class ICrashReportService {
public:
    virtual ~ICrashReportService() = default;

    /// Adds a line to the log that goes out with the next crash. May throw.
    virtual void log(std::string_view message) = 0;
};

/// Writes to the crash log, once `AnalyticsMgr` has started its own service and initialised this.
class CrashReportMgr final : public Component {
public:
    /// The first one that woke; null before that.
    [[nodiscard]] static Ref<CrashReportMgr> Instance();

    void Initialize();

    /// An error of the service is swallowed.
    void Log(std::string_view message) const;

    /// Writes only the context, and only if there is an exception. An error of the service is
    /// logged.
    void RecordNonFatal(const std::exception* exception, std::string_view context) const;

private:
    void awake() override;

    std::shared_ptr<ICrashReportService> m_service;
    bool m_isInit = false;
};

} // namespace zel
