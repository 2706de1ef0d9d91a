#pragma once

#include "zel/launch/outside/i_analytics_service.h"
#include "zel/platform/scene/component.h"

namespace zel {

/// Starts the host's analytics service, and then the crash reports. What is sent before the
/// service is ready is dropped, not queued, and nothing retries a failed start.
class AnalyticsMgr final : public Component {
public:
    /// The first one that woke; null before that.
    [[nodiscard]] static Ref<AnalyticsMgr> Instance();

    /// Runs when the component starts. Does nothing once the service is ready.
    void InitializeService();

    void LogEvent(std::string_view eventName) const;
    void LogEvent(std::string_view eventName, std::span<const AnalyticsParameter> parameters) const;
    void SetUserProperty(std::string_view propertyName, std::string_view value) const;
    void SetUserId(std::string_view userId) const;

    void LogLevelUp(int level, std::string_view characterName) const;
    void LogTutorialComplete() const;
    void LogSpendVirtualCurrency(std::string_view itemName, std::string_view currencyName,
                                 double value) const;

private:
    void awake() override;
    void start() override;

    void onDependenciesChecked(DependencyStatus status);

    std::shared_ptr<IAnalyticsService> m_service;
    bool m_isInit = false;
};

} // namespace zel
