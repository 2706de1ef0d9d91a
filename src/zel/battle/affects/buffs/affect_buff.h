#pragma once

#include "zel/battle/affects/base_affect.h"
#include "zel/config/enums.h"

namespace zel {

class Font;
class WorldLabel;

using BuffEndDelegate = Action<AffectBuff&>;

/// One buff or debuff on one unit: its time, its ticks, its stacks and its status effects.
///
/// The unit owns the pooled object: it starts the buff with `activeBuff`, and calls `enterPool` in
/// the end delegate or after `removeBuff`. A buff may end within `activeBuff`. One whose caster's
/// record is gone ticks no more, but still ends on time.
class AffectBuff : public BaseAffect {
public:
    virtual void activeBuff(Ref<BuffData> data, Life<Attributer> owner, Life<Attributer> target,
                            BuffEndDelegate onEnd);

    /// The lifetime of a debuff on this target.
    [[nodiscard]] virtual float getDeBuffTime();

    /// One more stack, and a refresh.
    virtual void stackingBuff();
    /// The stacks that are left; 0 or less when there are none.
    virtual int reduceBuffStacking();
    /// Starts the time and the counts afresh.
    virtual void refreshBuff();

    /// One tick of damage or healing.
    virtual void executeBuff();

    /// Raises `BuffDead`.
    virtual void targetAttributerDie();
    /// Stops the buff without its end delegate and without an event.
    virtual void removeBuff();
    /// The normal end, which happens once: the end delegate, then `AffectEnd`.
    virtual void completeBuff();
    /// Raises `AffectEnd` for a buff that its aura has just removed.
    virtual void checkAuraBuffEndEvent();

    /// Returns an ended buff to its pool. One that ends within its own tick, as when it kills its
    /// target, goes after that tick, so that no other buff takes the object before `Kill` is
    /// raised.
    void enterPool();

    // A shield absorbs hits, and completes with the last one.
    [[nodiscard]] bool isAbleDefence() const { return currentDefenceCount < defenceCount; }
    void addDefenceCount();

    /// Kept from the activation, so it outlasts the record.
    [[nodiscard]] int buffId() const { return m_buffId; }

    void setName(std::string_view buffName);
    [[nodiscard]] const std::string& BuffName() const { return m_name; }

    /// The debug label, made at first use.
    [[nodiscard]] WorldLabel& lblText();
    void updateText();

    // The templates of the status effects in front of and behind a unit; empty when there is none.
    // A view lasts until the next call of any of these.
    [[nodiscard]] static std::string_view GetFrontEffectPrefabPath(cfg::battle::StatusType status,
                                                                   const Life<Attributer>& owner);
    [[nodiscard]] static std::string_view GetBackEffectPrefabPath(cfg::battle::StatusType status,
                                                                  const Life<Attributer>& owner);
    [[nodiscard]] static std::string_view GetFrontEffectPrefabPath(int buffId);
    [[nodiscard]] static std::string_view GetBackEffectPrefabPath(int buffId);

    /// Forgets the paths by status, but not those by buff id.
    static void ClearEffectPrefabPathCache();

    void savedFields(SavedFields& fields);

    Life<Attributer> targetAttributer;
    Ref<BuffData> buffData;
    BuffEndDelegate buffEndDelegate;
    std::shared_ptr<Font> fontAsset;

    // Times are battle seconds.
    float startTime = 0.0F;
    float endTime = 0.0F;
    float duration = 0.0F;
    float interval = 0.0F;
    float damage = 0.0F;
    float heal = 0.0F;
    int attackCount = 0;
    int defenceCount = 0;
    int currentAttackCount = 0;
    int currentDefenceCount = 0;

protected:
    void updateRunning() override;
    void onDisable() override;
    void onDestroy() override;

private:
    /// One play of a status effect, which may end by itself and go on to serve another buff.
    using StatusEffect = Life<BattleEffect>;

    void readAttributes();
    [[nodiscard]] std::optional<float> lifetime() const;
    [[nodiscard]] bool isInfinite() const;
    [[nodiscard]] bool hasRecord() const;
    void stop();
    void endActivationIfOver();

    void showStatusEffects();
    void showStatusOn(EnemyNode& enemy);
    void showFrontEffectById();
    void showLabelIfWanted();
    static void playSound(int buffId);

    void startBuffRoutine();
    Routine runBuffAffect();
    Routine runBuffTicks(int activation);
    Routine runSpecialLogic(int specialLogicId);

    void damageAndHeal();
    void addDamage(AffectExecuteData& tick);
    void giveHealing();
    [[nodiscard]] Life<Attributer> recipient() const;
    [[nodiscard]] TriggerData buffRecord();

    int m_buffId = 0;
    cfg::battle::SkillDurationType m_durationType{};
    bool m_isCompleting = false;
    bool m_isTicking = false;
    bool m_isPoolingDue = false; ///< `enterPool` waits for the end of the tick.
    StatusEffect m_statusFrontEffect;
    StatusEffect m_statusBackEffect;
    std::string m_runBuffCor;
    std::string m_name;
    Ref<WorldLabel> m_lblText;
};

} // namespace zel
