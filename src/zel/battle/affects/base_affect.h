#pragma once

#include "zel/base/ordered_map.h"
#include "zel/battle/affects/affect_execute_data.h"
#include "zel/battle/affects/base_affect_config.h"
#include "zel/battle/affects/effects/fade_in_out_group.h"
#include "zel/battle/affects/enemy_list.h"
#include "zel/battle/collision/fwd.h"
#include "zel/battle/core/skills/event_owner.h"
#include "zel/battle/core/skills/trigger_data.h"
#include "zel/platform/routines/routine.h"
#include "zel/platform/scene/component.h"
#include "zel/platform/tweens/tween.h"

#include <optional>
#include <span>
#include <string>

namespace zel {

class Animator;
class SavedFields;

using GetDamage = Delegate<DamageData(AttributerData&, const DamageExtraData&)>;

/// One running skill effect, on a pooled scene object. An emitter takes the object, calls
/// `activeAffect` and, for a kind that ticks, `runAffect`. The kinds supply the geometry.
///
/// It is *active* until recovery or removal, and *running* while it hits. A `Life` of it lasts
/// until it is back in its pool, which after a fade-out is later. Whatever raises an event or
/// deals damage may end the affect and even reuse its object: check `isStill` afterwards.
///
/// The template has a child "model" with a collider of one shape at "model/collider", and may have
/// "model/effNode", "startEffect" and "endEffect".
class BaseAffect : public Component {
public:
    virtual void updateAttributesInfo();

    /// An override calls this first. It raises `AffectStart`, whose handler may end the affect.
    virtual void activeAffect(Life<Attributer> owner, std::shared_ptr<BaseAffectConfig> config);

    /// Starts the timing routine, which makes its first tick at once unless it has a start delay.
    virtual void runAffect();

    /// Ends the hitting phase and raises `AffectEnd`.
    virtual void finishAffect(bool forceFinish);

    /// One tick. The hits are applied only when the result goes to `triggerAffectEvent`.
    [[nodiscard]] virtual AffectExecuteData executeAffect();

    /// Fades or shrinks if so configured, and then returns to the pool.
    virtual void recoveryAffect();

    /// Returns to the pool at once, without an event.
    virtual void removeAffect();

    virtual void affectHitEffect(Vector3 hitPoint);
    [[nodiscard]] virtual Vector3 getAffectCenter();

    /// An empty path changes nothing.
    virtual void setRecoveryPrefabPath(std::string_view path);
    [[nodiscard]] const std::string& recoveryPrefabPath() const { return m_recoveryPrefabPath; }

    /// Applies the hits in order, raising the events of each and then those of the settlement.
    void triggerAffectEvent(AffectExecuteData executeData);

    /// Plays the tween on the battle clock, until this activation is cleaned up at the latest.
    /// `onComplete` replaces its own callback.
    void playTween(const Tween& tween, Action<> onComplete = {});

    /// Lets the enemies that have had all their hits be hit again.
    void forgetHits() { hitEnemyMap.clear(); }

    // Kept from the activation, so they outlast the records.
    [[nodiscard]] int skillId() const { return m_skillId; }
    [[nodiscard]] int affectId() const { return m_affectId; }

    // Null when the template has none.
    [[nodiscard]] Ref<Transform> model();
    [[nodiscard]] Ref<Transform> mainEffNode();
    [[nodiscard]] Ref<Transform> startEffect();
    [[nodiscard]] Ref<Transform> endEffect();
    [[nodiscard]] Ref<Animator> animator();

    [[nodiscard]] Transform& CachedTransform() const { return transform(); }
    [[nodiscard]] FadeInOutGroup& fadeInOutGroup();

    /// Null, with an error in the log, when the template has no collider with a shape.
    [[nodiscard]] Ref<CollideController> affectCollider();
    void affectCollider(const Ref<CollideController>& collider);

    /// The collider's shape. Throws when there is none.
    [[nodiscard]] CollideConfig& collideConfig();
    void collideConfig(const CollideConfig& shape);

    // The shape's measures as the template gives them.
    [[nodiscard]] float defaultRadius();
    [[nodiscard]] Vector2 defaultSize();
    [[nodiscard]] float defaultLength();

    /// The owner of that activation, which is known until the object is used again.
    [[nodiscard]] static Life<Attributer> ownerOf(const Life<BaseAffect>& activation);

