#pragma once

#include "zel/base/ref.h"
#include "zel/battle/core/bridge/user_data.h"
#include "zel/battle/core/fwd.h"
#include "zel/config/enums/gain_enums.h"
#include "zel/config/fwd.h"
#include "zel/platform/framework/reference_pool.h"

#include <span>
#include <string_view>
#include <vector>

namespace zel {

/// A pooled record that can take gains: a unit, a skill, an effect or a skill event.
///
/// A holder is in a gain's registry from `applyGain` until `removeGain` or its own `Clear`.
/// Wherever `stacks` is asked for, the gain's own count applies unless `stacks` is larger.
class GainHolder : public IReference, public AUserData {
public:
    /// Replaces whatever the holder has under the gain's tag, so a gain never doubles.
    void applyGain(GainData& gain, int stacks = 0);

    /// Does nothing unless the holder has the gain's tag.
    void removeGain(GainData& gain);

    /// Applies the gain if one of its targets names this record.
    virtual void applyAttributerGain(GainData& gain, int stacks = 0);
    virtual void removeAttributerGain(GainData& gain);

    /// The registry list in which the record is filed; `None` keeps it out of all of them.
    [[nodiscard]] virtual cfg::battle::GainSourceType holderKind() const = 0;

    void Clear() override;

protected:
    /// The unit attribute changes of a gain, which a unit needs to keep its health ratio.
    using UnitGainRows = std::span<const cfg::battle::GainBaseAttr>;

    [[nodiscard]] virtual bool isTargetOf(const GainData& gain) const = 0;
    virtual void addModifiers(const GainData& gain, int count) = 0;

    /// False, with nothing changed, when the holder does not have the tag.
    virtual bool removeModifiers(std::string_view gainTag, UnitGainRows unitRows) = 0;

    /// `removeModifiers` for a holder whose container has no health to keep.
    template <class Container>
    static bool removeHeldGain(Container& container, std::string_view gainTag) {
        const bool isHeld = container.HasGain(gainTag);
        if (isHeld) {
            container.RemoveGainAttr(gainTag);
        }
        return isHeld;
    }

    /// The last step of `applyGain`.
    virtual void onGainApplied(const GainData& /*gain*/) {}

    /// Takes a held gain again, after its stack count has changed.
    virtual void reapplyGain(GainData& gain) { applyGain(gain); }

private:
    friend class AttributerData;
    friend class GainTargetData;

    /// Kept by the registries themselves. One that was released since reads as false.
    std::vector<Ref<GainTargetData>> m_registries;
};

} // namespace zel
