#pragma once

#include "zel/base/color.h"
#include "zel/base/enum.h"
#include "zel/base/vector.h"
#include "zel/platform/graphics/fwd.h"
#include "zel/platform/scene/component.h"

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace zel {

class DigitBatch;
class DigitFxPresetBank;
class DigitTweenSequence;
class Font;
class SavedFields;
class TextGroupPool;
struct GlyphInstance;

/// The damage numbers and status words that float above units, on engine time.
///
/// A text is written once, when it is spawned, as one instance for each glyph; the shader animates
/// it from its preset. Neither spawning nor drawing allocates. When all groups are in use the
/// oldest text gives way.
///
/// `awake` throws `InvalidOperationError` without a material, an atlas or a camera, and so does
/// spawning from then on.
class GpuFloatingDigitsAnim final : public Component {
public:
    ZEL_NESTED_ENUM(FontUnit, Pixels, Points);
    /// Each value is also the index of the type's preset.
    ZEL_NESTED_ENUM(FloatingTextType, NormalDamage, CriticalDamage, SuperCriticalDamage,
                    DefenderNormalDamage, DefenderCriticalDamage, NormalHeal, CriticalHeal,
                    OverHeal, DefenderNormalHeal, DefenderCriticalHeal, Dodge, Immune, Block, Gold);

    /// In em.
    struct GlyphLayoutEm {
        float Advance = 0.0F;
        float BearingX = 0.0F;
        float Width = 0.0F;
    };

    /// How one text looks and moves. The offsets are pixels from where it appears.
    struct Style {
        int presetIndex = 0;
        Color color = Color::white();
        Vector2 endOffsetPx{};
        Vector2 controlOffsetPx{}; ///< Zero for a straight move.
    };

    GpuFloatingDigitsAnim();
    ~GpuFloatingDigitsAnim() override;

    void savedFields(SavedFields& fields);
    /// Puts settings into effect that were changed after `awake`.
    void onValidate();

    // A text is centred on the position and cut to `MaxCharactersPerGroup`. An empty one, and an
    // unknown preset, are ignored.
    void Spawn(FloatingTextType type, Vector3 worldPosition, std::string_view text,
               float scaleMultiplier = 1.0F);
    void Spawn(FloatingTextType type, Vector3 worldPosition, int value,
               float scaleMultiplier = 1.0F);
    void Spawn(Vector3 worldPosition, int value, Color color, int presetIndex,
               Vector2 endOffsetPixels, Vector2 controlOffsetPixels, float scaleMultiplier = 1.0F);

    /// The texts that are alive, oldest first. They expire only when `TargetCamera` renders.
    [[nodiscard]] int textCount() const;
    [[nodiscard]] std::span<const GlyphInstance> glyphsOfText(int index) const;

    /// Returns the preset's index. It shows after the next `Presets()->ApplyToMaterial()`.
    int RegisterPresetFromSequence(const DigitTweenSequence& sequence);
    [[nodiscard]] const std::shared_ptr<DigitFxPresetBank>& Presets() const { return m_presets; }
    void Presets(std::shared_ptr<DigitFxPresetBank> presets) { m_presets = std::move(presets); }

    void SetFontSize(float size, FontUnit unit = FontUnit::Points);
    void SetGlobalFontScale(float scale);

    /// Zero without a `MetricsFontAsset`. Throws `OutOfRangeError` unless there is such a glyph.
    [[nodiscard]] GlyphLayoutEm GetGlyphLayoutEm(int glyphIndex);
    [[nodiscard]] static int MapCharacterToGlyph(char16_t character);

    // These draw from `Random`.
    [[nodiscard]] static Style ResolveStyleParams(FloatingTextType type);
    /// Spread evenly over the ring's area.
    [[nodiscard]] static Vector2 RandomPointInAnnulus(float innerRadius, float outerRadius);
    [[nodiscard]] static Vector2 RandomPointInAnnulus(float radius);

    std::shared_ptr<Material> InstancedMaterial;
    std::shared_ptr<Texture> DigitAtlas; ///< One cell for each glyph of `DigitGlyphMap`.
    int AtlasColumns = 8;
    int AtlasRows = 5;
    float FontSize = 60.0F;
    FontUnit FontSizeUnit = FontUnit::Points;
    float GlobalFontScale = 1.0F;
    bool AutoDeriveScreenToWorldFromOrthographicCamera = false;
    float CharacterWorldSize = 0.6F;  ///< Worked out from the font size.
    float CharacterSpacing = 0.52F;   ///< In glyph sizes; counts only without font metrics.
    float ScreenToWorldScale = 0.01F; ///< World units per pixel.
    int MaxTextGroups = 1000;         ///< Read once, in `awake`.
    int MaxCharactersPerGroup = 10;   ///< Likewise.
    Ref<Camera> TargetCamera;         ///< The main camera, if it is left unset.
    bool MatchFontAssetSpacing = true;
    std::shared_ptr<Font> MetricsFontAsset;
    float TrackingPixels = 0.0F; ///< Extra space between glyphs; counts only with font metrics.

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    void requireSettings();
    void RegisterBuiltInPresets();
    void AdjustScreenToWorldScale();
    void RecomputeCharacterWorldSize();
    void ApplyGlobalFontScale();

    [[nodiscard]] bool usesFontMetrics() const;
    void TryBuildMetricsTableFromFontAsset();
    void growMetricsTable();

    void SpawnCore(Vector3 worldPosition, std::string_view text, const Style& style,
                   float scaleMultiplier);
    void layOutByMetrics(std::span<GlyphInstance> glyphs, float size);
    void layOutEvenly(std::span<GlyphInstance> glyphs, float size) const;
    [[nodiscard]] float lifetimeOf(int presetIndex) const;

    void onBeginCameraRendering(Camera& camera);
    void SubmitBatchesAndDraw(const Camera& camera);

    std::shared_ptr<DigitFxPresetBank> m_presets;
    std::vector<float> m_lifetimeCache;
    float m_fontSizePixelsCurrent = 36.0F;
    std::vector<GlyphLayoutEm> m_metricsEmByGlyphIndex;
    std::unique_ptr<TextGroupPool> m_groups; ///< Null until `awake` has succeeded.
    std::unique_ptr<DigitBatch> m_batch;
    std::vector<char16_t> m_characters; ///< Room for the text that is being spawned.
};

} // namespace zel
