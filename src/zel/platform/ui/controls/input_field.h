#pragma once

#include "zel/platform/input/input.h"
#include "zel/platform/scene/component.h"
#include "zel/platform/ui/events/pointer_handlers.h"
#include "zel/platform/ui/fwd.h"

#include <string>

namespace zel {

class SavedFields;

/// One line of text that the player edits. A click gives it the focus; the enter key, a press
/// elsewhere or being disabled takes it away. Positions and lengths count code points.
class InputField final : public Component, public IPointerClickHandler {
public:
    [[nodiscard]] const std::string& text() const { return m_text; }

    /// Drops control characters and whatever exceeds the limit. A change raises `onValueChanged`.
    void text(std::string_view text);

    [[nodiscard]] int caretPosition() const { return m_caretPosition; }
    void caretPosition(int position);
    void moveTextEnd();

    [[nodiscard]] bool isFocused() const { return m_isFocused; }
    void activateInputField();
    void deactivateInputField();

    void OnPointerClick(const PointerEventData& event) override;
    void savedFields(SavedFields& fields);

    /// A handler may set the text again.
    Event<std::string_view> onValueChanged;
    Event<std::string_view> onEndEdit;

    Ref<Text> textComponent;  ///< Shows the text.
    Ref<Graphic> placeholder; ///< Enabled while the text is empty.
    int characterLimit = 0;   ///< 0 for none.

private:
    void onEnable() override { refreshLabel(); }
    void onDisable() override { deactivateInputField(); }

    void onTyped(std::string_view typed);
    void onKey(EditKey key);
    void onPointer(const PointerInput& input);

    /// Replaces up to `count` characters from `first`, and leaves the caret after the new ones.
    void replace(int first, int count, std::string_view inserted);
    void commit(const std::string& text, int caret);
    void refreshLabel();
    void showCaret();

    std::string m_text;
    int m_caretPosition = 0;
    bool m_isFocused = false;
    Ref<Image> m_caret;
};

} // namespace zel
