/*
 * Takes a hit from the weapon's event through to lost health, feedback and death, and handles
 * healing. takeDamage lets the attacker's event run, applies knockback and drag, has the record
 * work out the damage and passes the result to reactToHit, which either calls die or shows the
 * hit. Handlers along the way may destroy the enemy, so a Life is tested before the object is used
 * again. m_isKilled is set as soon as a hit kills, which makes isVulnerable refuse further hits
 * while the death events are still running.
 */
#include "zel/battle/affects/numbers/floating_text_helper.h"
#include "zel/battle/core/attributers/a_weapon_data.h"
#include "zel/battle/core/attributes/attributes_data.h"
#include "zel/battle/core/bridge/battle_aot.h"
#include "zel/battle/core/bridge/defence_data.h"
#include "zel/battle/core/bridge/defence_logic.h"
#include "zel/battle/core/bridge/defence_ui_layer.h"
#include "zel/battle/core/bridge/player_data.h"
#include "zel/battle/core/damage/heal_data.h"
#include "zel/battle/core/enemies/enemy_data.h"
#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/battle/units/enemies/models/base_enemy_model.h"
#include "zel/battle/units/enemies/states/enemy_state_machine.h"
#include "zel/presentation/visuals/scene_object_shake.h"
#include "zel/services/scene/game_util.h"

namespace zel {

using cfg::battle::AttributerType;
using cfg::battle::AttributeType;
using cfg::battle::SkillEventType;

namespace {

constexpr float kHitFeedbackGapSeconds = 0.25F; ///< Engine time.
constexpr int kHeroSkillType = 1;

/// Who is credited with a hit. It is noted before the hit's events, which may release the record.
class DamageCredit {
public:
    // Only weapons carry a merge id. The cast is to a reference, so a dealer of type Weapon that
    // is not an AWeaponData throws std::bad_cast.
    explicit DamageCredit(const AttributerData& dealer)
        : m_type(dealer.attributerType()), m_id(dealer.attributerId()) {
        if (m_type == AttributerType::Weapon) {
            m_mergeId = dynamic_cast<const AWeaponData&>(dealer).getWeaponMergeConfigId();
        }
    }

