#pragma once

#include "zel/base/event.h"
#include "zel/battle/collision/i_enemy_node.h"
#include "zel/battle/units/attributer.h"
#include "zel/battle/units/enemies/enemy_buff_list.h"
#include "zel/platform/tweens/tween.h"

#include <memory>

namespace zel {

class BaseEnemyModel;
class CollideController;
class EliteInfoNode;
class EnemyInfoNode;
class EnemyStateMachine;
class SceneObjectShake;

/// How urgently the frame's budget advances an enemy's skeleton.
ZEL_ENUM(EnemySkeletonUpdatePriority, ForceUpdate, High, Normal);

/// One enemy on the field: a pooled scene object that the logic module activates with a record.
///
/// A `Life` of it is true from `activeEnemy` until the node returns to its pool. That is at the end
/// of its death clip, or later, when the last of its running skills lets go of it.
class EnemyNode : public Attributer, public IEnemyNode {
public:
    EnemyNode();
    ~EnemyNode() override;

    void savedFields(SavedFields& fields);

    virtual void activeEnemy(Ref<EnemyData> enemyData);

    /// Applies the enemy's scale. It runs once for each node, so a reused one keeps its first size.
    virtual void initSize();

    /// Null while the node is pooled.
    [[nodiscard]] const Ref<EnemyData>& enemyData() const { return m_enemyData; }
    // These throw while it is pooled.
    [[nodiscard]] int enemyId() const;
    [[nodiscard]] Ref<AttributesData> attributes() const;
    [[nodiscard]] bool isBlockBullet() const;
    [[nodiscard]] bool isBulletTurn() const;

    // These throw before the first activation.
    [[nodiscard]] EnemyStateMachine& stateMachine() const { return deref(m_stateMachine.get()); }
    [[nodiscard]] CollideController& collideController() const { return *m_collideController; }

    [[nodiscard]] int indexId() const final { return m_currentIndexId; }
    [[nodiscard]] bool isActive() const final { return m_isActive; }
    void isActive(bool value) final { m_isActive = value; }
    [[nodiscard]] float getTimeScale() const override { return BattleConstants::EnemyTimeScale; }

    [[nodiscard]] int getIndexId() const final { return m_currentIndexId; }
    [[nodiscard]] int getEnemyId() const final { return enemyId(); }
    [[nodiscard]] bool isDead() const override { return isDeath; }
    [[nodiscard]] bool isEnemyActive() const override { return m_isActive; }
    [[nodiscard]] float getHp() const final;
    void getMonsterType(bool& isBoss, bool& isElite) const final;

    /// The body on the ground, relative to the node.
    [[nodiscard]] const Rect& bodyRect() const { return m_bodyRect; }
    [[nodiscard]] Rect getRect() const override { return m_bodyRect; }
    [[nodiscard]] Rect GetBodyRectWorldCorners() const final;
    [[nodiscard]] bool isBodyInScreen() const override;
    [[nodiscard]] bool isBodyPartInScreen() const final;
    [[nodiscard]] Vector3 getBodyPosition() const override { return bodyCenter->position(); }
    [[nodiscard]] Vector3 getAttributerPosition() const override;
    [[nodiscard]] Vector3 getHeadPosition() const;
    [[nodiscard]] Vector3 getSkillActivePosition() const override;
    /// 0 is the first muzzle bone and any other index the second; zero without that bone.
    [[nodiscard]] Vector3 getSkillActivePosition(int shootMuzzleIndex) const override;

    // The nearest place at which the body is within the enemies' area, or between two edges.
    [[nodiscard]] Vector3 confined(Vector3 position) const;
    [[nodiscard]] float confinedX(float x, float left, float right) const;

    /// All zero, and nothing happens, unless the enemy can be hurt now. The attacker may be null.
    TakeDamageData takeDamage(Life<Attributer> attacker, const DamageData& damageData) override;
    TakeHealData takeHeal(Life<Attributer> healer, const HealData& healData) override;
    virtual void enemyHealthPointChange();
    virtual void enemyTakeHit();

