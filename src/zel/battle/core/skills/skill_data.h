#pragma once

#include "zel/base/numbers.h"
#include "zel/battle/core/gains/gain_holder.h"
#include "zel/battle/core/skills/event_owner.h"
#include "zel/battle/core/skills/trigger_queue.h"
#include "zel/config/rows/skill.h"

namespace zel {

/// One skill of one unit: its row, attributes, effect record, cooldown and skill events.
/// Get it from `AttributerData::getSkillData`, which makes one per row and owns it.
class SkillData final : public GainHolder, public EventOwner {
public:
    SkillData();

    [[nodiscard]] static Ref<SkillData> Create(AttributerData& owner, const cfg::battle::Skill& row,
                                               const TriggerQueue& triggerQueue);
    void Init(AttributerData& owner, const cfg::battle::Skill& row,
              const TriggerQueue& triggerQueue);

    // Both run once the owner has cached the record, since an event may lead back to this skill.
    void initAffectData();
    void initSkillEventMap();

    [[nodiscard]] const cfg::battle::Skill* skillConfig() const { return m_skillConfig; }
    [[nodiscard]] const Ref<SkillAttrData>& attributes() const { return m_attributes; }
    /// Absent when `affectGroupId` names no effect row.
    [[nodiscard]] const Ref<AffectBaseData>& affectData() const { return m_affectData; }
    [[nodiscard]] const Ref<AttributerData>& attributerData() const { return m_attributerData; }
    [[nodiscard]] bool isActivate() const { return m_isActivate; }
    [[nodiscard]] const TriggerQueue& triggerQueue() const { return m_triggerQueue; }

    [[nodiscard]] int skillId() const { return row().Id; }
    [[nodiscard]] int branchId() const { return row().Branch; }
    [[nodiscard]] cfg::battle::SkillType skillType() const { return row().SkillType; }
    [[nodiscard]] const auto& groupType() const { return row().GroupType; }
    [[nodiscard]] cfg::battle::SkillCdType skillCdType() const { return row().SkillCdType; }
    [[nodiscard]] cfg::battle::ZoneType zoneType() const { return row().SkillZoneType; }
    [[nodiscard]] int affectGroupId() const { return row().AffectGroup; }
    /// Seconds between two waves.
    [[nodiscard]] float repeatGap() const { return millisecondsToSeconds(row().RepeatGap); }
    [[nodiscard]] auto skillBaseType() const { return row().SkillAffectType; }
    /// Null where an id names no row.
    [[nodiscard]] const auto& skillEvents() const { return row().SkillEvent_Ref; }
    [[nodiscard]] const std::string& gemPrefab() const { return row().GemPrefab; }

    [[nodiscard]] cfg::battle::GainSourceType holderKind() const override;
    void Clear() override;

    /// The remaining cooldown in seconds, counted down by the unit's skill.
    float cdCurrent = 0.0F;

private:
    [[nodiscard]] const cfg::battle::Skill& row() const { return deref(m_skillConfig); }

    void reportConfigFaults() const;
    [[nodiscard]] bool hasWavesWithoutGap() const;

    [[nodiscard]] bool belongsToEnemy() const override;
    [[nodiscard]] bool isTargetOf(const GainData& gain) const override;
    void addModifiers(const GainData& gain, int count) override;
    bool removeModifiers(std::string_view gainTag, UnitGainRows unitRows) override;
    void onGainApplied(const GainData& gain) override;

    const cfg::battle::Skill* m_skillConfig = nullptr;
    Ref<SkillAttrData> m_attributes;
    Ref<AffectBaseData> m_affectData;
    Ref<AttributerData> m_attributerData;
    bool m_isActivate = false;
    TriggerQueue m_triggerQueue;
};

} // namespace zel
