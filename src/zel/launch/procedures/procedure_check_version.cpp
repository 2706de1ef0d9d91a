#include "zel/launch/procedures/procedure_check_version.h"

#include "zel/launch/entry/game_main_entry.h"
#include "zel/launch/procedures/game_package.h"
#include "zel/launch/procedures/launch_screen.h"
#include "zel/launch/procedures/procedure_update_manifest.h"
#include "zel/launch/version/game_version_verify_util.h"
#include "zel/platform/engine/host.h"
#include "zel/platform/framework/framework_log.h"
#include "zel/platform/packages/resource_package.h"
#include "zel/platform/routines/tasks.h"
#include "zel/product/resource_constant.h"
#include "zel/product/version_util.h"

namespace zel {
namespace {

using launch_screen::textOf;

constexpr int kPackageVersionTimeoutSeconds = 20;

} // namespace

void ProcedureCheckVersion::OnEnter(Fsm& fsm) {
    FrameworkLog::debug("Start check version...");
    launch_screen::showStep("/pre/update/check_version");
    if (Host::current().reachability == NetworkReachability::NotReachable) {
        constexpr std::string_view kReason = "Network is not reachable.";
        OnFailure(fsm, kReason, textOf("/pre/error/network"));
        FrameworkLog::warning(kReason);
        return;
    }
    detach(CheckGameVersion(fsm));
}

Task<> ProcedureCheckVersion::CheckGameVersion(Ref<Fsm> fsm) {
    if (VersionUtil::getResourceMode() != ResourceMode::Updatable) {
        detach(CheckPackageVersion(fsm));
        co_return;
    }
    const auto answer = co_await GameVersionVerifyUtil::RequestReleaseVersionAsync();
    if (!answer) {
        OnFailure(*fsm, "Failed to connect to the server.", textOf("/pre/error/link_fail"));
    } else if (answer->code != 0) {
        OnFailure(*fsm, formatText("Error code: {0}", answer->code));
    } else {
        weighServerVersion(*fsm,
                           formatText("{0}.{1}.{2}.{3}", answer->majorVersion, answer->minorVersion,
                                      answer->patchVersion, answer->resVersion));
    }
}

Task<> ProcedureCheckVersion::CheckPackageVersion(Ref<Fsm> fsm) {
    const std::shared_ptr<VersionRequest> request =
        gamePackage().requestVersionAsync(kPackageVersionTimeoutSeconds);
    co_await launch_screen::showProgressOf(request);
    if (request->succeeded()) {
        FrameworkLog::debug("Check version succeed, version:{0}", request->packageVersion());
        settleOn(*fsm, request->packageVersion());
    } else {
        OnFailure(*fsm, request->error());
    }
}

void ProcedureCheckVersion::weighServerVersion(Fsm& fsm, const std::string& serverVersion) {
    const std::string localVersion = GameVersionVerifyUtil::GetClientVersion();
    std::string chosen;
    const VersionDecision decision =
        GameVersionVerifyUtil::DecideVersionPolicy(localVersion, serverVersion, chosen);
    FrameworkLog::debug("[CheckVersion] local:{0}, server:{1}, decision:{2}, chosen:{3}",
                        localVersion, serverVersion, decision, chosen);
    if (decision == VersionDecision::ForceBigUpdate) {
        ForceBigVersionUpdate();
    } else {
        settleOn(fsm, chosen);
    }
}

void ProcedureCheckVersion::settleOn(Fsm& fsm, const std::string& version) {
    GameMainEntry::Instance()->SaveAndUpdateVersionShow(version);
    fsm.setData(procedure_data::kPackageVersion, version);
    fsm.changeState<ProcedureUpdateManifest>();
}

void ProcedureCheckVersion::ForceBigVersionUpdate() {
    const auto leaveForStore = [] {
        Host::current().openUrl(ResourceConstant::GetAppStoreUpdateUrl());
        VersionUtil::versionExitApp();
    };
    launch_screen::askOrQuit("/pre/update/new_version/title",
                             textOf("/pre/update/new_version/content"), leaveForStore);
}

void ProcedureCheckVersion::OnFailure(Fsm& fsm, std::string_view reason, std::string message) {
    if (message.empty()) {
        message = textOf("/pre/error/check_version");
    }
    FrameworkLog::error("Check version failed, {0}", reason);
    launch_screen::offerRetry<ProcedureCheckVersion>(fsm, std::move(message));
}

} // namespace zel
