#pragma once

#include "zel/platform/graphics/fwd.h"
#include "zel/presentation/digits/digit_fx_clip.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace zel {

/// Packs the timelines of floating texts into the vector arrays that their shader reads, one row
/// for each preset. `docs/formats/floating-digits.md` lists the arrays.
class DigitFxPresetBank {
public:
    static constexpr int MaxPresets = 16;
    static constexpr std::size_t kArrayCount = 8;

    explicit DigitFxPresetBank(std::shared_ptr<Material> material);

    /// Forgets all presets.
    void BeginRegistration();
    /// Returns the preset's index. A full bank warns, stores nothing and returns its last index.
    int RegisterFromClip(const DigitFxClip& clip);
    void EndRegistration() const { ApplyToMaterial(); }
    /// Nothing reaches the material before this.
    void ApplyToMaterial() const;

    [[nodiscard]] int PresetCount() const { return static_cast<int>(m_lifetimes.size()); }
    /// Seconds, by preset.
    [[nodiscard]] std::span<const float> Lifetimes() const { return m_lifetimes; }

private:
    std::shared_ptr<Material> m_material;
    std::array<std::array<Vector4, MaxPresets>, kArrayCount> m_arrays{};
    std::vector<float> m_lifetimes;
};

} // namespace zel
