/*
 * Shows an enemy's health as text and a filled image that hide again after a set time, and beside
 * it a text block of its wave, place and attributes. Both read the enemy through the link that
 * initInfoNode stores, so that has to run before updateEnemyInfo. BattleSettings switches the two
 * parts separately and is asked again at each update.
 */
#include "zel/battle/units/enemies/bars/enemy_info_node.h"

#include "zel/base/format.h"
#include "zel/battle/core/attributes/attributes_data.h"
#include "zel/battle/core/clock/battle_time.h"
#include "zel/battle/core/constants/battle_settings.h"
#include "zel/battle/core/enemies/enemy_data.h"
#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/platform/templates/saved_fields.h"
#include "zel/platform/text/world_label.h"
#include "zel/presentation/visuals/sprite_fill_amount.h"

namespace zel {

using cfg::battle::AttributeType;

namespace {

constexpr float kHealthShownSeconds = 1.0F; ///< Battle time.

} // namespace

void EnemyInfoNode::savedFields(SavedFields& fields) {
    fields("hpNode", hpNode);
    fields("imageHp", imageHp);
    fields("lblHp", lblHp);
    fields("lblInfo", lblInfo);
}

void EnemyInfoNode::onCtor() {
    hideHealth();
    imageHp->fillAmount = 0.0F;
    lblInfo->sceneObject().setActive(false);
}

void EnemyInfoNode::initInfoNode(EnemyNode& enemyNode) {
    m_enemyNode = enemyNode;
    // A bar from the pool may still show its last enemy's health.
    hideHealth();
    // After construction, the block's visibility is set only here, once for each enemy.
    // updateEnemyInfo rewrites the text and leaves the visibility alone.
    lblInfo->sceneObject().setActive(BattleSettings::IsShowEnemyInfo());
    if (BattleSettings::IsShowEnemyInfo()) {
        showValues();
    }
}

void EnemyInfoNode::updateEnemyInfo() {
    if (BattleSettings::IsShowEnemyHealth()) {
        flashHealth();
    }
    if (BattleSettings::IsShowEnemyInfo()) {
        showValues();
    }
}

void EnemyInfoNode::flashHealth() {
    const AttributesData& values = *m_enemyNode->attributes();
    const int health = values.getAttrIntValue(AttributeType::HealthPoint);
    const int maximum = values.getAttrIntValue(AttributeType::MaxHealthPoint);
    lblHp->text(formatText("{0}/{1}", health, maximum));
    // The conversion comes before the division: 30 of 120 gives 0.25, where integers would give 0.
    // A maximum of 0 leaves the bar empty instead of dividing by zero.
    imageHp->fillAmount = maximum != 0 ? toFloat(health) / toFloat(maximum) : 0.0F;
    hpNode->setActive(true);
    // Dropping the pending hide restarts the full time: with changes at 0.0 and 0.6 seconds the
    // bar hides at 1.6, not at 1.0.
    BattleTime::unschedule(m_hideScheduleKey);
    m_hideScheduleKey =
        BattleTime::scheduleOnce({this, &EnemyInfoNode::hideHealth}, kHealthShownSeconds)
            .value_or("");
}

// Touches the bar's own node and not the enemy, so the scheduled call does not depend on a live
// enemy.
void EnemyInfoNode::hideHealth() {
    hpNode->setActive(false);
}

// The record is null while the enemy is pooled, so this may run only during an activation.
void EnemyInfoNode::showValues() {
    const EnemyData& enemy = *m_enemyNode->enemyData();
    const AttributesData& values = *enemy.attributes();
    lblInfo->text(formatText("Wave:{0}\nGroup:{1}\nIndex:{2}\nHp:{3}/{4}\nAtk:{5}\nSpd:{6}\n",
                             enemy.waveId(), enemy.groupId(), enemy.indexId(),
                             values.getAttrIntValue(AttributeType::HealthPoint),
                             values.getAttrIntValue(AttributeType::MaxHealthPoint),
                             values.getAttrIntValue(AttributeType::Attack), values.getMoveSpeed()));
}

} // namespace zel
