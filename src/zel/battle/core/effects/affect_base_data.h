#pragma once

#include "zel/battle/core/damage/affect_type.h"
#include "zel/battle/core/gains/gain_holder.h"
#include "zel/battle/core/skills/event_owner.h"
#include "zel/battle/core/skills/trigger_queue.h"
#include "zel/config/enums.h"

#include <span>
#include <string>

namespace zel {

/// The record of one effect row on one unit, shared by all running effects of that row. It works
/// out what a hit asks of its target. The unit's cache makes, owns and releases it.
class AffectBaseData : public GainHolder, public EventOwner {
public:
    /// Picks the path rule of `BattleAOT::DefenceConstantsHelper` that suits the effect's owner.
    [[nodiscard]] static std::string getAffectPrefabPath(AttributerData& owner, SkillData& skill,
                                                         AffectBaseData& affect);

    /// Runs once the owner has cached the record, since an event may lead back to this effect.
    void initAffectEventDict();

    [[nodiscard]] virtual bool isValid() const { return false; }
    [[nodiscard]] virtual AffectType affectType() const = 0;
    [[nodiscard]] virtual std::span<const cfg::battle::SkillSelectorType> selectorTypes() const = 0;

    void Clear() override;

    /// The request for one hit on `target`. Allocates nothing outside debug runs.
    [[nodiscard]] virtual DamageData getDamage(AttributerData& target,
                                               const DamageExtraData& extra);

    /// Only a buff heals; the other kinds log an error and ask for nothing.
    [[nodiscard]] virtual HealData getHeal(AttributerData& target, const HealExtraData& extra);

    [[nodiscard]] int affectId() const { return m_affectId; }
    [[nodiscard]] bool isActive() const { return m_isActive; }
    void isActive(bool active) { m_isActive = active; }

    /// The unit whose effect this is.
    [[nodiscard]] const Ref<AttributerData>& attributerData() const { return m_attributerData; }
    /// The container that the owner had when the record was made.
    [[nodiscard]] const Ref<AttributesData>& baseAttributes() const { return m_baseAttributes; }

    // Absent for an effect made without a skill, which has no template path or trigger chain
    // either.
    [[nodiscard]] const Ref<SkillData>& skillData() const { return m_skillData; }
    [[nodiscard]] const Ref<SkillAttrData>& skillAttributes() const { return m_skillAttributes; }

    [[nodiscard]] const std::string& prefabPath() const { return m_prefabPath; }
    void prefabPath(std::string_view path) { m_prefabPath = path; }
    void setPrefabPath(std::string_view path) { m_prefabPath = path; }

    /// Null where an id names no row.
    [[nodiscard]] auto skillEventList() const { return m_skillEventList; }
    [[nodiscard]] const TriggerQueue& triggerQueue() const { return m_triggerQueue; }

    /// `None` unless the owner is a weapon.
    [[nodiscard]] cfg::battle::WeaponType weaponType() const;
    /// `All` without a skill.
    [[nodiscard]] cfg::battle::ZoneType zoneType() const;

    /// The debug listing of the gains on the effect's own attributes.
    [[nodiscard]] virtual std::string GetGainString() const = 0;

protected:
    using EventRows = std::span<const cfg::battle::SkillEvent* const>;

    void InitBase(AttributerData& owner, const Ref<SkillData>& skill, int affectId,
                  EventRows skillEvents, const TriggerQueue& triggerQueue);

private:
    [[nodiscard]] bool belongsToEnemy() const override;

    int m_affectId = 0;
    bool m_isActive = false;
    Ref<AttributerData> m_attributerData;
    Ref<AttributesData> m_baseAttributes;
    Ref<SkillData> m_skillData;
    Ref<SkillAttrData> m_skillAttributes;
    std::string m_prefabPath;
    EventRows m_skillEventList;
    mutable cfg::battle::WeaponType m_weaponType = cfg::battle::WeaponType::None;
    TriggerQueue m_triggerQueue;
};

} // namespace zel
