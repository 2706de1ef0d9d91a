/*
 * Runs one manifest update per entry of this state. OnEnter shows the step and detaches a
 * coroutine, which awaits the package's operation while the launch screen shows its progress.
 * Success moves the machine on to ProcedureUpdateResources; an exception and an operation that
 * ends without success both go to OnFailure, which logs the error and offers a retry of this
 * state.
 */
#include "zel/launch/procedures/procedure_update_manifest.h"

#include "zel/launch/procedures/game_package.h"
#include "zel/launch/procedures/launch_screen.h"
#include "zel/launch/procedures/procedure_update_resources.h"
#include "zel/platform/framework/framework_log.h"
#include "zel/platform/packages/resource_package.h"
#include "zel/platform/routines/tasks.h"

namespace zel {
namespace {

constexpr int kTimeoutSeconds = 20;

} // namespace

void ProcedureUpdateManifest::OnEnter(Fsm& fsm) {
    FrameworkLog::debug("Update manifest...");
    launch_screen::showStep("/pre/update/update_manifest");
    detach(UpdateManifest(fsm));
}

Task<> ProcedureUpdateManifest::UpdateManifest(Ref<Fsm> fsm) {
    std::shared_ptr<AsyncOperation> update;
    try {
        std::string version = fsm->getString(procedure_data::kPackageVersion).value_or("");
        update = gamePackage().updateManifestAsync(std::move(version), kTimeoutSeconds);
        co_await launch_screen::showProgressOf(update);
    } catch (const std::exception& error) {
        // `update` may still be null after an exception, so the coroutine has to end here, before
        // the outcome check below dereferences it.
        OnFailure(*fsm, error.what());
        co_return;
    }
    if (update->succeeded()) {
        FrameworkLog::debug("Update manifest succeed");
        fsm->changeState<ProcedureUpdateResources>();
    } else {
        OnFailure(*fsm, update->error());
    }
}

void ProcedureUpdateManifest::OnFailure(Fsm& fsm, std::string_view error) {
    FrameworkLog::error("Update manifest failed, {0}", error);
    launch_screen::offerRetry<ProcedureUpdateManifest>(
        fsm, launch_screen::textOf("/pre/error/update_manifest"));
}

} // namespace zel
