#pragma once

#include "zel/base/delegate.h"
#include "zel/base/ref.h"
#include "zel/platform/framework/procedures/fsm.h"
#include "zel/platform/routines/fwd.h"

namespace zel {

class AsyncOperation;

/// What the procedures show the player. A key names a pre-launch text.
namespace launch_screen {

[[nodiscard]] std::string textOf(std::string_view key);

/// Names the step that begins, and empties the bar.
void showStep(std::string_view key);

/// Keeps the bar at the operation's progress until that is done.
[[nodiscard]] Task<> showProgressOf(std::shared_ptr<const AsyncOperation> operation);

/// A popup with two buttons, whose cancel quits.
void askOrQuit(std::string_view titleKey, std::string message, Action<> onConfirm);

/// A popup with one button, which quits.
void tellAndQuit(std::string_view titleKey, std::string_view messageKey);

/// How a failed step ends: confirm enters its procedure again.
template <class Procedure>
void offerRetry(Ref<Fsm> fsm, std::string message) {
    askOrQuit("/pre/title/warning", std::move(message), [fsm] { fsm->changeState<Procedure>(); });
}

} // namespace launch_screen
} // namespace zel
