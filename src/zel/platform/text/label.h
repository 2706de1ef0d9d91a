#pragma once

#include "zel/platform/text/text_block.h"

namespace zel {

/// The text and its settings, as every component that shows one offers them.
class Label {
public:
    Label(const Label&) = delete;
    Label& operator=(const Label&) = delete;
    virtual ~Label() = default;

    [[nodiscard]] const std::string& text() const { return m_block.text(); }

    /// Allocates nothing unless the text is the longest so far.
    void text(std::string_view text) { noteIf(m_block.setText(text)); }

    /// Null stands for the default font.
    [[nodiscard]] const std::shared_ptr<Font>& font() const { return m_block.font(); }
    void font(std::shared_ptr<Font> font) { noteIf(m_block.setFont(std::move(font))); }

    [[nodiscard]] const TextStyle& style() const { return m_block.style(); }
    void style(const TextStyle& style) { noteIf(m_block.setStyle(style)); }

    /// The em, in the object's local units.
    [[nodiscard]] float fontSize() const { return style().fontSize; }
    void fontSize(float size);

protected:
    Label() = default;

    [[nodiscard]] TextBlock& block() { return m_block; }
    virtual void onTextChanged() = 0;

private:
    void noteIf(bool hasChanged) {
        if (hasChanged) {
            onTextChanged();
        }
    }

    TextBlock m_block;
};

inline void Label::fontSize(float size) {
    TextStyle resized = style();
    resized.fontSize = size;
    style(resized);
}

} // namespace zel
