/*
 * Flattens each clip into eight four-float vectors and keeps them in arrays side by side, so that
 * one preset index picks a whole timeline. Registration fills the arrays on the CPU, and
 * ApplyToMaterial then uploads them together with the count. The size of m_lifetimes is the preset
 * count, so the vectors and the lifetimes must grow together.
 */
#include "zel/presentation/digits/digit_fx_preset_bank.h"

#include "zel/base/errors.h"
#include "zel/base/numbers.h"
#include "zel/platform/engine/engine_log.h"
#include "zel/platform/graphics/materials/material.h"

namespace zel {
namespace {

const PropertyId kPresetCountId("_PresetCount");

const std::array<PropertyId, DigitFxPresetBank::kArrayCount> kArrayIds{
    PropertyId("_P_InMoveFade"),
    PropertyId("_P_EaseBE"),
    PropertyId("_P_ElasticPulseLife"),
    PropertyId("_P_ShakeTime"),
    PropertyId("_P_PulseTime_ScaleFromTo"),
    PropertyId("_P_ScaleTime_Flash"),
    PropertyId("_P_FlashColor"),
    PropertyId("_P_ScaleFromTo2"),
};

/// In the order of `kArrayIds`.
std::array<Vector4, DigitFxPresetBank::kArrayCount> rowsOf(const DigitFxClip& clip) {
    const DigitFxProfile& fx = clip.Profile;
    return {{
        {fx.InDuration, fx.MoveDuration, fx.FadeDelay, fx.FadeDuration},
        {toFloat(fx.EaseScale), toFloat(fx.EaseMove), toFloat(fx.EaseFade), fx.BackOvershoot},
        {fx.ElasticFactor, fx.PulseScale, toFloat(fx.PulseLoops), clip.Lifetime},
        {fx.ShakeAmplitude, fx.ShakeFrequency, fx.ShakeStartSec, fx.ShakeDurSec},
        {fx.PulseStartSec, fx.PulseDurSec, fx.ScaleFrom, fx.ScaleTo},
        {fx.ScaleStartSec, fx.ScaleDurSec, fx.FlashDuration, toFloat(fx.FlashLoops)},
        {fx.FlashColor.r, fx.FlashColor.g, fx.FlashColor.b, 0.0F},
        {fx.Scale2StartSec, fx.Scale2DurSec, fx.Scale2From, fx.Scale2To},
    }};
}

} // namespace

DigitFxPresetBank::DigitFxPresetBank(std::shared_ptr<Material> material)
    : m_material(std::move(material)) {}

void DigitFxPresetBank::BeginRegistration() {
    // This alone resets PresetCount() to 0. The old vectors stay in m_arrays until new presets
    // overwrite them.
    m_lifetimes.clear();
}

int DigitFxPresetBank::RegisterFromClip(const DigitFxClip& clip) {
    const int index = PresetCount();
    // With 16 presets held, a 17th clip gets index 15 and so plays the timeline already stored
    // there.
    if (index >= MaxPresets) {
        EngineLog::warning("DigitFxPresetBank：预设数量已达上限。");
        return MaxPresets - 1;
    }
    const auto rows = rowsOf(clip);
    for (std::size_t array = 0; array < kArrayCount; ++array) {
        m_arrays[array][index] = rows[array];
    }
    m_lifetimes.push_back(clip.Lifetime);
    return index;
}

void DigitFxPresetBank::ApplyToMaterial() const {
    Material& material = deref(m_material);
    material.setInt(kPresetCountId, PresetCount());
    for (std::size_t array = 0; array < kArrayCount; ++array) {
        // Only the registered part is sent, so leftovers from an earlier, longer registration stay
        // behind: with 3 presets each array uploads 3 vectors.
        material.setVectorArray(kArrayIds[array], std::span(m_arrays[array]).first(PresetCount()));
    }
}

} // namespace zel
