#pragma once

#include "zel/battle/affects/enemy_list.h"
#include "zel/battle/collision/targeting/enemy_and_angle.h"
#include "zel/battle/core/skills/trigger_data.h"
#include "zel/platform/routines/routine.h"

#include <optional>
#include <string>

namespace zel {

class AcousticsConfig;
class BulletConfig;

/// The effects that a skill waits for. Later hops of a chain add to the list while it waits.
using SharedAffectList = std::shared_ptr<std::vector<Life<BaseAffect>>>;

/// One skill of one unit: its cooldown, its casts, its triggered uses, and the emitters that turn
/// either into effects on the field. Times are battle seconds and angles degrees on the ground.
///
/// A cast finds a target, raises the start event, turns the unit, waits for the attack clip's hit,
/// runs `runSkillAffect` and raises the end event. A subclass says which emitter that is.
///
/// Make skills with `std::make_shared`: their routines and trigger records keep them alive.
class BaseSkill : public std::enable_shared_from_this<BaseSkill> {
public:
    explicit BaseSkill(Life<Attributer> owner) : attributer(owner) {}
    BaseSkill(const BaseSkill&) = delete;
    BaseSkill& operator=(const BaseSkill&) = delete;
    virtual ~BaseSkill();

    /// Binds the record. Cooldown that is left in it carries over.
    virtual void activeSkill(Ref<SkillData> record);
    /// Stops the search and the latest use, without `onSkillStop`.
    virtual void deactiveSkill();
    /// Counts the cooldown down and fires. The unit's controller calls it once a frame.
    virtual void Update();
    /// Emits at once: no cooldown, search, clip or events.
    virtual void runBeginningSkill();
    virtual Routine runSkillAffect() = 0;
    // Each sets its flag, on which the cooldown waits, and raises its skill events.
    virtual void skillStart();
    virtual void skillDone();
    /// Uses the skill for a skill event. The cooldown and its flags are left alone.
    virtual void runTriggerSkill(const TriggerData& trigger);
    /// Stops the latest use, but not a search. A stopped cast is done, and raises no end event.
    virtual void stopSkill();
    virtual void onSkillStop() {}
    virtual Routine triggerCommonSkillAffect(TriggerData trigger);
    virtual Routine triggerSkillAffect(TriggerData trigger);

    // These read the record, and throw without one.
    [[nodiscard]] float cdCurrent() const;
    void cdCurrent(float seconds);
    [[nodiscard]] int skillId() const;
    [[nodiscard]] cfg::battle::SkillType skillType() const;
    [[nodiscard]] cfg::battle::SkillCdType skillCdType() const;
    [[nodiscard]] int affectId() const;
    [[nodiscard]] float waveInterval() const;
    [[nodiscard]] int skillRange() const;  ///< 10000 where the record has 0.
    [[nodiscard]] int affectWave() const;  ///< At least 1.
    [[nodiscard]] int affectCount() const; ///< Shots in a wave; at least 1.
    [[nodiscard]] int affectAngle() const;
    [[nodiscard]] int affectRadius() const;

    /// Swings the owner's aim round, in 0.05 s at most.
    Routine turnToAttackTarget(Life<EnemyNode> enemy);
    /// Takes effects out of the list as they end, until it is empty.
    Routine waitAllAffectDone(SharedAffectList affects);
    static void shootCommonBullet(Life<Attributer> owner, std::shared_ptr<BulletConfig> config);

    // Emitters for `runSkillAffect`. Those that aim take the target from `enemyAndAngle`, and emit
    // nothing if it holds none. An emitter throws if the skill's effect is of another kind, and
    // ends if the skill's record is released under it. Stopping one leaves its effects running.
    Routine commonBulletSkill();
    Routine commonBulletTrackSkill();
    Routine commonLaserOnceSkill();
    Routine commonLaserSkill();
    Routine commonLaserTrackSkill();
    Routine commonSingleSkill();
    Routine commonThrowSkill();
    Routine commonBoomerangSkill();
    Routine commonBlackHoleSkill();
    Routine commonFullFadeHaloSkill();
    Routine commonLandminesSkill();
    Routine commonRectMoveSkill();
    Routine commonCircleSkill();
    Routine commonElectricTrackSkill();

    // The hops of chain lightning. Each makes at most one arc, which asks for the next hop when it
    // arrives. `attacked` holds the enemies of this chain, `excluded` those of the whole wave.
    Routine affectElectricTrack(Life<Attributer> start, SharedAffectList affects,
                                SharedEnemyList attacked, SharedEnemyList excluded);
    void affectElectricTrack(Life<EnemyNode> start, SharedAffectList affects,
                             SharedEnemyList attacked, SharedEnemyList excluded);
    void affectElectricTrack(Vector3 start, SharedAffectList affects, SharedEnemyList attacked,
                             SharedEnemyList excluded);
    void affectElectricTrack(Life<BaseAffect> start, SharedAffectList affects,
                             SharedEnemyList attacked, SharedEnemyList excluded);
    /// Beams from enemy to enemy on the beat of the waves, all found around the first.
    Routine electricLine(Life<EnemyNode> start, SharedEnemyList excluded, SharedAffectList affects);

