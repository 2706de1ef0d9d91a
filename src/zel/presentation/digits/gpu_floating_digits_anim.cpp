/*
 * Runs the life of floating texts drawn as glyph instances: it sets up the material, presets and
 * text pool, follows changes to font size and scale, and draws when the target camera renders.
 * `awake` has to succeed first, since it makes the pool that spawning fills and drawing reads. A
 * draw moves the shared smoothed time on, drops expired texts and hands the rest to the batch.
 * Sizes go from font units to pixels to world units.
 */
#include "zel/presentation/digits/gpu_floating_digits_anim.h"

#include "zel/base/numbers.h"
#include "zel/platform/engine/engine_local.h"
#include "zel/platform/engine/host.h"
#include "zel/platform/engine/time.h"
#include "zel/platform/graphics/cameras/camera.h"
#include "zel/platform/graphics/materials/material.h"
#include "zel/platform/graphics/textures/texture.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/templates/saved_fields.h"
#include "zel/platform/text/font.h"
#include "zel/presentation/digits/digit_batch.h"
#include "zel/presentation/digits/digit_fx_preset_bank.h"
#include "zel/presentation/digits/digit_tween_sequence.h"
#include "zel/presentation/digits/text_group_pool.h"

#include <algorithm>

namespace zel {
namespace {

const PropertyId kAtlasColsId("_AtlasCols");
const PropertyId kAtlasRowsId("_AtlasRows");
const PropertyId kGlobalFontScaleId("_GlobalFontScale");
const PropertyId kCamRightId("_CamRight");
const PropertyId kCamUpId("_CamUp");
const PropertyId kSmoothTimeId("_SmoothTime");

constexpr float kPointsPerInch = 72.0F;
constexpr float kAssumedDpi = 96.0F;
constexpr float kLeastCharacterWorldSize = 0.00001F;

/// Trails engine time, which evens out uneven frames. All components share it, as their shader
/// does.
EngineLocal<float> smoothedTime;

// A point is 1/72 inch, so 60 points at 96 dpi are 80 pixels. The assumed dpi is used when the
// screen reports none, which would otherwise give a size of zero.
float toPixels(float size, GpuFloatingDigitsAnim::FontUnit unit) {
    if (unit == GpuFloatingDigitsAnim::FontUnit::Pixels) {
        return size;
    }
    const float dpi = Graphics::capabilities().screenDpi;
    return size * ((dpi > 0.0F ? dpi : kAssumedDpi) / kPointsPerInch);
}

Vector4 axisOf(const Camera& camera, Vector3 localAxis) {
    return {math::normalized(camera.transform().rotation() * localAxis), 0.0F};
}

} // namespace

GpuFloatingDigitsAnim::GpuFloatingDigitsAnim() = default;
GpuFloatingDigitsAnim::~GpuFloatingDigitsAnim() = default;

void GpuFloatingDigitsAnim::savedFields(SavedFields& fields) {
    fields("InstancedMaterial", InstancedMaterial);
    fields("DigitAtlas", DigitAtlas);
    fields("AtlasColumns", AtlasColumns);
    fields("AtlasRows", AtlasRows);
    fields("FontSize", FontSize);
    fields("FontSizeUnit", FontSizeUnit);
    fields("GlobalFontScale", GlobalFontScale);
    fields("AutoDeriveScreenToWorldFromOrthographicCamera",
           AutoDeriveScreenToWorldFromOrthographicCamera);
    fields("CharacterWorldSize", CharacterWorldSize);
    fields("CharacterSpacing", CharacterSpacing);
    fields("ScreenToWorldScale", ScreenToWorldScale);
    fields("MaxTextGroups", MaxTextGroups);
    fields("MaxCharactersPerGroup", MaxCharactersPerGroup);
    fields("TargetCamera", TargetCamera);
    fields("MatchFontAssetSpacing", MatchFontAssetSpacing);
    fields("MetricsFontAsset", MetricsFontAsset);
    fields("TrackingPixels", TrackingPixels);
    // Room for every character is made at once, in `awake`.
    fields.expect(MaxTextGroups <= 16384 && MaxCharactersPerGroup <= 64,
                  "there can be at most 16384 texts of 64 characters");
}

// Settings are checked before anything is made, so a failure there leaves `m_groups` null and
// spawning keeps throwing. The bank has to exist before presets are registered in it, and the
// world scale is settled before `onValidate` works out the character size from it.
void GpuFloatingDigitsAnim::awake() {
    requireSettings();
    InstancedMaterial->mainTexture(DigitAtlas);
    m_presets = std::make_shared<DigitFxPresetBank>(InstancedMaterial);
    RegisterBuiltInPresets();
    // Without the clamps a negative setting would turn into a huge unsigned count.
    m_groups = std::make_unique<TextGroupPool>(std::max(MaxTextGroups, 0),
                                               std::max(MaxCharactersPerGroup, 0));
    m_characters.resize(m_groups->charactersPerGroup());
    m_batch = std::make_unique<DigitBatch>();
    AdjustScreenToWorldScale();
    onValidate();
}

void GpuFloatingDigitsAnim::requireSettings() {
    if (!InstancedMaterial) {
        throw InvalidOperationError("InstancedMaterial 未指定。");
    }
    if (!DigitAtlas) {
        throw InvalidOperationError("DigitAtlas 未指定。");
    }
    if (!TargetCamera) {
        TargetCamera = Camera::main();
    }
    if (!TargetCamera) {
        throw InvalidOperationError("未找到 Camera.main，且 TargetCamera 未指定。");
    }
}

// Does nothing until a material is set. Texts already spawned keep their size and spacing, which
// are written into their glyphs; the atlas layout and global scale sit on the shared material
// instead.
void GpuFloatingDigitsAnim::onValidate() {
    if (!InstancedMaterial) {
        return;
    }
    InstancedMaterial->setFloat(kAtlasColsId, toFloat(AtlasColumns));
    InstancedMaterial->setFloat(kAtlasRowsId, toFloat(AtlasRows));
    RecomputeCharacterWorldSize();
    ApplyGlobalFontScale();
    TryBuildMetricsTableFromFontAsset();
}

// Smoothing starts from the current time; from an old value the shared clock would have to catch
// up over several frames.
void GpuFloatingDigitsAnim::onEnable() {
    *smoothedTime = Time::time();
    Graphics::beginCameraRendering().add({this, &GpuFloatingDigitsAnim::onBeginCameraRendering});
}

void GpuFloatingDigitsAnim::onDisable() {
    Graphics::beginCameraRendering().remove({this, &GpuFloatingDigitsAnim::onBeginCameraRendering});
}

int GpuFloatingDigitsAnim::textCount() const {
    return m_groups ? m_groups->textCount() : 0;
}

std::span<const GlyphInstance> GpuFloatingDigitsAnim::glyphsOfText(int index) const {
    return deref(m_groups).glyphsOfText(index);
}

int GpuFloatingDigitsAnim::RegisterPresetFromSequence(const DigitTweenSequence& sequence) {
    DigitFxPresetBank& bank = deref(m_presets);
    const int index = bank.RegisterFromClip(sequence.Build(ScreenToWorldScale));
    // Copies all of the bank's lifetimes, not just the new one, so presets registered directly on
    // the bank are picked up here too.
    m_lifetimeCache.assign(bank.Lifetimes().begin(), bank.Lifetimes().end());
    return index;
}

void GpuFloatingDigitsAnim::SetFontSize(float size, FontUnit unit) {
    FontSize = std::max(size, 0.0F);
    FontSizeUnit = unit;
    RecomputeCharacterWorldSize();
}

void GpuFloatingDigitsAnim::SetGlobalFontScale(float scale) {
    GlobalFontScale = std::max(scale, 0.0F);
    ApplyGlobalFontScale();
}

// The orthographic size is half the view's height, so size 5 on a screen 1080 pixels high gives 10
// / 1080, about 0.0093 units per pixel. Otherwise the scale that was set stays.
void GpuFloatingDigitsAnim::AdjustScreenToWorldScale() {
    if (AutoDeriveScreenToWorldFromOrthographicCamera && TargetCamera &&
        TargetCamera->orthographic) {
        const int screenHeight = std::max(Host::current().screenHeight, 1);
        ScreenToWorldScale = 2.0F * TargetCamera->orthographicSize / toFloat(screenHeight);
    }
}

// At 96 dpi and 0.01 units per pixel, 60 points become 80 pixels and then 0.8 units. The stored
// pixel size is at least one because the layout divides tracking by it.
void GpuFloatingDigitsAnim::RecomputeCharacterWorldSize() {
    const float pixels = toPixels(FontSize, FontSizeUnit);
    m_fontSizePixelsCurrent = std::max(pixels, 1.0F);
    CharacterWorldSize = std::max(pixels * ScreenToWorldScale, kLeastCharacterWorldSize);
}

void GpuFloatingDigitsAnim::ApplyGlobalFontScale() {
    if (InstancedMaterial) {
        InstancedMaterial->setFloat(kGlobalFontScaleId, std::max(GlobalFontScale, 0.0F));
    }
}

void GpuFloatingDigitsAnim::onBeginCameraRendering(Camera& camera) {
    // Other cameras neither move the clock nor draw. Each step halves the gap: a clock 0.1 seconds
    // behind engine time ends up 0.05 behind.
    if (&camera == TargetCamera.get()) {
        *smoothedTime += (Time::time() - *smoothedTime) * 0.5F;
        Shader::globals().setFloat(kSmoothTimeId, *smoothedTime);
        SubmitBatchesAndDraw(camera);
    }
}

void GpuFloatingDigitsAnim::SubmitBatchesAndDraw(const Camera& camera) {
    if (textCount() == 0) {
        return;
    }
    AdjustScreenToWorldScale();
    Material& material = deref(InstancedMaterial);
    material.setVector(kCamRightId, axisOf(camera, {1.0F, 0.0F, 0.0F}));
    material.setVector(kCamUpId, axisOf(camera, {0.0F, 1.0F, 0.0F}));
    // Expiry goes by engine time, not the smoothed one. It comes before the submit so that no
    // finished text is drawn, and it runs without a GPU too, or texts would pile up until the pool
    // is full.
    m_groups->expire(Time::time());
    // A run without a GPU would gather the glyphs for nothing.
    if (Graphics::backend()) {
        m_batch->submit(*m_groups, InstancedMaterial, sceneObject().layer());
    }
}

} // namespace zel
