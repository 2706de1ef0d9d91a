#pragma once

#include "zel/base/vector.h"
#include "zel/battle/core/attributers/attributer_map.h"
#include "zel/battle/core/attributers/carried_buffs.h"
#include "zel/battle/core/gains/gain_holder.h"
#include "zel/battle/core/skills/event_data.h"
#include "zel/battle/core/skills/event_owner.h"

namespace zel {

/// The record of one battle unit: a hero, a weapon, the wall or an enemy. It holds the unit's
/// attributes, its skill events, the buffs and gains on it, and one record for each skill, effect,
/// event and gain row that it has used. It returns to the pool when its reference count runs out.
class AttributerData : public GainHolder, public EventOwner {
public:
    [[nodiscard]] virtual int indexId() const { return m_indexId; }
    virtual void indexId(int id) { m_indexId = id; }
    [[nodiscard]] virtual int attributerId() const { return m_attributerId; }
    [[nodiscard]] virtual cfg::battle::AttributerType attributerType() const {
        return m_attributerType;
    }
    [[nodiscard]] virtual cfg::battle::WeaponType weaponType() const { return {}; }
    [[nodiscard]] virtual std::vector<cfg::battle::GroupType> groupType() const { return {}; }
    [[nodiscard]] virtual cfg::battle::ElementalType elementalType() const { return {}; }
    /// The subclass creates and releases the container; `Clear` leaves it alone.
    [[nodiscard]] virtual Ref<AttributesData> attributes() const { return m_attributes; }
    virtual void attributes(const Ref<AttributesData>& container) { m_attributes = container; }
    [[nodiscard]] virtual int waveIndex() const { return 0; }
    [[nodiscard]] virtual float distanceToWall() const;
    [[nodiscard]] virtual bool isElite() const { return false; }
    [[nodiscard]] virtual bool isBoss() const { return false; }
    [[nodiscard]] virtual bool isEliteOrBoss() const { return false; }
    /// Health as a fraction of its maximum.
    [[nodiscard]] virtual float getHealthPercent() const;

    [[nodiscard]] bool isActive() const { return m_isActive; }
    [[nodiscard]] const std::string& prefabPath() const { return m_prefabPath; }
    [[nodiscard]] const TriggerQueue& triggerQueue() const { return m_triggerQueue; }
    [[nodiscard]] Vector3 position() const { return m_position; }
    void position(Vector3 value) { m_position = value; }

    virtual void activeAttributer() {}
    virtual void deactiveAttributer();

    // A unit that can be hit or healed overrides these; here they log an error and do nothing.
    virtual TakeDamageData takeDamage(const DamageData& damage);
    virtual TakeHealData takeHeal(const HealData& heal);

    void IncreaseRefCount() { ++m_refCount; }
    /// As `TryRelease`, with a warning when it releases the record.
    void DecreaseRefCount();
    /// Gives up one reference, and releases the record with the last.
    void TryRelease();
    void Clear() override;

    // The unit's one record of a row, built at the first request. `skill` and `affect` may be
    // absent.
    Ref<SkillData> getSkillData(const cfg::battle::Skill& row, const TriggerQueue& origins);
    Ref<AffectData> getAffectData(const Ref<SkillData>& skill, const cfg::battle::SkillAffect& row,
                                  const TriggerQueue& origins);
    Ref<BulletData> getBulletData(const Ref<SkillData>& skill,
                                  const cfg::battle::SkillProjectileAffect& row,
                                  const TriggerQueue& origins);
    Ref<BuffData> getBuffData(const Ref<SkillData>& skill, const cfg::battle::Buff& row,
                              const TriggerQueue& origins);
    Ref<CallData> getCallData(const Ref<SkillData>& skill, const cfg::battle::SkillCall& row,
                              const TriggerQueue& origins);
    Ref<EventData> getEventData(const Ref<SkillData>& skill, const Ref<AffectBaseData>& affect,
                                int branchId, EventerType eventerType,
                                const cfg::battle::SkillEvent& row, const TriggerQueue& origins);
    Ref<GainData> getGainData(const cfg::battle::SkillGain& row, int eventId);
    /// Absent unless `getGainData` has built it.
    [[nodiscard]] Ref<GainData> getEventGainData(int gainId) const;
    [[nodiscard]] const AttributerMap& attributerMap() const { return m_attributerMap; }

    /// Enters the events of the unit itself. Null rows are skipped.
    void initSkillEventMap(std::span<const cfg::battle::SkillEvent* const> skillEventList,
                           int branchId = 1);
    // Both test the waiting events of the unit, of its skills and of its effects again.
    void cardUpdateEventUnlockMap(const CardData& card);
    void weaponMergeUpdateEventUnlockMap();

    void addKillEnemy(int enemyStyleId);
    /// From the battle's kill record for this attributer id, which outlives the unit's own count.
    [[nodiscard]] int getKillEnemyCount(int enemyStyleId) const;

