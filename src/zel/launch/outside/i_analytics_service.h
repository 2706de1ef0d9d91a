#pragma once

#include "zel/base/delegate.h"
#include "zel/base/enum.h"

#include <span>
#include <string>
#include <variant>

namespace zel {

/// Whether the device has what the analytics service needs, and if not, why.
ZEL_ENUM(DependencyStatus, Available, Missing, Outdated, Disabled);

struct AnalyticsParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;

    bool operator==(const AnalyticsParameter&) const = default;
};

/// What `AnalyticsMgr` asks of the host's analytics service.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    /// Answers once, at any later time or within the call. Nothing else is called before that.
    virtual void checkAndFixDependencies(Action<DependencyStatus> onChecked) = 0;

    virtual void setCollectionEnabled(bool isEnabled) = 0;
    virtual void setSessionTimeout(int minutes) = 0;
    virtual void logEvent(std::string_view name,
                          std::span<const AnalyticsParameter> parameters) = 0;
    virtual void setUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void setUserId(std::string_view userId) = 0;
};

} // namespace zel
