#pragma once

#include "zel/base/rect.h"
#include "zel/battle/affects/fwd.h"
#include "zel/battle/core/clock/time_scaled.h"
#include "zel/battle/core/fwd.h"
#include "zel/battle/units/animation_name_map.h"
#include "zel/battle/units/animation_speeds.h"
#include "zel/battle/units/battle_base_node.h"
#include "zel/battle/units/fwd.h"
#include "zel/config/enums/skill_enums.h"
#include "zel/config/enums/unit_enums.h"
#include "zel/platform/skeleton/fwd.h"

namespace zel {

class BattleEffect;
class SavedFields;

/// A unit of the battle: an enemy, a hero, a weapon or the wall. Effects, skills and targeting talk
/// to every unit through this class, and hold it as a `Life`.
///
/// It binds the unit to its record, plays its skeleton and raises its timed skill events. Positions
/// are in the world, and times in seconds.
class Attributer : public BattleBaseNode, public ITimeScaled {
public:
    using Animation = BattleConstants::Animation;

    /// A moment in a clip, as it is authored on the template.
    struct AnimationEvent {
        void savedFields(SavedFields& fields);

        float time = 0.0F;
        std::string eventName;
    };

    struct AnimationEventData {
        void savedFields(SavedFields& fields);

        Animation animationType{};
        std::vector<AnimationEvent> events;
    };

    void savedFields(SavedFields& fields);

    /// Unique within a battle.
    [[nodiscard]] virtual int indexId() const = 0;
    [[nodiscard]] virtual bool isActive() const = 0;
    virtual void isActive(bool value) = 0;
    [[nodiscard]] virtual const ClipNames& animationNameMap() const = 0;

    /// Binds the record. `indexId` must answer by now; the first argument is not read.
    virtual void activeAttributer(Attributer* attributer, Ref<AttributerData> attributerData);

    /// False before the first activation, and once the record has been released.
    [[nodiscard]] const Ref<AttributerData>& attributerData() const { return m_attributerData; }
    // These ask the record, and throw without one.
    [[nodiscard]] int attributerId() const;
    [[nodiscard]] cfg::battle::AttributerType attributerType() const;

    /// The battle time of the last activation.
    [[nodiscard]] float activeTime() const { return m_activeTime; }

    /// Rebuilds `attributesInfo`, in debug runs only.
    virtual void updateAttributesInfo();
    [[nodiscard]] const std::string& attributesInfo() const { return m_attributesInfo; }

    // A unit overrides those that it supports. Here each logs an error and answers zero.
    [[nodiscard]] virtual Rect getRect() const;
    [[nodiscard]] virtual Vector3 getBodyPosition() const;
    [[nodiscard]] virtual Vector3 getAttributerPosition() const;
    [[nodiscard]] virtual Vector3 getShootBasePosition() const;
    [[nodiscard]] virtual Vector3 getSkillActivePosition() const;
    [[nodiscard]] virtual Vector3 getSkillActivePosition(int shootMuzzleIndex) const;
    [[nodiscard]] virtual Vector3 getShootTowardPosition() const;
    virtual void setToward(Vector3 position);
    virtual void runTriggerSkill(Ref<SkillData> skillData, const TriggerData& triggerData);
    virtual void addBuff(Ref<BuffData> buffData, Life<Attributer> source);
    virtual void removeBuff(AffectBuff& affectBuff);
    virtual void addFrontBuffEffect(BattleEffect& effect);
    virtual void addBackBuffEffect(BattleEffect& effect);
    virtual TakeDamageData takeDamage(Life<Attributer> attacker, const DamageData& damageData);
    virtual TakeHealData takeHeal(Life<Attributer> healer, const HealData& healData);
    virtual void setWeaponVisible(bool visible);

    /// Reports to the skill logic that this unit has killed the enemy.
    virtual void finishKill(EnemyNode& enemyNode);

    /// Raises the unit's `WeaponHit` events. An enemy has none.
    void attributerHit(Attributer* target);

    /// Adds to the record's total, which is reported at most once in a second of battle time.
    virtual void addLostHp(int lostHp);

    [[nodiscard]] float getTimeScale() const override { return 1.0F; }

    // These throw for a kind that `animationNameMap` lacks, and do nothing without a skeleton.
    virtual void setAnimation(Animation animation, bool isLoop);
    virtual void addAnimation(Animation animation, bool isLoop, float delay);

    /// 0 when the unit has no such clip.
    [[nodiscard]] virtual float getSkeletonAnimationTime(Animation animation) const;
    virtual void setAnimationTimeScale(float timeScale);

    /// Speeds the attack clip up so that it fits the cooldown. A long cooldown changes nothing.
    void setAttackAnimationSpeed(float skillCdTime);
    void setMoveAnimationSpeed(float moveSpeed);
    void setAnimationSpeed(float speed);

    // Each plays its clip once and then Idle, and gives the time until the moment of the hit.
    float playAttackAnimation();
    float playSkillAnimation();

    void LoadAnimationEventsFromSerialized();
    void SaveAnimationEventsToSerialized();

    // A walking unit reads these every frame, and its update the two flags after them, so they
    // lie together.
    float baseAnimationMoveSpeed = 50.0F; ///< Set on the template: the walk plays as authored.
    AnimationSpeeds animationSpeeds;      ///< Filled at each activation.

private:
    bool m_hasTimePointEvent = false;
    bool m_hasTimeIntervalEvent = false;
    bool m_isWaitingCheckScheduler = false;

public:
    // Set on the template.
    Ref<SkeletonAnimation> skeletonAnimation;
    Ref<Transform> buffList; ///< The parent of the unit's buff objects.
    /// Plays the death of a unit that has no death clip of its own.
    Ref<SkeletonAnimation> deathSkeletonAnimation;
    std::string eventAttackName = "attacked"; ///< The event that marks the moment of a hit.
    std::vector<AnimationEventData> serializedAnimationEvents;

    // Filled at creation.
    Ref<Skeleton> skeleton;
    bool hasDeathAnimation = false;
    OrderedMap<Animation, float> animationTimeMap; ///< The lengths of the clips.

    // Filled at each activation.
    /// By kind of clip, with one event for each time.
    OrderedMap<Animation, std::vector<AnimationEvent>> animationEventTimeMap;

protected:
    Attributer() = default;

    void onCtor() override;

    /// Raises the `TimePoint` and `Interval` events, paused or not.
    void update() override;

    /// Reports the unit's unlocked events of that moment to the skill logic, if there are any.
    void raiseEvents(cfg::battle::SkillEventType moment, Vector3 origin = {},
                     EnemyNode* enemy = nullptr);

    /// A throttle tag of the unit's own, for subclasses.
    std::string m_ablePassTag;

private:
    template <class Result = void>
    Result unsupported() const;

    [[nodiscard]] std::string checkSchedulerKey() const;
    void reportLostHp();
    [[nodiscard]] float getAnimationEventTime(Animation animation,
                                              std::string_view eventName) const;
    float playOnce(Animation animation, float speed);

    Ref<AttributerData> m_attributerData;
    std::uint32_t m_activationCount = 0;
    float m_activeTime = 0.0F;
    std::string m_attributesInfo;
    std::string m_ablePassTimePointTag;
    std::string m_ablePassIntervalTag;
};

} // namespace zel
