#include "zel/launch/entry/game_main_entry.h"
#include "zel/launch/outside/analytics_mgr.h"
#include "zel/launch/outside/attribution_expand.h"
#include "zel/launch/outside/attribution_settings.h"
#include "zel/launch/outside/crash_report_mgr.h"
#include "zel/launch/outside/log_viewer.h"
#include "zel/launch/procedures/passing_procedures.h"
#include "zel/launch/procedures/procedure_check_version.h"
#include "zel/launch/procedures/procedure_init_package.h"
#include "zel/launch/procedures/procedure_load_assembly.h"
#include "zel/launch/procedures/procedure_update_manifest.h"
#include "zel/launch/procedures/procedure_update_resources.h"
#include "zel/launch/screen/start_scene.h"
#include "zel/launch/screen/version_layer.h"
#include "zel/launch/screen/version_tip_dlg.h"
#include "zel/platform/assets/type_registry.h"

namespace zel {

void registerLaunchTypes(TypeRegistry& types) {
    types.addComponent<GameMainEntry>();
    types.addComponent<StartScene>();
    types.addComponent<VersionLayer>();
    types.addComponent<VersionTipDlg>();
    types.addComponent<AnalyticsMgr>();
    types.addComponent<AttributionExpand>();
    types.addComponent<AttributionSettings>();
    types.addComponent<CrashReportMgr>();
    types.addComponent<LogViewer>();

    types.addProcedure<ProcedureLaunch>();
    types.addProcedure<ProcedureSplash>();
    types.addProcedure<ProcedureInitPackage>();
    types.addProcedure<ProcedureCheckVersion>();
    types.addProcedure<ProcedureUpdateManifest>();
    types.addProcedure<ProcedureUpdateResources>();
    types.addProcedure<ProcedureVerifyResources>();
    types.addProcedure<ProcedureLoadAssembly>();
    types.addProcedure<ProcedureMainGame>();
    types.addProcedure<ProcedureInitResources>();
}

} // namespace zel
