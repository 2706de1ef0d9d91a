#pragma once

#include "zel/battle/core/effects/effect_record.h"
#include "zel/config/rows/buff.h"

#include <cstdint>

namespace zel {

/// The record of a buff or debuff. It belongs to the caster and serves every unit that carries the
/// buff, so stacks are kept per running buff, under that buff's index id.
class BuffData final
    : public DamagingRecord<cfg::battle::Buff, BuffAttrData, cfg::battle::AttrBuffType> {
public:
    /// What `reduceStacking` answers for a running buff that has no stacks.
    static constexpr int kNotStacked = -100;

    [[nodiscard]] static Ref<BuffData> Create(AttributerData& owner, const Ref<SkillData>& skill,
                                              const cfg::battle::Buff& config,
                                              const TriggerQueue& triggerQueue);
    void Init(AttributerData& owner, const Ref<SkillData>& skill, const cfg::battle::Buff& config,
              const TriggerQueue& triggerQueue);

    [[nodiscard]] const cfg::battle::Buff* buffConfig() const { return m_row; }
    void buffConfig(const cfg::battle::Buff* config) { m_row = config; }

    [[nodiscard]] int buffId() const { return row().Id; }
    [[nodiscard]] cfg::battle::BuffType buffType() const { return row().Type; }
    [[nodiscard]] cfg::battle::SkillDurationType durationType() const { return row().DurationType; }
    [[nodiscard]] const std::vector<int>& gainIdList() const { return row().AttrModifier; }
    /// Null where an id names no row.
    [[nodiscard]] const auto& attrModifier() const { return row().AttrModifier_Ref; }
    [[nodiscard]] auto buffOverrideType() const { return m_buffOverrideType; }
    [[nodiscard]] cfg::battle::AffectTargetType target() const { return m_target; }
    /// A value of `BattleConstants::SpecialLogic`.
    [[nodiscard]] int specialLogic() const { return m_specialLogic; }

    [[nodiscard]] cfg::battle::StatusType statusType() const;
    [[nodiscard]] bool isDebuff() const { return buffType() == cfg::battle::BuffType::Debuff; }
    /// The stuns and `Immobilized`.
    [[nodiscard]] static bool isControlBuff(cfg::battle::StatusType status);
    [[nodiscard]] bool isControlBuff() const { return isControlBuff(statusType()); }

    [[nodiscard]] bool isStackingBuff() const {
        return m_buffOverrideType == cfg::battle::BuffOverrideType::Stacking;
    }
    [[nodiscard]] int maxStacking() const;
    /// The first stack is always granted; later ones are held at `maxStacking`.
    void addStacking(std::int64_t indexId);
    /// The stacks that are left.
    int reduceStacking(std::int64_t indexId);
    void removeStacking(std::int64_t indexId);
    /// 1 unless the buff stacks and the running buff was given stacks.
    [[nodiscard]] int getStacking(std::int64_t indexId) const;

    /// The gains that the buff puts on its carrier. A change of level releases and replaces them.
    [[nodiscard]] const std::vector<Ref<GainData>>& getGainList() const { return m_gainList; }
    [[nodiscard]] int gainLevel() const { return m_gainLevel; }
    /// Appends, for each listed gain, the row whose id is `gainLevel` above it.
    void initLevelBuffGain();
    void ClearGainList();
    [[nodiscard]] std::string GetBuffGainString() const;

    [[nodiscard]] AffectType affectType() const override { return AffectType::Buff; }
    [[nodiscard]] cfg::battle::GainSourceType holderKind() const override;
    [[nodiscard]] std::span<const cfg::battle::SkillSelectorType> selectorTypes() const override;
    [[nodiscard]] DamageData getDamage(AttributerData& victim,
                                       const DamageExtraData& extra) override;
    [[nodiscard]] HealData getHeal(AttributerData& patient, const HealExtraData& extra) override;
    void Clear() override;

private:
    /// Skips an absent row.
    void appendGain(const cfg::battle::SkillGain* gainRow);
    void onGainApplied(const GainData& gain) override;

    cfg::battle::BuffOverrideType m_buffOverrideType{};
    cfg::battle::AffectTargetType m_target{};
    int m_specialLogic = 0;
    OrderedMap<std::int64_t, int> m_stackingDict;
    int m_gainLevel = 0;
    std::vector<Ref<GainData>> m_gainList;
};

} // namespace zel
