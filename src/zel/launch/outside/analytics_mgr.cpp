#include "zel/launch/outside/analytics_mgr.h"

#include "zel/launch/outside/crash_report_mgr.h"
#include "zel/launch/outside/outside_services.h"
#include "zel/launch/outside/single_instance.h"
#include "zel/platform/engine/engine_local.h"
#include "zel/services/log/log_util.h"

namespace zel {
namespace {

constexpr int kSessionTimeoutMinutes = 30;

EngineLocal<Ref<AnalyticsMgr>> instance;

} // namespace

Ref<AnalyticsMgr> AnalyticsMgr::Instance() {
    return *instance;
}

void AnalyticsMgr::awake() {
    claimSingleInstance(*instance, *this);
}

void AnalyticsMgr::start() {
    // A second one may start before the end of the frame destroys it.
    if (instance->get() == this) {
        InitializeService();
    }
}

void AnalyticsMgr::InitializeService() {
    if (m_isInit) {
        return;
    }
    m_service = OutsideServices::current().analytics;
    if (m_service) {
        m_service->checkAndFixDependencies({this, &AnalyticsMgr::onDependenciesChecked});
    }
}

void AnalyticsMgr::onDependenciesChecked(DependencyStatus status) {
    if (status != DependencyStatus::Available) {
        EngineLog::error(formatText("Analytics cannot start, dependency status: {0}", status));
        return;
    }
    m_service->setCollectionEnabled(true);
    m_service->setSessionTimeout(kSessionTimeoutMinutes);
    m_isInit = true;
    EngineLog::info("Analytics started.");
    LogEvent("app_open");
    if (const Ref<CrashReportMgr> crashReports = CrashReportMgr::Instance()) {
        crashReports->Initialize();
    }
}

void AnalyticsMgr::LogEvent(std::string_view eventName) const {
    if (m_isInit) {
        m_service->logEvent(eventName, {});
        LogUtil::Log("Analytics event: {0}", eventName);
    }
}

void AnalyticsMgr::LogEvent(std::string_view eventName,
                            std::span<const AnalyticsParameter> parameters) const {
    if (m_isInit) {
        m_service->logEvent(eventName, parameters);
        LogUtil::Log("Analytics event: {0}, parameters: {1}", eventName, parameters.size());
    }
}

void AnalyticsMgr::SetUserProperty(std::string_view propertyName, std::string_view value) const {
    if (m_isInit) {
        m_service->setUserProperty(propertyName, value);
        LogUtil::Log("Analytics user property: {0} = {1}", propertyName, value);
    }
}

void AnalyticsMgr::SetUserId(std::string_view userId) const {
    if (m_isInit) {
        m_service->setUserId(userId);
        LogUtil::Log("Analytics user id: {0}", userId);
    }
}

void AnalyticsMgr::LogLevelUp(int level, std::string_view characterName) const {
    LogEvent("level_up", std::to_array<AnalyticsParameter>(
                             {{"level", level}, {"character", std::string(characterName)}}));
}

void AnalyticsMgr::LogTutorialComplete() const {
    LogEvent("tutorial_complete");
}

void AnalyticsMgr::LogSpendVirtualCurrency(std::string_view itemName, std::string_view currencyName,
                                           double value) const {
    LogEvent("spend_virtual_currency", std::to_array<AnalyticsParameter>(
                                           {{"item_name", std::string(itemName)},
                                            {"virtual_currency_name", std::string(currencyName)},
                                            {"value", value}}));
}

} // namespace zel
