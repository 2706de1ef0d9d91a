/*
 * Turns each frame's unscaled time into a rate, eases the shown figure towards it and draws that
 * as a label. `awake` builds the style that `onGui` and `applySettings` need, so `OnValidate` does
 * nothing before then.
 */
#include "zel/presentation/overlays/fps_monitor.h"

#include "zel/base/format.h"
#include "zel/base/numbers.h"
#include "zel/platform/engine/time.h"
#include "zel/platform/templates/saved_fields.h"
#include "zel/platform/text/font.h"

#include <algorithm>
#include <cmath>

namespace zel {
namespace {

constexpr int kLeastFontSizeAtStart = 140;
constexpr int kLeastFontSizeWhenEdited = 10;
constexpr Vector2 kLabelSize(400.0F, 200.0F);

} // namespace

void FPSMonitor::OnValidate() {
    if (m_style) {
        applySettings(kLeastFontSizeWhenEdited);
    }
}

void FPSMonitor::savedFields(SavedFields& fields) {
    fields("font", font);
    fields("fontSize", fontSize);
    fields("fontStyle", fontStyle);
    fields("smoothFactor", smoothFactor);
    fields("position", position);
}

void FPSMonitor::awake() {
    m_style = GuiStyle{.text = {.alignment = TextAnchor::UpperLeft, .wrap = false},
                       .textColor = {0.0F, 1.0F, 0.0F, 1.0F}};
    applySettings(kLeastFontSizeAtStart);
}

void FPSMonitor::update() {
    const float delta = Time::unscaledDeltaTime();
    // A zero or non-finite time counts as a rate of 0, which keeps infinity out of the smoothed
    // figure.
    const float raw = delta > 0.0F && std::isfinite(delta) ? 1.0F / delta : 0.0F;
    // From 0 the raw rate is taken whole. After that, 60 shown and 30 measured give 60 + 0.15 *
    // (30 - 60) = 55.5 at the default factor.
    m_displayFPS = m_displayFPS > 0.0F ? math::lerp(m_displayFPS, raw, smoothFactor) : raw;
}

void FPSMonitor::onGui() {
    m_text.clear();
    appendFormatted(m_text, "{0:F0}", m_displayFPS);
    label({position.x, position.y, kLabelSize.x, kLabelSize.y}, m_text, deref(m_style));
}

void FPSMonitor::applySettings(int leastFontSize) {
    m_style->font = font;
    // A `fontSize` of 50 becomes 140 when `awake` calls this, and stays 50 when `OnValidate` does.
    m_style->text.fontSize = toFloat(std::max(fontSize, leastFontSize));
    m_style->text.fontStyle = fontStyle;
}

} // namespace zel
