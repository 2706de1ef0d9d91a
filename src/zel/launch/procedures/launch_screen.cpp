#include "zel/launch/procedures/launch_screen.h"

#include "zel/launch/entry/game_main_entry.h"
#include "zel/launch/entry/popup_dialog_params.h"
#include "zel/launch/screen/version_language_mgr.h"
#include "zel/platform/packages/async_operation.h"
#include "zel/product/version_util.h"

namespace zel::launch_screen {
namespace {

void quit(const std::any& /*userData*/) {
    VersionUtil::versionExitApp();
}

void open(PopupDialogParams popup) {
    GameMainEntry::Instance()->OpenPopupDialog(
        std::make_shared<PopupDialogParams>(std::move(popup)));
}

} // namespace

std::string textOf(std::string_view key) {
    return VersionLanguageMgr::Instance().getText(key);
}

void showStep(std::string_view key) {
    GameMainEntry::Instance()->ResetProgressTip(textOf(key));
}

Task<> showProgressOf(std::shared_ptr<const AsyncOperation> operation) {
    while (!operation->isDone()) {
        co_await nextFrame();
        GameMainEntry::Instance()->UpdateProgress(operation->progress());
    }
}

void askOrQuit(std::string_view titleKey, std::string message, Action<> onConfirm) {
    open({.Mode = PopupDialogMode::OkCancel,
          .Title = textOf(titleKey),
          .Message = std::move(message),
          .OnClickConfirm = [confirm = std::move(onConfirm)](const std::any&) { confirm(); },
          .OnClickCancel = &quit});
}

void tellAndQuit(std::string_view titleKey, std::string_view messageKey) {
    open({.Mode = PopupDialogMode::Ok,
          .Title = textOf(titleKey),
          .Message = textOf(messageKey),
          .OnClickConfirm = &quit});
}

} // namespace zel::launch_screen
