/*
 * Turns a text into placed glyph instances. The `Spawn` overloads end in `SpawnCore`, which checks
 * the preset, takes slots from the pool, writes the same look and timing to each glyph, adds its
 * glyph index and then lays the glyphs out around the centre. Spacing comes from a table of font
 * metrics that is filled on demand, or from one even step if no metrics are used.
 */
#include "zel/base/numbers.h"
#include "zel/base/utf16_prefix.h"
#include "zel/platform/engine/random.h"
#include "zel/platform/engine/time.h"
#include "zel/platform/text/font.h"
#include "zel/presentation/digits/digit_fx_preset_bank.h"
#include "zel/presentation/digits/digit_glyph_map.h"
#include "zel/presentation/digits/gpu_floating_digits_anim.h"
#include "zel/presentation/digits/text_group_pool.h"

#include <algorithm>
#include <charconv>

namespace zel {
namespace {

using GlyphLayoutEm = GpuFloatingDigitsAnim::GlyphLayoutEm;

constexpr float kLeastScale = 0.0001F;
/// For a preset that was registered on the bank behind the component's back.
constexpr float kUnknownLifetimeSeconds = 5.0F;
constexpr GlyphLayoutEm kMissingGlyphLayout{.Advance = 0.6F, .Width = 0.6F};

/// An integer's decimal digits, on the stack.
class IntegerText {
public:
    explicit IntegerText(int value)
        : m_length(std::to_chars(m_digits.begin(), m_digits.end(), value).ptr - m_digits.data()) {}

