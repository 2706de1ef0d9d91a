#pragma once

#include "zel/base/ref.h"
#include "zel/launch/procedures/custom_procedure_base.h"
#include "zel/platform/routines/fwd.h"

namespace zel {

/// Starts the asset package in the run mode's resource mode.
class ProcedureInitPackage final : public CustomProcedureBase {
public:
    void OnEnter(Fsm& fsm) override;

private:
    Task<> InitPackage(Ref<Fsm> fsm);
};

} // namespace zel
