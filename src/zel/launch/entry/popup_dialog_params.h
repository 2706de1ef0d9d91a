#pragma once

#include "zel/base/delegate.h"
#include "zel/base/enum.h"

#include <any>
#include <string>

namespace zel {

/// Only `OkCancel` shows a second button.
ZEL_ENUM(PopupDialogMode, Ok = 1, OkCancel = 2, OkCancelOther = 3);

/// A question for `GameMainEntry::OpenPopupDialog`, which reads the mode, the title, the message
/// and the confirm and cancel actions. The rest is only carried. Texts are already translated.
struct PopupDialogParams {
    /// Its argument is always empty.
    using ButtonAction = Action<const std::any&>;

    PopupDialogMode Mode{};
    std::string Title;
    std::string Message;
    bool PauseGame = false;
    std::string ConfirmText;
    ButtonAction OnClickConfirm;
    std::string CancelText;
    ButtonAction OnClickCancel;
    std::string OtherText;
    ButtonAction OnClickOther;
    std::string UserData;
};

} // namespace zel
