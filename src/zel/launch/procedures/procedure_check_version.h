#pragma once

#include "zel/base/ref.h"
#include "zel/launch/procedures/custom_procedure_base.h"
#include "zel/platform/routines/fwd.h"

#include <string>

namespace zel {

/// Settles the version of the asset package: with the version server in the updatable mode, and
/// with the package itself in the others. The version is stored before anything is downloaded.
class ProcedureCheckVersion final : public CustomProcedureBase {
public:
    void OnEnter(Fsm& fsm) override;

private:
    Task<> CheckGameVersion(Ref<Fsm> fsm);
    Task<> CheckPackageVersion(Ref<Fsm> fsm);

    static void weighServerVersion(Fsm& fsm, const std::string& serverVersion);
    static void settleOn(Fsm& fsm, const std::string& version);
    static void ForceBigVersionUpdate();

    /// The reason is for the log and the message for the player, who gets a general one for "".
    static void OnFailure(Fsm& fsm, std::string_view reason, std::string message = {});
};

} // namespace zel
