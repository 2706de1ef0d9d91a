#pragma once

#include "zel/base/enum.h"
#include "zel/base/ordered_set.h"
#include "zel/base/ref.h"
#include "zel/battle/core/bridge/user_data.h"
#include "zel/battle/core/fwd.h"
#include "zel/config/rows/skill_gain.h"
#include "zel/platform/framework/reference_pool.h"

#include <span>
#include <string>
#include <vector>

namespace zel {

/// Where a gain comes from. The name is the first part of the gain's tag.
ZEL_ENUM(GainType, None, Merge, Buff, Card, Gem, Grid, BagWeapon, BagSkill, Kernel, KernelUpgrade,
         KernelBoost, Core, Event, WeaponLevel, HeroStarSkill, Personalized, Achievement,
         GuildTechnology, Vip, WallBaseSkill);

/// A bundle of attribute changes from one source, with a stack count and a registry of holders.
///
/// The tag is the key of its modifiers, so two gains with equal tags replace each other. Whoever
/// creates a gain releases it; its modifiers then stay on the holders until they are undone.
class GainData final : public IReference, public AUserData {
public:
    /// Tagged "Card|1001|2001", or "Card|1001" unless the mark is above 0.
    [[nodiscard]] static Ref<GainData> Create(const cfg::battle::SkillGain& row, GainType gainType,
                                              int gainMark = 0);

    /// A gain without a row, tagged "Vip|mark". It has no targets: apply it to units directly.
    [[nodiscard]] static Ref<GainData>
    Create(std::span<const cfg::battle::GainBaseAttr> baseAttrGain, GainType gainType,
           std::string_view gainMark);

    /// The same row, type and stack count, with no mark in the tag and no holders.
    [[nodiscard]] static Ref<GainData> Clone(const GainData& gain);

    /// Overwrites `tag` with that of a gain made from the row `gainId`.
    static void writeTag(std::string& tag, GainType gainType, int gainId, int gainMark);

    [[nodiscard]] const std::string& gainTag() const { return m_gainTag; }
    [[nodiscard]] GainType gainType() const { return m_gainType; }
    [[nodiscard]] const cfg::battle::SkillGain* gainConfig() const { return m_gainConfig; }
    [[nodiscard]] const Ref<GainTargetData>& gainTargetData() const { return m_gainTargetData; }
    [[nodiscard]] int stacks() const { return m_stacks; }

    /// Sets the count and pushes it to the holders.
    void setStacks(int stacks);

    [[nodiscard]] const OrderedSet<cfg::battle::GainSourceType>& gainTargetTypes() const {
        return m_gainTargetTypes;
    }

    [[nodiscard]] const std::vector<cfg::battle::GainBaseAttr>& baseAttrGain() const {
        return m_gainConfig != nullptr ? m_gainConfig->BaseAttrGain : m_baseAttrGain;
    }

    // From the row; a gain without one throws `NullReferenceError`.
    [[nodiscard]] int gainId() const { return row().Id; }
    [[nodiscard]] const std::vector<int>& preCard() const { return row().PreCard; }
    [[nodiscard]] cfg::battle::UnlockType unlockType() const { return row().UnlockType; }
    [[nodiscard]] const auto& skillGainTargets() const { return row().SkillGainTarget; }
    [[nodiscard]] const auto& skillAttrGain() const { return row().SkillAttrGain; }
    [[nodiscard]] const auto& affectAttrGain() const { return row().AffectAttrGain; }
    [[nodiscard]] const auto& bulletAttrGain() const { return row().BulletAttrGain; }
    [[nodiscard]] const auto& buffAttrGain() const { return row().BuffAttrGain; }
    [[nodiscard]] const auto& callAttrGain() const { return row().CallAttrGain; }
    [[nodiscard]] const auto& eventAttrGain() const { return row().EventAttrGain; }

    [[nodiscard]] std::string ToString() const;

    void Clear() override;

private:
    [[nodiscard]] const cfg::battle::SkillGain& row() const { return deref(m_gainConfig); }

    std::string m_gainTag;
    GainType m_gainType = GainType::None;
    const cfg::battle::SkillGain* m_gainConfig = nullptr;
    OrderedSet<cfg::battle::GainSourceType> m_gainTargetTypes;
    /// Only for a gain without a row.
    std::vector<cfg::battle::GainBaseAttr> m_baseAttrGain;
    Ref<GainTargetData> m_gainTargetData;
    int m_stacks = 1;
};

} // namespace zel