    [[nodiscard]] std::string_view view() const { return {m_digits.data(), m_length}; }

private:
    // Declared before the length, because the constructor writes the digits while it sets the
    // length. The longest `int`, -2147483648, takes 11 characters and so fits.
    std::array<char, 16> m_digits{};
    std::size_t m_length;
};

// Divides by the point size to get em: an advance of 30 at point size 50 gives 0.6. A negative
// advance counts as zero, while the bearing may stay negative.
GlyphLayoutEm measure(const Font& font, char16_t character) {
    const std::optional<GlyphMetrics> metrics = font.characterMetrics(character);
    if (!metrics) {
        return kMissingGlyphLayout;
    }
    const float em = font.pointSize();
    return {std::max(metrics->horizontalAdvance / em, 0.0F), metrics->horizontalBearingX / em,
            metrics->width / em};
}

} // namespace

void GpuFloatingDigitsAnim::Spawn(FloatingTextType type, Vector3 worldPosition,
                                  std::string_view text, float scaleMultiplier) {
    // Ends before the style is resolved, so an empty text uses up no random numbers.
    if (!text.empty()) {
        SpawnCore(worldPosition, text, ResolveStyleParams(type), scaleMultiplier);
    }
}

void GpuFloatingDigitsAnim::Spawn(FloatingTextType type, Vector3 worldPosition, int value,
                                  float scaleMultiplier) {
    Spawn(type, worldPosition, IntegerText(value).view(), scaleMultiplier);
}

void GpuFloatingDigitsAnim::Spawn(Vector3 worldPosition, int value, Color color, int presetIndex,
                                  Vector2 endOffsetPixels, Vector2 controlOffsetPixels,
                                  float scaleMultiplier) {
    SpawnCore(worldPosition, IntegerText(value).view(),
              {presetIndex, color, endOffsetPixels, controlOffsetPixels}, scaleMultiplier);
}

void GpuFloatingDigitsAnim::SpawnCore(Vector3 worldPosition, std::string_view text,
                                      const Style& style, float scaleMultiplier) {
    if (!m_groups) {
        throw InvalidOperationError("The floating digits have not started up.");
    }
    // Checked before `add`, or an unknown preset could push out the oldest text for nothing.
    if (style.presetIndex < 0 || style.presetIndex >= deref(m_presets).PresetCount()) {
        return;
    }
    const float now = Time::time();
    const std::u16string_view characters = utf16Prefix(text, m_characters);
    const std::span<GlyphInstance> glyphs =
        m_groups->add(characters.size(), now, lifetimeOf(style.presetIndex));
    if (glyphs.empty()) {
        return;
    }

    // One number for the whole text, shared by all its glyphs.
    const float random = Random::value();
    const float size = std::max(scaleMultiplier, kLeastScale) * CharacterWorldSize;
    const GlyphInstance common{
        .position = {worldPosition, 0.0F},
        .colorGlyph = {style.color.r, style.color.g, style.color.b, 0.0F},
        .timeMode = {now, size, toFloat(style.presetIndex), random},
        .moveControl = Vector4(style.endOffsetPx, style.controlOffsetPx) * ScreenToWorldScale,
    };
    // `add` gives no more slots than there are characters, so indexing `characters` by glyph stays
    // in range.
    for (std::size_t index = 0; index < glyphs.size(); ++index) {
        glyphs[index] = common;
        glyphs[index].colorGlyph.w = toFloat(MapCharacterToGlyph(characters[index]));
    }
    // Layout comes last: by metrics it looks up each glyph's index, and either way it fills the
    // `position.w` that was left at zero.
    if (usesFontMetrics()) {
        layOutByMetrics(glyphs, size);
    } else {
        layOutEvenly(glyphs, size);
    }
}

float GpuFloatingDigitsAnim::lifetimeOf(int presetIndex) const {
    return presetIndex < countOf(m_lifetimeCache) ? m_lifetimeCache[presetIndex]
                                                  : kUnknownLifetimeSeconds;
}

// Two glyphs with advance and width 0.6, no bearing and no tracking start the pen at -0.6, so
// their centres lie at -0.3 and 0.3 em, times the size.
void GpuFloatingDigitsAnim::layOutByMetrics(std::span<GlyphInstance> glyphs, float size) {
    growMetricsTable();
    const float tracking = TrackingPixels / m_fontSizePixelsCurrent;
    float advances = 0.0F;
    for (const GlyphInstance& glyph : glyphs) {
        advances += m_metricsEmByGlyphIndex[glyph.glyphIndex()].Advance;
    }
    // Tracking goes between glyphs only, hence one less than their number. `SpawnCore` passes at
    // least one glyph, so the subtraction can't wrap.
    float pen = -(advances + tracking * toFloat(glyphs.size() - 1)) / 2.0F;
    for (GlyphInstance& glyph : glyphs) {
        const GlyphLayoutEm& layout = m_metricsEmByGlyphIndex[glyph.glyphIndex()];
        glyph.position.w = size * (pen + layout.BearingX + layout.Width / 2.0F);
        pen = pen + layout.Advance + tracking;
    }
}

// Three glyphs of size 0.8 with spacing 0.52 get -0.416, 0 and 0.416.
void GpuFloatingDigitsAnim::layOutEvenly(std::span<GlyphInstance> glyphs, float size) const {
    const float middle = toFloat(glyphs.size() - 1) / 2.0F;
    for (std::size_t index = 0; index < glyphs.size(); ++index) {
        glyphs[index].position.w = size * CharacterSpacing * (toFloat(index) - middle);
    }
}

int GpuFloatingDigitsAnim::MapCharacterToGlyph(char16_t character) {
    return DigitGlyphMap::MapCharacterToGlyph(character);
}

GlyphLayoutEm GpuFloatingDigitsAnim::GetGlyphLayoutEm(int glyphIndex) {
    growMetricsTable();
    return checkedAt(m_metricsEmByGlyphIndex, glyphIndex);
}

bool GpuFloatingDigitsAnim::usesFontMetrics() const {
    return MatchFontAssetSpacing && MetricsFontAsset;
}

// Entries are measured once, so those of a former font have to go before the table is filled
// again.
void GpuFloatingDigitsAnim::TryBuildMetricsTableFromFontAsset() {
    if (usesFontMetrics()) {
        m_metricsEmByGlyphIndex.clear();
        growMetricsTable();
    }
}

// Adds only the glyphs past the table's end, in index order, so an entry's place is its glyph
// index and a full table is left alone.
void GpuFloatingDigitsAnim::growMetricsTable() {
    for (const char16_t character :
         DigitGlyphMap::OrderedGlyphs().substr(m_metricsEmByGlyphIndex.size())) {
        m_metricsEmByGlyphIndex.push_back(usesFontMetrics() ? measure(*MetricsFontAsset, character)
                                                            : GlyphLayoutEm());
    }
}

} // namespace zel
