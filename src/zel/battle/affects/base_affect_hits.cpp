/*
 * Finds the enemies that an affect may hit and prepares the damage, tick data and hit effect for
 * them. Enemies come either singly through admitEnemy or by polling the collider in gatherEnemies,
 * and both leave out those whose zone is immune. Damage is built in layers: requestDamage stamps
 * the owner and activation, and buildHit adds the knockback and source.
 */
#include "zel/base/format.h"
#include "zel/battle/affects/base_affect.h"
#include "zel/battle/affects/defence_util.h"
#include "zel/battle/affects/effects/battle_effect.h"
#include "zel/battle/affects/numbers/floating_text_helper.h"
#include "zel/battle/collision/controllers/collide_controller.h"
#include "zel/battle/core/bridge/battle_aot.h"
#include "zel/battle/core/bridge/defence_layer.h"
#include "zel/battle/core/constants/battle_paths.h"
#include "zel/battle/core/effects/affect_base_data.h"
#include "zel/battle/core/enemies/enemy_data.h"
#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/services/resources/resource_mgr.h"
#include "zel/services/resources/ui_util.h"

/// What the kinds build their hits from.

namespace zel {
namespace {

constexpr float kHitEffectSeconds = 0.5F;

} // namespace

// Reads affectBaseData without a check, so it must be set; admitEnemy tests it first. The floating
// text gets an all-zero damage record with just the immune flag raised.
bool BaseAffect::refuseIfImmune(EnemyNode& enemy, ImmuneText text) const {
    if (!DefenceUtil::isZoneImmune(affectBaseData->zoneType(), enemy.enemyData()->zoneType())) {
        return false;
    }
    if (text == ImmuneText::Shown) {
        DamageData request = DamageData::allZero();
        request.isImmune = true;
        FloatingTextHelper::ShowEnemyHurt(enemy.getBodyPosition(), request, {.isImmune = true});
    }
    return true;
}

// A null result may also mean that the affect was recovered here because the game is not running,
// so the caller should stop using it.
Life<EnemyNode> BaseAffect::admitEnemy(Attributer& unit) {
    if (!isGameRunning()) {
        recoveryAffect();
        return nullptr;
    }
    const Life<EnemyNode> enemy = dynamic_cast<EnemyNode*>(&unit);
    return enemy && affectBaseData && !refuseIfImmune(*enemy) ? enemy : nullptr;
}

// Returns a member buffer that the next call clears and refills; copy the list if it has to
// outlast that. The collider must exist, as it is used unchecked.
EnemyList& BaseAffect::gatherEnemies(ImmuneText text) {
    affectCollider()->GetCurrentCollisions(m_overlappingUnits);
    m_gatheredEnemies.clear();
    for (const Life<Attributer>& unit : m_overlappingUnits) {
        const Life<EnemyNode> enemy = asLivingEnemy(unit);
        if (enemy && !refuseIfImmune(*enemy, text)) {
            m_gatheredEnemies.push_back(enemy);
        }
    }
    return m_gatheredEnemies;
}

DamageData BaseAffect::requestDamage(Attributer& target, const DamageExtraData& extra) {
    DamageData damage = getDamage(*target.attributerData(), extra);
    damage.attributer = attributer;
    damage.affecter = m_activation;
    return damage;
}

DamageData BaseAffect::buildHit(Attributer& target, const DamageExtraData& extra) {
    DamageData damage = requestDamage(target, extra);
    damage.knockbackForce = affectConfig->knockbackForce;
    damage.damageSource = m_damageSource;
    return damage;
}

AffectExecuteData BaseAffect::beginTick(const Life<EnemyNode>& mainTarget) {
    return {.originPosition = position(),
            .originAngle = math::sinCosDegrees(heading() / 2.0F).sin,
            .attributer = attributer,
            .mainTarget = mainTarget,
            .hitEnemyDataList = std::exchange(m_spareHits, {})};
}

void BaseAffect::affectHitEffect(Vector3 hitPoint) {
    if (!enableHitEffect) {
        return;
    }
    // The asset lookup is made once; the flag is set whatever the result, and a missing prefab has
    // its path replaced by the base one for later hits too.
    if (!std::exchange(m_isPrefabExistChecked, true) &&
        !ResourceMgr::Instance().hasAsset(m_hitPrefabPath)) {
        m_hitPrefabPath = BattleConstants::Prefab::BaseHit;
    }

    BattleEffect& effect = *UiUtil::outPoolAndSetParent<BattleEffect>(
        m_hitPrefabPath, BattleAOT::DefenceLayer().getEffectLayerTransform());
    effect.transform().position(hitPoint);
    effect.playEffect(m_hitPrefabPath, kHitEffectSeconds, false);

    m_nameBuffer.clear();
    appendFormatted(m_nameBuffer, "AffectHitEffect:{0}-{1}", m_skillId, m_affectId);
    effect.sceneObject().name(m_nameBuffer);
    DefenceUtil::setBattleSpeed(effect.sceneObject());
}

} // namespace zel
