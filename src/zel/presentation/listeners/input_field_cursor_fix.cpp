/*
 * Finds the input field in `start` and subscribes to its change event. The handler ignores the new
 * text and relies on the field stored there.
 */
#include "zel/presentation/listeners/input_field_cursor_fix.h"

#include "zel/platform/scene/scene_object.h"
#include "zel/platform/ui/controls/input_field.h"

namespace zel {

void InputFieldCursorFix::OnValueChanged(std::string_view /*text*/) {
    m_inputField->moveTextEnd();
}

void InputFieldCursorFix::start() {
    m_inputField = sceneObject().getComponent<InputField>();
    m_inputField->onValueChanged.add({this, &InputFieldCursorFix::OnValueChanged});
}

} // namespace zel
