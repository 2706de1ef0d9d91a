#pragma once

#include "zel/platform/ui/immediate_gui.h"

#include <optional>

namespace zel {

/// Shows a smoothed frame rate, in real time, over everything else.
class FPSMonitor final : public ImmediateGui {
public:
    /// For an editor to call after changing the settings. Only then is a size below 140 accepted.
    void OnValidate();

    [[nodiscard]] float displayFPS() const { return m_displayFPS; }
    [[nodiscard]] const std::optional<GuiStyle>& style() const { return m_style; }

    void savedFields(SavedFields& fields);

    std::shared_ptr<Font> font;
    int fontSize = 140;
    FontStyle fontStyle = FontStyle::Bold;
    float smoothFactor = 0.15F; ///< The share of the gap to each frame's rate that is closed.
    Vector2 position{20.0F};    ///< In pixels from the screen's upper left corner.

private:
    void awake() override;
    void update() override;
    void onGui() override;

    void applySettings(int leastFontSize);

    float m_displayFPS = 0.0F;
    std::optional<GuiStyle> m_style;
    std::string m_text;
};

} // namespace zel