    // Damage is always added under the dealer's id; weapons, heroes and walls are also counted in
    // the player's data, other types are not.
    void report(int damage) const {
        BattleAOT::DefenceData().updateDamage(m_id, damage);
        if (m_type == AttributerType::Weapon) {
            BattleAOT::DefencePlayerData().addWeaponSkillUseNum(m_mergeId, 0, damage, 0, 0, 0);
        } else if (m_type == AttributerType::Hero) {
            BattleAOT::DefencePlayerData().addHeroSkillUseNum(kHeroSkillType, 0, damage, 0, 0);
        } else if (m_type == AttributerType::Wall) {
            BattleAOT::DefencePlayerData().addDefenceSkinSkillUseNum(m_id, 0, damage, 0);
        }
    }

private:
    AttributerType m_type;
    int m_id;
    int m_mergeId = 0;
};

bool isWeapon(const Life<Attributer>& unit) {
    return unit && unit->attributerData() && unit->attributerType() == AttributerType::Weapon;
}

} // namespace

bool EnemyNode::isVulnerable() const {
    return m_isActive && !isDeath && !m_isKilled && m_enemyData && m_stateMachine->canBeHurt();
}

// Gives an empty result if the enemy cannot be hurt, if the weapon's event ended the enemy or the
// weapon, or if the hit carries no damage. A hit with damage must have attributerData, which is
// dereferenced without a test.
TakeDamageData EnemyNode::takeDamage(Life<Attributer> attacker, const DamageData& damageData) {
    if (!isVulnerable()) {
        return {};
    }
    // The events on the way run the module's rules, which may hit, kill or remove this enemy,
    // or take the weapon away.
    const Life<EnemyNode> life(this);
    if (isWeapon(attacker)) {
        attacker->attributerHit(this);
        if (!life || !isVulnerable() || !isWeapon(attacker)) {
            return {};
        }
    }
    // These come before the test for zero damage, so a hit that only pushes or drags still moves
    // the enemy.
    takeKnockback(damageData);
    takeDrag(damageData);
    if (damageData.damageValue == 0) {
        return {};
    }

    const DamageCredit credit(*damageData.attributerData);
    TakeDamageData result = m_enemyData->takeDamage(damageData);
    // Must be set before reactToHit, whose handlers may hit this enemy again and would otherwise
    // kill it twice.
    m_isKilled = result.isKill;
    try {
        reactToHit(attacker, damageData, result);
    } catch (...) {
        // A handler that fails must not leave an enemy that is neither dead nor vulnerable.
        m_isKilled = false;
        throw;
    }
    // Uses only values noted earlier, so the damage is credited even if the enemy no longer
    // exists.
    credit.report(result.realDamageValue);
    if (life && m_enemyData) {
        if (m_enemyData->isBoss()) {
            addLostHp(result.realDamageValue);
        }
        updateAttributesInfo();
    }
    return result;
}

// A hit that takes no health still shows its text and the hit reaction, but raises no health
// event.
void EnemyNode::reactToHit(const Life<Attributer>& attacker, const DamageData& damageData,
                           const TakeDamageData& result) {
    const Life<EnemyNode> life(this);
    if (!damageData.isSuicide) {
        FloatingTextHelper::ShowEnemyHurt(getBodyPosition(), damageData, result);
    }
    if (result.realDamageValue > 0) {
        enemyHealthPointChange();
    }
    // The health event may have destroyed the enemy, in which case neither branch runs.
    if (life && result.isKill) {
        die(attacker);
    } else if (life) {
        updateInfoNode();
        enemyTakeHit();
    }
}

// The Dead event runs before the change to the Death state, the listener after it, and the killer
// is told last. Any of these steps may destroy the enemy, so each later one tests it first. With
// no killer left, the listener gets null.
void EnemyNode::die(const Life<Attributer>& killer) {
    const Life<EnemyNode> life(this);
    raiseEvents(SkillEventType::Dead, transform().position());
    if (life) {
        m_stateMachine->changeState(EnemyState::Death);
    }
    if (life) {
        BattleAOT::EnemyEventListener().OnEnemyDead(*this, *m_enemyData, killer.get());
    }
    if (life && killer) {
        killer->finishKill(*this);
    }
}

TakeHealData EnemyNode::takeHeal(Life<Attributer> /*healer*/, const HealData& healData) {
    if (healData.healValue == 0) {
        return {};
    }
    TakeHealData result = m_enemyData->takeHeal(healData);
    FloatingTextHelper::ShowEnemyHeal(getBodyPosition(), healData, result);
    // Counts the health really restored, not the amount asked for.
    BattleAOT::DefenceData().addEnemyAllHp(result.realHealValue);
    updateInfoNode();
    return result;
}

void EnemyNode::enemyHealthPointChange() {
    // Held by its own reference, because the event may destroy this enemy; nothing of the node is
    // used after it.
    const Ref<EnemyData> record = m_enemyData;
    raiseEvents(SkillEventType::HPLess, transform().position());
    if (record && record->monsterType() == cfg::battle::MonsterType::Boss) {
        const AttributesData& values = *record->attributes();
        BattleAOT::DefenceUILayer().updateBossHpNode(
            values.getAttrIntValue(AttributeType::HealthPoint),
            values.getAttrIntValue(AttributeType::MaxHealthPoint));
    }
}

// The gap limits only the shake and the colour; BeHit is raised for every hit that gets here.
void EnemyNode::enemyTakeHit() {
    if (GameUtil::isAblePass(m_ablePassTag, kHitFeedbackGapSeconds)) {
        // A handler of this hit may have hidden the enemy, and a hidden object runs no routine.
        if (shakeControl && sceneObject().activeSelf()) {
            shakeControl->Shake(1.0F, false);
        }
        EnemyModel->changeColor(BattleConstants::DefaultHitColor);
    }
    // Raised last, since a handler may remove the enemy and nothing here may touch it afterwards.
    raiseEvents(SkillEventType::BeHit, transform().position());
}

} // namespace zel
