#pragma once

#include "zel/platform/framework/framework_log.h"
#include "zel/platform/packages/package_services.h"

namespace zel {

/// Passes the asset-package manager's log on to the framework's.
class ResourceLogger final : public IPackageLogger {
public:
    void Log(std::string_view message) override { FrameworkLog::info(message); }

    /// Dropped: a warning is about something that is tried again, and a final failure is reported.
    void Warning(std::string_view) override {}
    void Error(std::string_view message) override { FrameworkLog::error(message); }
    void Exception(const std::exception& exception) override {
        FrameworkLog::fatal(exception.what());
    }
};

} // namespace zel
