#pragma once

#include "zel/base/ref.h"
#include "zel/launch/procedures/custom_procedure_base.h"
#include "zel/platform/routines/fwd.h"

namespace zel {

/// Brings the package's manifest to the version that the version check settled on.
class ProcedureUpdateManifest final : public CustomProcedureBase {
public:
    void OnEnter(Fsm& fsm) override;

private:
    Task<> UpdateManifest(Ref<Fsm> fsm);
    static void OnFailure(Fsm& fsm, std::string_view error);
};

} // namespace zel
