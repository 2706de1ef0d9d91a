/*
 * Runs a unit record's life from `InitBase` to `Clear`, along with the small queries that need no
 * gain or buff logic. Holders share the record through a reference count, and the drop that uses
 * up the last reference hands it back to the pool. Deactivation is a separate step: it ends the
 * unit's activity and takes it out of its gains' registries, while holders may still keep the
 * record.
 */
#include "zel/battle/core/attributers/attributer_data.h"

#include "zel/battle/core/attributers/attributer_kill_data.h"
#include "zel/battle/core/attributes/attributes_data.h"
#include "zel/battle/core/bridge/battle_aot.h"
#include "zel/battle/core/bridge/defence_data.h"
#include "zel/battle/core/bridge/defence_layer.h"
#include "zel/battle/core/damage/damage_data.h"
#include "zel/battle/core/damage/heal_data.h"
#include "zel/services/log/log_util.h"

namespace zel {

using cfg::battle::AttributeType;

AttributerData::AttributerData() {
    createAllEventLists();
}

// The count is set, not raised, so the initialising code owns the first reference and has to give
// it up like any other holder.
void AttributerData::InitBase() {
    lostHp = 0;
    m_isActive = true;
    m_refCount = 1;
}

float AttributerData::distanceToWall() const {
    return m_position.z - BattleAOT::DefenceLayer().getDefencerY();
}

// Both values become floats before the division: 30 of 120 gives 0.25, where integers would give
// 0.
float AttributerData::getHealthPercent() const {
    AttributesData& own = *attributes();
    const int health = own[AttributeType::HealthPoint].value();
    const int maxHealth = own[AttributeType::MaxHealthPoint].value();
    return toFloat(health) / toFloat(maxHealth);
}

bool AttributerData::belongsToEnemy() const {
    return attributerType() == cfg::battle::AttributerType::Enemy;
}

void AttributerData::deactiveAttributer() {
    m_isActive = false;
    clearAllGains();
}

TakeDamageData AttributerData::takeDamage(const DamageData& /*damage*/) {
    LogUtil::LogError("不该调用到这里");
    return {};
}

TakeHealData AttributerData::takeHeal(const HealData& /*heal*/) {
    LogUtil::LogError("不该调用到这里");
    return {};
}

// Each kill is counted twice, in the unit's own map and in the battle's record;
// `getKillEnemyCount` reads the latter.
void AttributerData::addKillEnemy(int enemyStyleId) {
    ++m_killEnemyMap[enemyStyleId];
    BattleAOT::DefenceData().addKillEnemy(enemyStyleId, attributerId());
}

int AttributerData::getKillEnemyCount(int enemyStyleId) const {
    const AttributerKillData& kills =
        BattleAOT::DefenceData().getAttributerKillData(attributerId());
    return kills.killEnemyMap.valueOr(enemyStyleId);
}

// Lowers the count before testing it: from 1 it falls to 0 and the release is due, while a drop
// from 0 logs an error. The `isInUse` test keeps a record that is no longer in use from being
// released again.
bool AttributerData::dropReference() {
    if (--m_refCount < 0) {
        LogUtil::LogError("AttributerData {0} RefCount < 0, AttributerId: {1}", m_refCount,
                          attributerId());
    }
    return m_refCount <= 0 && isInUse();
}

void AttributerData::DecreaseRefCount() {
    if (dropReference()) {
        LogUtil::LogWarning("AttributerData {0} RefCount <= 0, AttributerId: {1}", m_refCount,
                            attributerId());
        ReferencePool::release(*this);
    }
}

void AttributerData::TryRelease() {
    if (dropReference()) {
        ReferencePool::release(*this);
    }
}

// The reference count, attributer id and type keep their old values here; `InitBase` sets the
// count anew.
void AttributerData::Clear() {
    GainHolder::Clear();
    m_isActive = false;
    lostHp = 0;
    indexId(0);
    m_prefabPath.clear();
    m_triggerQueue.clear();
    // Emptied and not discarded, because the constructor creates the lists and `InitBase` does
    // not.
    emptyEventLists();
    m_buffs.clear();
    m_buffGains.clear();
    m_killEnemyMap.clear();
    m_applyGainDatas.clear();
    m_finalGains.clear();
    m_attributerMap.Clear();
    positionIndex = 0;
    m_position = {};
}

} // namespace zel
