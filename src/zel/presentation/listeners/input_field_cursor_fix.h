#pragma once

#include "zel/platform/scene/component.h"
#include "zel/platform/ui/fwd.h"

#include <string_view>

namespace zel {

/// Moves the caret of the input field on its object to the end whenever the text changes.
class InputFieldCursorFix final : public Component {
public:
    void OnValueChanged(std::string_view text);

private:
    void start() override;

    Ref<InputField> m_inputField;
};

} // namespace zel