    // Emitters for `triggerSkillAffect`: areas and fields.
    Routine triggerCircleSkill(TriggerData trigger);
    Routine triggerCircleBoomSkill(TriggerData trigger);
    Routine triggerFadeCircleSkill(TriggerData trigger);
    Routine triggerScaleCircleSkill(TriggerData trigger);
    Routine triggerGroundCircleSkill(TriggerData trigger);
    Routine triggerGroundFadeCircleSkill(TriggerData trigger);
    Routine triggerGroundScaleCircleSkill(TriggerData trigger);
    Routine triggerCircleMove(TriggerData trigger);
    Routine triggerFadeHaloSkill(TriggerData trigger);
    Routine triggerGroundFadeHaloSkill(TriggerData trigger);
    Routine triggerGroundFadeHaloAttributerSkill(TriggerData trigger);
    Routine tiggerRectangleSkill(TriggerData trigger);
    Routine triggerFadeRectangleSkill(TriggerData trigger);
    Routine tiggerGroundRectangleSkill(TriggerData trigger);
    Routine tiggerGroundFadeRectangleSkill(TriggerData trigger);
    Routine tiggerGroundScaleRectangleSkill(TriggerData trigger);
    Routine triggerRectangleBoomSkill(TriggerData trigger);
    Routine triggerRectMoveSkill(TriggerData trigger);
    Routine triggerRingSkill(TriggerData trigger);
    Routine triggerBlackHoleSkill(TriggerData trigger);
    Routine triggerGroundBlackHoleSkill(TriggerData trigger);
    Routine triggerFullSkill(TriggerData trigger);
    Routine triggerAheadWallFullSkill(TriggerData trigger);

    // Projectiles.
    Routine triggerBulletSkill(TriggerData trigger);
    Routine triggerBulletAverageSkill(TriggerData trigger);
    Routine triggerBulletTilingSkill(TriggerData trigger);
    Routine triggerBulletTrackSkill(TriggerData trigger);
    Routine triggerThrowSkill(TriggerData trigger);
    Routine triggerBoomerangSkill(TriggerData trigger);

    // Beams and arcs.
    Routine triggerLaserOnceSkill(TriggerData trigger);
    Routine triggerLaserSkill(TriggerData trigger);
    Routine triggerLaserTrackSkill(TriggerData trigger);
    Routine triggerElectricSkill(TriggerData trigger);
    Routine triggerElectricTrackSkill(TriggerData trigger);

    // On the trigger's one enemy.
    Routine triggerSingleSkill(TriggerData trigger);
    Routine triggerDeathSkill(TriggerData trigger);
    Routine triggerTeleportSkill(TriggerData trigger);

    Life<Attributer> attributer; ///< The owner.
    Ref<SkillData> skillData;
    Ref<AffectBaseData> affectData;
    float skillCdTime = 0.0F;   ///< The full cooldown, with the owner's `FireRate`.
    bool isActiveSkill = false; ///< Asks an `Active` skill to fire as soon as it is ready.
    bool isSkillReady = false;
    bool isSkillStart = false;
    bool isSkillDone = false;
    EnemyAndAngle enemyAndAngle;        ///< The target. Emitters that search again overwrite it.
    EnemyAndAngle pursuitEnemyAndAngle; ///< The enemy that wears the pursuit marker.
    Vector3 skillPosition{};            ///< Where the end event happens, unless it is zero.
    std::shared_ptr<AcousticsConfig> affectWaveAudioConfig; ///< Null is silent.
    // Routine tags, empty for none. Only the latest is kept, and an earlier routine runs on.
    std::string prepareSkillCor;
    std::string runSkillCor;
    int shootMuzzleIndex = 0;

protected:
    /// Tells the uses of one skill apart, since they may overlap.
    using UseId = std::uint64_t;

    Routine skillRunner();
    /// Tries every 0.1 s until it has a target or the owner is no longer active.
    Routine seekEnemy();
    Routine skillExecute(UseId use);
    Routine skillTriggerRunner(Routine emitter, TriggerData trigger, UseId use);

    /// The use that `runSkillCor` names, and so the one that `stopSkill` stops.
    [[nodiscard]] UseId latestUse() const { return m_latestUse; }
    /// The use that an emitter belongs to. Valid until the emitter's first wait.
    [[nodiscard]] UseId emittingUse() const { return m_emittingUse; }

private:
    [[nodiscard]] bool isOwnerActive() const;
    [[nodiscard]] bool isOwnedByEnemy() const;
    [[nodiscard]] float fullCooldown() const;
    void countDown();
    void fire();
    void startUse(Routine routine, UseId use, bool isCast);
    void searchOnce();
    [[nodiscard]] float playCastClip();
    /// Without an origin they happen at the target, or at the owner if there is none.
    void raiseEvents(cfg::battle::SkillEventType moment, std::optional<Vector3> origin,
                     Life<IEnemyNode> target);

    UseId m_useCount = 0;
    UseId m_latestUse = 0;
    UseId m_emittingUse = 0;
    bool m_isLatestUseCast = false;
};

} // namespace zel