    // What every frame's update reads lies in the header's line and the two after it.
    bool isActive = false;
    bool isRunning = false;
    int indexId = 0; ///< Tells activations apart.

private:
    bool m_isBuff = false;
    bool m_isOwnedByEnemy = false;
    bool m_isOwnedByDefender = false;
    bool m_isCleanedUp = true;
    bool m_hasTimePointEvent = false;
    bool m_hasTimeIntervalEvent = false;
    bool m_isPrefabExistChecked = false;
    bool m_isHitPrefabPathSet = false;
    bool m_isShapeChecked = false;
    Ref<CollideController> m_affectCollider;

public:
    Ref<AffectBaseData> affectBaseData;
    Life<Attributer> attributer;
    Ref<SkillData> skillData;
    std::shared_ptr<BaseAffectConfig> affectConfig;
    GetDamage getDamage;
    bool enableHitEffect = true;
    std::string attributesInfo; ///< Filled in debug runs.

protected:
    using EventType = cfg::battle::SkillEventType;
    enum class ImmuneText : std::uint8_t { Shown, Silent };

    BaseAffect() = default;

    /// Removes an affect without an owner, raises the timed events, then calls `updateRunning`.
    void update() override;
    void onDestroy() override;

    /// The kind's share of a frame in which the affect runs and the battle goes on.
    virtual void updateRunning() {}

    /// The kind's share of recovery and removal: sounds, hit lists. It runs once per activation,
    /// and the records may be gone by then. After it the collisions end, with their exits, and the
    /// handlers and tweens that were given to the functions below are dropped.
    virtual void cleanUp() {}

    void listenForEnter(Action<Attributer&> handler);
    void listenForExit(Action<Attributer*> handler);
    /// For a tween that stays on the engine's clock.
    void keepTween(const Tween& tween);

    /// The recovery of a kind without the timing routine: clean-up, `AffectEnd`, the base's.
    void finishAndRecover();

    /// `affectConfig` as the kind's own class. Throws `InvalidCastError` for another.
    template <class Config>
    [[nodiscard]] std::shared_ptr<Config> configAs() const {
        auto config = std::dynamic_pointer_cast<Config>(affectConfig);
        if (config == nullptr) {
            throw InvalidCastError("The configuration is not that of the affect's kind.");
        }
        return config;
    }

    /// The base activation of a kind, which keeps its configuration in `own`. False when a handler
    /// of `AffectStart` has ended it, and the kind has nothing left to set up.
    template <class Config>
    bool activateAs(std::shared_ptr<Config>& own, const Life<Attributer>& owner,
                    std::shared_ptr<BaseAffectConfig> config) {
        const std::shared_ptr<BaseAffectConfig> given = config;
        BaseAffect::activeAffect(owner, std::move(config));
        if (!isActive || affectConfig != given) {
            return false;
        }
        own = configAs<Config>();
        return true;
    }

    /// Whether the activation that had this `indexId` is still active.
    [[nodiscard]] bool isStill(int activation) const { return isActive && indexId == activation; }
    /// A hit that has begun is carried through even after the affect's end, unless the object has
    /// been reused or the record released.
    [[nodiscard]] bool canGoOn(int activation) const {
        return indexId == activation && affectBaseData;
    }
    /// Active and running, in a battle that is neither paused nor over.
    [[nodiscard]] bool isPlaying() const;
    [[nodiscard]] static bool isGameRunning();
    /// The owner is active, and the record has not been released.
    [[nodiscard]] bool hasUsableOwner() const;
    [[nodiscard]] bool isOwnedByEnemy() const { return m_isOwnedByEnemy; }
    /// The owner is a hero, a weapon or the wall.
    [[nodiscard]] bool isOwnedByDefender() const { return m_isOwnedByDefender; }

    /// The world position, and the local rotation about z in [0, 360).
    [[nodiscard]] Vector3 position() const;
    [[nodiscard]] float heading() const;
    void heading(float degrees);

    // These fit "model/effNode", if there is one, to a shape of another size than the template's.
    void scaleEffectToRadius(float radius);
    void scaleEffectToSize(Vector2 size);

    /// Whether the effect cannot reach the enemy's zone.
    bool refuseIfImmune(EnemyNode& enemy, ImmuneText text = ImmuneText::Shown) const;

    /// What an enter handler starts with: the unit as an enemy that the effect can reach, or false.
    /// An entry after the end of the game recovers the affect.
    [[nodiscard]] Life<EnemyNode> admitEnemy(Attributer& unit);

    /// The living enemies in the collider that the effect can reach, once each, in the order in
    /// which they entered. The list is this object's own, and the next call refills it.
    EnemyList& gatherEnemies(ImmuneText text = ImmuneText::Shown);

    /// The record's damage against the target, from this affect and its owner.
    [[nodiscard]] DamageData requestDamage(Attributer& target, const DamageExtraData& extra = {});
    /// The same with the configuration's knockback force and the record's damage source.
    [[nodiscard]] DamageData buildHit(Attributer& target, const DamageExtraData& extra = {});
    [[nodiscard]] cfg::battle::DamageSourceType damageSource() const { return m_damageSource; }

