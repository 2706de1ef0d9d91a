#include "zel/launch/outside/crash_report_mgr.h"

#include "zel/base/format.h"
#include "zel/launch/outside/outside_services.h"
#include "zel/launch/outside/single_instance.h"
#include "zel/platform/engine/engine_local.h"
#include "zel/platform/engine/engine_log.h"

namespace zel {
namespace {

EngineLocal<Ref<CrashReportMgr>> instance;

} // namespace

Ref<CrashReportMgr> CrashReportMgr::Instance() {
    return *instance;
}

void CrashReportMgr::awake() {
    claimSingleInstance(*instance, *this);
}

void CrashReportMgr::Initialize() {
    if (const auto service = OutsideServices::current().crashReport) {
        m_service = service;
        m_service->log("Crash reporting is starting.");
        m_isInit = true;
        EngineLog::info("Crash reporting started.");
    }
}

void CrashReportMgr::Log(std::string_view message) const {
    if (!m_isInit) {
        return;
    }
    try {
        m_service->log(message);
    } catch (const std::exception&) {
        return; // A host may feed the engine log into this one, so a failure is not logged.
    }
}

void CrashReportMgr::RecordNonFatal(const std::exception* exception,
                                    std::string_view context) const {
    if (exception == nullptr || !m_isInit || context.empty()) {
        return;
    }
    try {
        m_service->log(context);
    } catch (const std::exception& error) {
        EngineLog::error(formatText("Cannot write to the crash log: {0}", error.what()));
    }
}

} // namespace zel
