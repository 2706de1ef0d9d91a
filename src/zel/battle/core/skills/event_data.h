#pragma once

#include "zel/base/enum.h"
#include "zel/base/numbers.h"
#include "zel/battle/core/gains/gain_holder.h"
#include "zel/battle/core/skills/trigger_queue.h"
#include "zel/battle/core/skills/unlock_status.h"
#include "zel/config/rows/skill_event.h"

namespace zel {

/// What lists a skill event: the unit itself, one of its skills, or one of its effects.
ZEL_ENUM(EventerType, Attributer, Skiller, Affecter);

/// One skill event of one unit: whether it is unlocked, how often it has fired, and the skill, buff
/// and gain that it triggers. Get it from `AttributerData::getEventData`, which owns it.
class EventData final : public GainHolder {
public:
    /// The skill and the effect may be absent.
    [[nodiscard]] static Ref<EventData> Create(AttributerData& owner, const Ref<SkillData>& skill,
                                               const Ref<AffectBaseData>& affect, int branchId,
                                               EventerType eventerType,
                                               const cfg::battle::SkillEvent& row,
                                               const TriggerQueue& triggerQueue);
    void Init(AttributerData& owner, const Ref<SkillData>& skill, const Ref<AffectBaseData>& affect,
              int branchId, EventerType eventerType, const cfg::battle::SkillEvent& row,
              const TriggerQueue& triggerQueue);

    /// Runs once the owner has cached the record, since what it triggers may lead back to it.
    void initEventTriggerData();

    UnlockStatus updateEventUnlock();
    void updateCardUnlockStatus();
    void updateWeaponMergeUnlockStatus();

    /// Counts a firing, at the present battle time.
    void setBeTrigger();

    [[nodiscard]] const cfg::battle::SkillEvent* skillEvent() const { return m_skillEvent; }
    [[nodiscard]] int branchId() const { return m_branchId; }
    [[nodiscard]] EventerType eventerType() const { return m_eventerType; }
    [[nodiscard]] const Ref<AttributerData>& attributerData() const { return m_attributerData; }
    [[nodiscard]] const Ref<SkillData>& skillData() const { return m_skillData; }
    [[nodiscard]] const Ref<AffectBaseData>& affectData() const { return m_affectData; }
    [[nodiscard]] const Ref<EventAttrData>& attributes() const { return m_attributes; }
    [[nodiscard]] UnlockStatus unlockStatus() const { return m_unlockStatus; }
    [[nodiscard]] const Ref<SkillData>& triggerSkillData() const { return m_triggerSkillData; }
    [[nodiscard]] const Ref<BuffData>& triggerBuffData() const { return m_triggerBuffData; }
    [[nodiscard]] const Ref<GainData>& triggerGainData() const { return m_triggerGainData; }
    [[nodiscard]] int unlockCardId() const { return m_unlockCardId; }
    [[nodiscard]] int unlockWeaponMergeLevel() const { return m_unlockWeaponMergeLevel; }
    [[nodiscard]] const TriggerQueue& triggerQueue() const { return m_triggerQueue; }

    [[nodiscard]] int eventId() const { return row().Id; }
    [[nodiscard]] cfg::battle::UnlockType unlockType() const { return row().Unlock; }
    [[nodiscard]] auto skillEventType() const { return row().SkillEventType; }
    [[nodiscard]] const auto& eventSelectorType() const { return row().EventSelectorType; }
    /// In seconds.
    [[nodiscard]] float triggerDelay() const { return millisecondsToSeconds(row().Delay); }
    [[nodiscard]] int triggerSkillId() const { return row().SkillId; }
    [[nodiscard]] int triggerBuffId() const { return row().BuffId; }
    [[nodiscard]] int triggerGainId() const { return row().GainId; }
    /// A value of `BattleConstants::SpecialLogic`.
    [[nodiscard]] int specialLogic() const { return row().SpLogic; }

    [[nodiscard]] std::string ToString() const { return row().DevDesc; }

    [[nodiscard]] cfg::battle::GainSourceType holderKind() const override;
    void Clear() override;

    /// Starts from the count that a restored battle has saved.
    int curTriggerCount = 0;
    /// In battle seconds.
    float lastTriggerTime = 0.0F;

private:
    [[nodiscard]] const cfg::battle::SkillEvent& row() const { return deref(m_skillEvent); }

    void extendTriggerQueue(const TriggerQueue& origins);
    [[nodiscard]] UnlockStatus decideUnlock() const;
    [[nodiscard]] UnlockStatus decideWeaponUnlock() const;

    [[nodiscard]] bool isTargetOf(const GainData& gain) const override;
    void addModifiers(const GainData& gain, int count) override;
    bool removeModifiers(std::string_view gainTag, UnitGainRows unitRows) override;

    const cfg::battle::SkillEvent* m_skillEvent = nullptr;
    int m_branchId = 0;
    EventerType m_eventerType = EventerType::Attributer;
    Ref<AttributerData> m_attributerData;
    Ref<SkillData> m_skillData;
    Ref<AffectBaseData> m_affectData;
    Ref<EventAttrData> m_attributes;
    UnlockStatus m_unlockStatus = UnlockStatus::None;
    Ref<SkillData> m_triggerSkillData;
    Ref<BuffData> m_triggerBuffData;
    Ref<GainData> m_triggerGainData;
    int m_unlockCardId = 0;
    int m_unlockWeaponMergeLevel = 0;
    TriggerQueue m_triggerQueue;
};

} // namespace zel