    // Knockback and drag run on engine time, so a pause does not hold them.
    virtual void hitKnockbackAngle(float knockbackForce, float knockbackAngle);
    virtual void hitKnockbackDirection(float knockbackForce, Vector3 knockbackDirection);
    virtual void hitDrag(int gravityForce, float duration);
    virtual void takeGravity(Vector3 gravityCenter, float gravityForce, float duration);

    /// Ties a tween that moves the enemy to this activation: it is killed when the node is pooled.
    void keepMove(const Tween& move);

    // A running skill holds the node, which then outlasts its death. Give the hold back through a
    // `Life`, and only while that is true: the node cannot tell a late call from a new holder's.
    virtual void IncreaseRefCount();
    virtual void DecreaseRefCount();
    virtual void startDeath();
    /// Hides the node and gives up its own reference.
    virtual void remove();

    void runTriggerSkill(Ref<SkillData> skillData, const TriggerData& triggerData) override;
    /// Makes and activates a skill, and enters it in `enemySkillMap`.
    std::shared_ptr<EnemySkill> learnSkill(const Ref<SkillData>& skillData);

    void addBuff(Ref<BuffData> buffData, Life<Attributer> source) override;
    virtual void createBuff(Ref<BuffData> buffData, Life<Attributer> source);
    /// The end callback of a buff object: counts it out and returns it to its pool.
    void removeBuff(AffectBuff& affectBuff) override;
    /// Removes every buff of the record's id.
    virtual void removeBuff(Ref<BuffData> buffData, bool isAuraBuff);
    virtual void addAuraBuff(std::int64_t affectIndexId, Ref<BuffData> buffData,
                             Life<Attributer> source);
    virtual void removeAuraBuff(std::int64_t affectIndexId, Ref<BuffData> buffData);
    /// For an aura whose record may be gone.
    void removeAuraBuff(std::int64_t affectIndexId, int buffId);
    /// Ends the buff objects. The enemy's record is left as it is.
    virtual void removeAllBuff();
    virtual void triggerBuffEffectDeath();
    /// Stuns the enemy and stops its skills.
    virtual void beControl();
    /// Counts the control buffs out of the record. Their objects run on to their ends.
    void shakeOffControl();
    virtual void sortBuffList();
    [[nodiscard]] const EnemyBuffList& buffs() const { return m_buffs; }

    void addFrontBuffEffect(BattleEffect& effect) override;
    void addBackBuffEffect(BattleEffect& effect) override;
    // These take an effect of the template from its pool.
    virtual Ref<BattleEffect> addFrontBuffEffect(std::string_view path);
    virtual Ref<BattleEffect> addBackBuffEffect(std::string_view path);

    // The health bar of an elite, and the debug bar.
    virtual void initInfoNode();
    virtual void updateInfoNode();
    virtual void recycleInfoNode();
    [[nodiscard]] const Ref<EnemyInfoNode>& enemyInfoNode() const { return m_enemyInfoNode; }
    [[nodiscard]] const Ref<EliteInfoNode>& eliteInfoNode() const { return m_eliteInfoNode; }

    /// The marker of focused fire.
    virtual void showPursuitNode(bool isShow);

    [[nodiscard]] const ClipNames& animationNameMap() const final { return m_animationNameMap; }
    /// Empty for a kind without a name.
    [[nodiscard]] std::string_view getAnimationName(Animation animation) const;
    void setAnimation(Animation animation, bool isLoop) override;
    void addAnimation(Animation animation, bool isLoop, float delay) override;
    [[nodiscard]] float getSkeletonAnimationTime(Animation animation) const override;
    void setAnimationTimeScale(float timeScale) override;

    // The main skeleton is advanced by `SkeletonSimulationBudgetManager`, on engine time.
    [[nodiscard]] EnemySkeletonUpdatePriority PriorityPreset() const { return m_priorityPreset; }
    [[nodiscard]] EnemySkeletonUpdatePriority CurrentPreset() const { return m_priorityPreset; }
    [[nodiscard]] float CalculatedPriority() const { return m_calculatedPriority; }
    /// The time that the skeleton is owed.
    [[nodiscard]] float RequiredSimulationTime() const;
    void CalculateSkeletonSimulatePriority();
    void SimulateSkeleton(float deltaTime);

