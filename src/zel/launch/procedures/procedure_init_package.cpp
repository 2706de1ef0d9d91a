#include "zel/launch/procedures/procedure_init_package.h"

#include "zel/launch/entry/game_main_entry.h"
#include "zel/launch/procedures/launch_screen.h"
#include "zel/launch/procedures/procedure_check_version.h"
#include "zel/platform/framework/framework_log.h"
#include "zel/platform/framework/resources/resource_component.h"
#include "zel/product/resource_constant.h"

namespace zel {
namespace {

/// None for a mode that the launch cannot go on in.
std::optional<std::string_view> announcementOf(ResourceMode mode) {
    switch (mode) {
    case ResourceMode::EditorSimulate:
        return "Editor resource mode detected.";
    case ResourceMode::Package:
        return "Package resource mode detected.";
    case ResourceMode::Updatable:
        return "Updatable resource mode detected.";
    case ResourceMode::Web:
        return "Updatable WebGL mode detected.";
    default:
        return std::nullopt;
    }
}

} // namespace

void ProcedureInitPackage::OnEnter(Fsm& fsm) {
    launch_screen::showStep("/pre/update/init_resource");
    detach(InitPackage(fsm));
}

Task<> ProcedureInitPackage::InitPackage(Ref<Fsm> fsm) {
    const Ref<ResourceComponent> resources = GameMainEntry::Resource();
    const std::optional<InitializationResult> answer =
        co_await resources->InitializePackage(std::string(ResourceConstant::PackageName));
    const InitializationResult result = answer.value_or(InitializationResult{.error = "refused"});
    if (!result.succeeded) {
        FrameworkLog::error("Init package failure, error message: {0}.", result.error);
        launch_screen::offerRetry<ProcedureInitPackage>(
            fsm, launch_screen::textOf("/pre/error/init_package"));
        co_return;
    }
    GameMainEntry::Instance()->UpdateProgress(1.0F);
    if (const auto announcement = announcementOf(resources->ResourceMode())) {
        FrameworkLog::info(*announcement);
        fsm->changeState<ProcedureCheckVersion>();
    } else {
        FrameworkLog::fatal("Unknown resource mode.");
    }
}

} // namespace zel