    /// As `applyGain`, on the final modifier layers.
    void applyFinalGain(GainData& gain, int stacks = 0);
    void removeFinalGain(GainData& gain) { removeGain(gain); }
    /// Offers the gain to the unit and to the records that it has now. A gain is routed only once.
    void applyAttributerGain(GainData& gain, int stacks = 0) final;
    void removeAttributerGain(GainData& gain) final;
    /// Leaves the registries of the routed gains. Their modifiers stay.
    virtual void clearAllGains();
    /// The routed gains that have not been released, in order of routing.
    [[nodiscard]] const std::vector<Ref<GainData>>& applyGainDatas() const;
    [[nodiscard]] cfg::battle::GainSourceType holderKind() const override { return {}; }

    /// `runningBuffId` is the index id under which the buff's record counts this buff's stacks.
    void addBuff(BuffData& buff, std::int64_t runningBuffId);
    /// Undoes the oldest `addBuff` of this record, even when the handle has turned false since.
    /// A gain goes with the last buff that grants its tag. Does nothing for a buff not on the unit.
    void removeBuff(const Ref<BuffData>& buff);
    /// The same for one copy among several, which differ if the record changed between them.
    void removeBuff(const Ref<BuffData>& buff, std::int64_t runningBuffId);
    void removeControlBuff();
    void applyBuffGain(BuffData& buff, std::int64_t runningBuffId);
    /// Takes back the gains as `removeBuff` does, and leaves the buff on the unit.
    void removeBuffGain(const Ref<BuffData>& buff);
    /// Takes the unit's own modifiers of every buff gain that is meant for monsters off.
    void removeAllBuffGain();

    [[nodiscard]] bool isInvincible() const { return m_buffs.counters().invincibleCount > 0; }
    [[nodiscard]] bool isImmuneDamage() const { return m_buffs.counters().immuneDamageCount > 0; }
    [[nodiscard]] bool isImmuneControl() const { return m_buffs.counters().immuneControlCount > 0; }
    [[nodiscard]] bool hasDebuff() const { return m_buffs.counters().debuffCount > 0; }
    [[nodiscard]] bool hasControlBuff() const { return m_buffs.counters().controlCount > 0; }
    [[nodiscard]] bool hasElementTypeBuff(cfg::battle::ElementalType element) const;
    [[nodiscard]] bool hasStatusBuff(cfg::battle::StatusType status) const;
    [[nodiscard]] std::vector<cfg::battle::ElementalType> getElementTypeList() const;
    [[nodiscard]] std::vector<cfg::battle::StatusType> getStatusTypeList() const;

    /// The health lost so far, summed by the unit's node for the lost-health triggers.
    int lostHp = 0;
    /// The unit's slot, kept for the logic module.
    int positionIndex = 0;

protected:
    AttributerData();

    /// The first step of a subclass's initialisation: active, with one reference.
    void InitBase();

    [[nodiscard]] const std::vector<CarriedBuff>& buffList() const { return m_buffs.list(); }

    int m_attributerId = 0;
    cfg::battle::AttributerType m_attributerType{};
    std::string m_prefabPath;
    /// Kills by enemy style id.
    OrderedMap<int, int> m_killEnemyMap;

private:
    /// The serial under which the gains of a buff that is not on the unit are noted.
    static constexpr std::uint64_t kNotCarried = 0;

    /// A gain that a buff has put on the unit, with all it takes to undo it once it is released.
    struct BuffGain {
        Ref<BuffData> buff;
        std::uint64_t serial = kNotCarried;
        Ref<GainData> gain;
        const cfg::battle::SkillGain* row = nullptr;
        int buffId = 0;
    };

    /// True when the record is due to be released.
    [[nodiscard]] bool dropReference();

    void grantBuffGains(BuffData& buff, std::int64_t runningBuffId, std::uint64_t serial);
    void revokeBuffGains(const Ref<BuffData>& buff, std::uint64_t serial);
    void revokeBuffGain(const BuffGain& revoked);
    void removeBuffAt(std::size_t index);
    [[nodiscard]] const std::string& tagOf(const BuffGain& granted);
    void leaveRegistryOf(const GainData& gain);

    [[nodiscard]] bool belongsToEnemy() const final;
    [[nodiscard]] bool isTargetOf(const GainData& gain) const final;
    void addModifiers(const GainData& gain, int count) final;
    bool removeModifiers(std::string_view gainTag, UnitGainRows unitRows) final;
    void onGainApplied(const GainData& gain) final;
    void reapplyGain(GainData& gain) final;

    bool m_isActive = true;
    int m_indexId = 0;
    int m_refCount = 0;
    Vector3 m_position{};
    Ref<AttributesData> m_attributes;
    TriggerQueue m_triggerQueue;
    AttributerMap m_attributerMap;
    CarriedBuffs m_buffs;
    std::vector<BuffGain> m_buffGains;
    /// Released gains are dropped when the list is read.
    mutable std::vector<Ref<GainData>> m_applyGainDatas;
    /// The gains that were last applied on the final layers.
    std::vector<Ref<GainData>> m_finalGains;
    /// Memory for `tagOf`.
    std::string m_spareTag;
};

} // namespace zel
