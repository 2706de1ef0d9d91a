/*
 * Edits a line of text from typed characters, keys and pointer presses. While focused, the field
 * listens to the input events; typing and deleting go through replace(), which works on whole code
 * points, and from there through commit(), which stores the text, moves the caret and tells the
 * handlers. caretPosition() clamps and then refreshes the label, so the view follows each change.
 */
#include "zel/platform/ui/controls/input_field.h"

#include "zel/base/numbers.h"
#include "zel/base/text.h"
#include "zel/platform/templates/saved_fields.h"
#include "zel/platform/ui/canvas_group.h"
#include "zel/platform/ui/events/event_system.h"
#include "zel/platform/ui/graphics/image.h"
#include "zel/platform/ui/graphics/text.h"
#include "zel/platform/ui/rect_transform.h"

#include <algorithm>

namespace zel {
namespace {

constexpr float kCaretWidth = 2.0F;

int lengthOf(std::string_view text) {
    return countOf(toUtf32(text));
}

/// The text's printable characters, as many as there is room for beside `usedCount` others.
std::u32string admitted(std::string_view text, int limit, int usedCount) {
    std::u32string characters = toUtf32(text);
    // Drops line breaks and tabs among other control characters, which keeps the text on one line.
    std::erase_if(characters, [](char32_t character) { return character < U' '; });
    // A limit of 0 or less means none.
    if (limit > 0) {
        characters.resize(
            static_cast<std::size_t>(math::clamp(limit - usedCount, 0, countOf(characters))));
    }
    return characters;
}

} // namespace

void InputField::text(std::string_view text) {
    commit(toUtf8(admitted(text, characterLimit, 0)), m_caretPosition);
}

void InputField::caretPosition(int position) {
    m_caretPosition = math::clamp(position, 0, lengthOf(m_text));
    refreshLabel();
}

void InputField::moveTextEnd() {
    caretPosition(lengthOf(m_text));
}

void InputField::activateInputField() {
    if (m_isFocused || !isActiveAndEnabled()) {
        return;
    }
    // Set before moveTextEnd(), whose refresh shows the caret only in a focused field.
    m_isFocused = true;
    Input::onText().add({this, &InputField::onTyped});
    Input::onKey().add({this, &InputField::onKey});
    Input::onPointer().add({this, &InputField::onPointer});
    moveTextEnd();
}

void InputField::deactivateInputField() {
    // Cleared first, so a handler of onEndEdit that calls this again finds nothing to do.
    if (!std::exchange(m_isFocused, false)) {
        return;
    }
    Input::onText().remove({this, &InputField::onTyped});
    Input::onKey().remove({this, &InputField::onKey});
    Input::onPointer().remove({this, &InputField::onPointer});
    if (const Ref<Image> caret = std::exchange(m_caret, nullptr)) {
        caret->enabled(false);
        caret->sceneObject().destroy();
    }
    // A copy, as a handler may change the field's text.
    onEndEdit(std::string(m_text));
}

void InputField::OnPointerClick(const PointerEventData& /*event*/) {
    if (CanvasGroup::allowsInteraction(sceneObject())) {
        activateInputField();
    }
}

void InputField::savedFields(SavedFields& fields) {
    fields("text", m_text);
    fields("textComponent", textComponent);
    fields("placeholder", placeholder);
    fields("characterLimit", characterLimit);
}

void InputField::onTyped(std::string_view typed) {
    replace(m_caretPosition, 0, typed);
}

void InputField::onKey(EditKey key) {
    switch (key) {
    case EditKey::Backspace:
        if (m_caretPosition > 0) {
            replace(m_caretPosition - 1, 1, {});
        }
        break;
    case EditKey::Delete:
        // At the end of the text this removes nothing, and commit() then sees no change.
        replace(m_caretPosition, 1, {});
        break;
    case EditKey::Left:
        caretPosition(m_caretPosition - 1);
        break;
    case EditKey::Right:
        caretPosition(m_caretPosition + 1);
        break;
    case EditKey::Home:
        caretPosition(0);
        break;
    case EditKey::End:
        moveTextEnd();
        break;
    case EditKey::Enter:
        deactivateInputField();
        break;
    }
}

void InputField::onPointer(const PointerInput& input) {
    if (input.phase != PointerInput::Phase::Down) {
        return;
    }
    const std::vector<RaycastResult> hits = EventSystem::raycastAll(input.position);
    // Only the front hit counts: a press on something that covers the field ends the editing too.
    if (hits.empty() || !hits.front().sceneObject->transform().isChildOf(transform())) {
        deactivateInputField();
    }
}

// Counts are in code points, not bytes. Typing "xyz" at caret 2 of "abcd" with a limit of 5 leaves
// room for 1 beside the 4 present, giving "abxcd" and caret 3.
void InputField::replace(int first, int count, std::string_view inserted) {
    std::u32string characters = toUtf32(m_text);
    const auto place = std::min(static_cast<std::size_t>(first), characters.size());
    characters.erase(place, static_cast<std::size_t>(count));
    const std::u32string added = admitted(inserted, characterLimit, countOf(characters));
    characters.insert(place, added);
    commit(toUtf8(characters), first + countOf(added));
}

/// Handlers are given `text` and not the member, which they may change.
void InputField::commit(const std::string& text, int caret) {
    if (text != m_text) {
        // Stored before the caret moves, because caretPosition() clamps to the length of the new
        // text.
        m_text = text;
        caretPosition(caret);
        onValueChanged(text);
    }
}

void InputField::refreshLabel() {
    if (placeholder) {
        placeholder->enabled(m_text.empty());
    }
    if (textComponent) {
        // The text goes in first, since the caret is placed from its layout.
        textComponent->text(m_text);
        if (m_isFocused) {
            showCaret();
        }
    }
}

void InputField::showCaret() {
    if (!m_caret) {
        m_caret = SceneObject::create("Caret", textComponent->transform())->addComponent<Image>();
        // Presses on the caret should reach what lies behind it.
        m_caret->raycastTarget(false);
    }
    const Rect place = textComponent->layout().caretAt(static_cast<std::size_t>(m_caretPosition));
    m_caret->color(textComponent->color());
    m_caret->rectTransform().sizeDelta({kCaretWidth, place.height});
    m_caret->transform().localPosition({place.center(), 0.0F});
}

} // namespace zel