    /// A tick from here without hits. Its list reuses the memory of the last one.
    [[nodiscard]] AffectExecuteData beginTick(const Life<EnemyNode>& mainTarget = nullptr);

    /// Reports the record's unlocked events of the type, if it has any: only then is the trigger
    /// record built, and the answer true.
    template <class BuildRecord>
    bool raiseEvent(EventType type, const BuildRecord& buildRecord) {
        const SharedEventList events = unlockedEvents(type);
        if (events != nullptr) {
            report(type, *events, buildRecord());
        }
        return events != nullptr;
    }

    /// Null when there are none, or when the owner or the record is gone.
    [[nodiscard]] SharedEventList unlockedEvents(EventType type) const;
    void report(EventType type, std::span<const Ref<EventData>> events, TriggerData record);

    /// From here, with the enemies if there are any.
    [[nodiscard]] TriggerData plainRecord(SharedEnemyList enemies = nullptr);
    /// From here to the enemy's body.
    [[nodiscard]] TriggerData hitRecord(const Life<EnemyNode>& enemy);
    /// From the configuration's origin to here.
    [[nodiscard]] TriggerData arrivalRecord(const Life<EnemyNode>& enemy, float triggerAngle);

    /// What every activation starts with, a buff's too: the identity, the owner and the records.
    void beginAffect(const Life<Attributer>& owner, std::shared_ptr<BaseAffectConfig> config);
    void raiseIntervalEvents();

    /// Keeps the routine's tag in `tag`, or stops it if its first step has ended the affect.
    void startOwnRoutine(std::string_view routineName, Routine routine, std::string& tag);
    static void stopOwnRoutine(std::string& tag);

    OrderedMap<int, int> hitEnemyMap; ///< Hits in this activation, by the enemy's index id.
    std::string ablePassTag;          ///< A tag for `GameUtil::isAblePass`, the kind's to use.
    std::string affectPrefabPath;

private:
    enum class Settlement : std::uint8_t { AsTheKindSays, OnlyWithHits };

    Routine runAffectCoroutine();
    Routine runTicks(std::shared_ptr<BaseAffectConfig> config, float startTime);
    void tick(Settlement settlement);
    void stopTimingRoutine();

    void nameObject();
    void prepareCollider();
    void sizeCollider();
    void appear();
    [[nodiscard]] Ref<CollideController> findCollider();
    [[nodiscard]] Ref<Transform> findChild(Ref<Transform>& cache, std::string_view path) const;

    void deactivate();
    void cleanUpOnce();
    void dropHandlers();
    void killTweens();
    void disappear();
    void returnToPool();

    /// False once the enemy has had all the hits that it may take.
    bool countHit(const Life<EnemyNode>& enemy);
    void applyHit(const HitEnemyData& hit, const Life<EnemyNode>& mainTarget, int activation);
    void raiseSettlementEvents(std::span<const HitEnemyData> hits, int activation);
    template <class RaiseOne>
    void forEachUnlockedEvent(EventType type, const RaiseOne& raiseOne);
    void raiseEndEvents();
    [[nodiscard]] SharedEnemyList listOverlappingEnemies();
    void raiseTimePointEvents();
    [[nodiscard]] bool takeIntervalTurn(const EventData& event);

    Life<BaseAffect> m_activation;
    int m_skillId = 0;
    int m_affectId = 0;
    cfg::battle::DamageSourceType m_damageSource{};

    Ref<Transform> m_model;
    Ref<Transform> m_mainEffNode;
    Ref<Transform> m_startEffect;
    Ref<Transform> m_endEffect;
    Ref<Animator> m_animator;
    std::optional<FadeInOutGroup> m_fadeInOutGroup;

    std::string m_recoveryPrefabPath;
    std::string m_hitPrefabPath;
    std::string m_runAffectCor;
    std::string m_ablePassTimePointTag;
    std::string m_ablePassIntervalTag;

    /// The battle time at which each interval event last fired. It stays with the pooled object.
    OrderedMap<int, float> m_triggerIntervalTimeEventMap;

    std::vector<Tween> m_tweens;
    std::vector<Action<Attributer&>> m_enterHandlers;
    std::vector<Action<Attributer*>> m_exitHandlers;

    // Kept for their memory.
    std::string m_nameBuffer;
    std::vector<Life<Attributer>> m_overlappingUnits;
    EnemyList m_gatheredEnemies;
    std::vector<HitEnemyData> m_spareHits;
};

} // namespace zel
