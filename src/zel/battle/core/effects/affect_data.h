#pragma once

#include "zel/battle/core/effects/effect_record.h"
#include "zel/config/rows/skill_affect.h"

namespace zel {

/// The record of a shape effect: an area, a laser, a ring, a halo.
class AffectData final
    : public DamagingRecord<cfg::battle::SkillAffect, AffectAttrData, cfg::battle::AttrAffectType> {
public:
    [[nodiscard]] static Ref<AffectData> Create(AttributerData& owner, const Ref<SkillData>& skill,
                                                const cfg::battle::SkillAffect& config,
                                                const TriggerQueue& triggerQueue);
    void Init(AttributerData& owner, const Ref<SkillData>& skill,
              const cfg::battle::SkillAffect& config, const TriggerQueue& triggerQueue);

    [[nodiscard]] const cfg::battle::SkillAffect* affectConfig() const { return m_row; }
    void affectConfig(const cfg::battle::SkillAffect* config) { m_row = config; }

    /// The buff that a halo spreads; absent for other effects. The owner's cache owns it.
    [[nodiscard]] const Ref<BuffData>& auraBuff() const { return m_auraBuff; }
    void auraBuff(const Ref<BuffData>& buff) { m_auraBuff = buff; }

    /// An id without a row is logged and leaves the aura buff as it was.
    void setAuraBuff(int buffId);

    [[nodiscard]] AffectType affectType() const override { return AffectType::Affect; }
    [[nodiscard]] cfg::battle::GainSourceType holderKind() const override;
    [[nodiscard]] std::span<const cfg::battle::SkillSelectorType> selectorTypes() const override;
    [[nodiscard]] DamageData getDamage(AttributerData& target,
                                       const DamageExtraData& extra) override;
    void Clear() override;

private:
    void refreshAuraBuff();
    void onGainApplied(const GainData& gain) override;

    Ref<BuffData> m_auraBuff;
};

} // namespace zel
