#pragma once

#include "zel/base/ordered_set.h"
#include "zel/battle/core/gains/gain_holder.h"

#include <array>

namespace zel {

/// The registry of the records that hold one gain, so that a change of the stack count reaches
/// them without a search. It owns none of them. Adding and removing take constant time.
class GainTargetData final : public IReference, public AUserData {
public:
    /// In order of registration.
    using Holders = OrderedSet<Ref<GainHolder>>;

    [[nodiscard]] static Ref<GainTargetData> Create(GainData& gain);

    [[nodiscard]] const Ref<GainData>& gainData() const { return m_gainData; }

    [[nodiscard]] const Holders& affectDatas() const { return holders(Kind::Affect); }
    [[nodiscard]] const Holders& bulletDatas() const { return holders(Kind::Bullet); }
    [[nodiscard]] const Holders& buffDatas() const { return holders(Kind::Buff); }
    [[nodiscard]] const Holders& callDatas() const { return holders(Kind::Call); }
    [[nodiscard]] const Holders& skillDatas() const { return holders(Kind::Skill); }
    [[nodiscard]] const Holders& weaponDatas() const { return holders(Kind::Weapon); }
    [[nodiscard]] const Holders& eventDatas() const { return holders(Kind::EventValue); }
    [[nodiscard]] const Holders& enemyDatas() const { return holders(Kind::Monster); }
    [[nodiscard]] const Holders& heroDatas() const { return holders(Kind::Hero); }
    [[nodiscard]] const Holders& defencerDatas() const { return holders(Kind::Wall); }

    // Both ignore an absent record, and one that is already where the call would put it.
    void add(const Ref<GainHolder>& holder);
    void remove(const Ref<GainHolder>& holder);

    /// Makes the holders take the gain again at its present count, or drop it at 0 and below.
    /// Enemies and the wall keep the count at which they took it.
    void updateStacks();

    void Clear() override;

private:
    using Kind = cfg::battle::GainSourceType;

    static constexpr auto kKindCount = static_cast<std::size_t>(Kind::Wall) + 1;

    [[nodiscard]] const Holders& holders(Kind kind) const {
        return m_holders[static_cast<std::size_t>(kind)];
    }

    /// Null for a record that is absent or belongs in no list.
    [[nodiscard]] Holders* listOf(const Ref<GainHolder>& holder);

    Ref<GainData> m_gainData;
    std::array<Holders, kKindCount> m_holders;
    /// Memory for the copy of a list that `updateStacks` walks.
    std::vector<Ref<GainHolder>> m_spareWalk;
};

} // namespace zel