    /// Handlers run in every frame of a running battle, after the state machine.
    void AddUpdateHandler(Action<> handler) { m_onUpdate.add(std::move(handler)); }
    void RemoveUpdateHandler(const Action<>& handler) { m_onUpdate.remove(handler); }

    // Set on the template.
    Ref<Transform> model;
    Ref<Transform> bodyCenter;
    Ref<Transform> skillPoint;
    Ref<Transform> effectBackNode;
    Ref<Transform> effectFrontNode;
    Ref<Transform> eliteHealthPointNode;
    Ref<SceneObjectShake> shakeControl;
    OrderedMap<int, std::shared_ptr<BaseSkill>> enemySkillMap; ///< By skill id.

    // What every frame reads of a walking enemy lies from here on to the priorities below.
    Ref<BaseEnemyModel> EnemyModel;

    // Shared with the states.
    bool isAppearInBattleArea = false; ///< Knockback and drag apply only from then on.
    bool isDeath = false;
    bool isKnockbacking = false;
    bool isDragging = false;
    bool isSprinting = false;

protected:
    void onCtor() override;
    void update() override;
    void onDestroy() override;

    [[nodiscard]] virtual std::unique_ptr<EnemyStateMachine> createStateMachine();

    /// Leaves the battle, releases the record and returns the node to its pool.
    virtual void DoRemove();

    /// For subclasses.
    Ref<BattleEffect> m_takeHealEffect;

private:
    void enterStartState();
    void announceArrival();
    void moanOnceInView();
    void forEachSkill(void (BaseSkill::*operation)());
    void hide();
    /// Drops whatever would otherwise reach into the node's next life.
    void shedActivation();
    void releaseRecord();

    [[nodiscard]] bool isVulnerable() const;
    void reactToHit(const Life<Attributer>& attacker, const DamageData& damageData,
                    const TakeDamageData& result);
    void die(const Life<Attributer>& killer);
    void takeKnockback(const DamageData& hit);
    void takeDrag(const DamageData& hit);
    void knockBack(float force, Vector3 direction);
    void walkOn();

    [[nodiscard]] bool acceptsBuffs() const;
    /// Null when the buff has ended during its own activation, and is back in its pool.
    Ref<AffectBuff> startBuff(const Ref<BuffData>& buffData, const Life<Attributer>& source);
    void stackAura(const Ref<BuffData>& buffData, const Life<Attributer>& source);
    void takeBuffOff(const EnemyBuffList::Entry& entry, bool isAuraBuff);
    void countOut(const EnemyBuffList::Entry& entry);

    Ref<EnemyData> m_enemyData;
    int m_currentIndexId = -1;
    int m_refCount = 0;
    bool m_isActive = false;
    /// True from the killing hit on, which is before its events run and `isDeath` is set.
    bool m_isKilled = false;
    bool m_isPlayAppearAudio = false;
    bool m_isSizeInit = false;
    Rect m_bodyRect;
    // Read together by the skeleton budget, so kept within one line.
    EnemySkeletonUpdatePriority m_priorityPreset = EnemySkeletonUpdatePriority::Normal;
    float m_basePriority = 1.0F;
    float m_calculatedPriority = 0.0F;
    float m_lastSimulatedTime = 0.0F;
    Event<> m_onUpdate;
    std::unique_ptr<EnemyStateMachine> m_stateMachine;

    Ref<CollideController> m_collideController;
    std::string m_poolPath;
    std::vector<Tween> m_moves;

    EnemyBuffList m_buffs;
    /// The buffs whose activation is under way, innermost last; null where one has ended already.
    std::vector<Ref<AffectBuff>> m_startingBuffs;

    ClipNames m_animationNameMap;
    Ref<Bone> m_shootMuzzleBone;
    Ref<Bone> m_shootMuzzleBone2;
    Ref<EnemyInfoNode> m_enemyInfoNode;
    Ref<EliteInfoNode> m_eliteInfoNode;
    Ref<SceneObject> m_pursuitNode;
};

} // namespace zel
