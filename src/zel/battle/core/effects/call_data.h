#pragma once

#include "zel/battle/core/effects/effect_record.h"
#include "zel/config/rows/skill_call.h"

namespace zel {

/// The record of a summon: monsters, a barrier or a trap. It deals no damage of its own.
class CallData final : public EffectRecord<cfg::battle::SkillCall, CallAttrData> {
public:
    [[nodiscard]] static Ref<CallData> Create(AttributerData& owner, const Ref<SkillData>& skill,
                                              const cfg::battle::SkillCall& config,
                                              const TriggerQueue& triggerQueue);
    void Init(AttributerData& owner, const Ref<SkillData>& skill,
              const cfg::battle::SkillCall& config, const TriggerQueue& triggerQueue);

    [[nodiscard]] const cfg::battle::SkillCall* callConfig() const { return m_row; }
    void callConfig(const cfg::battle::SkillCall* config) { m_row = config; }

    [[nodiscard]] AffectType affectType() const override { return AffectType::Call; }
    [[nodiscard]] cfg::battle::GainSourceType holderKind() const override;
    [[nodiscard]] std::span<const cfg::battle::SkillSelectorType> selectorTypes() const override;

    /// A request of no damage that carries the owner's critical numbers.
    [[nodiscard]] DamageData getDamage(AttributerData& target,
                                       const DamageExtraData& extra) override;
};

} // namespace zel
