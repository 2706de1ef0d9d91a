#include "zel/launch/procedures/passing_procedures.h"

#include "zel/launch/procedures/procedure_init_package.h"
#include "zel/launch/procedures/procedure_load_assembly.h"
#include "zel/platform/framework/framework_log.h"
#include "zel/platform/framework/procedures/fsm.h"

namespace zel {

void ProcedureLaunch::OnUpdate(Fsm& fsm, float /*elapsedSeconds*/, float /*realElapsedSeconds*/) {
    fsm.changeState<ProcedureSplash>();
}

void ProcedureSplash::OnUpdate(Fsm& fsm, float /*elapsedSeconds*/, float /*realElapsedSeconds*/) {
    fsm.changeState<ProcedureInitPackage>();
}

void ProcedureVerifyResources::OnEnter(Fsm& fsm) {
    fsm.changeState<ProcedureLoadAssembly>();
}

void ProcedureInitResources::OnEnter(Fsm& /*fsm*/) {
    m_InitResourcesComplete = true;
    FrameworkLog::info("Init resources complete.");
}

void ProcedureInitResources::OnUpdate(Fsm& fsm, float /*elapsedSeconds*/,
                                      float /*realElapsedSeconds*/) {
    if (m_InitResourcesComplete) {
        fsm.changeState<ProcedureLoadAssembly>();
    }
}

} // namespace zel
