/*
 * Flies one bullet from activation to its last hit. Activation launches it and gives it one enter
 * handler, for enemies or for the defender's units, according to its owner's side. On an enemy,
 * the handler reports the events, deals the damage, splits, and only then rebounds, pierces, turns
 * aside or ends. Events and damage may end the bullet midway, so `indexId` is noted first and
 * checked between steps.
 */
#include "zel/battle/affects/bullets/affect_bullet.h"

#include "zel/base/numbers.h"
#include "zel/battle/affects/defence_util.h"
#include "zel/battle/affects/template_variant.h"
#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/battle/units/skills/base_skill.h"
#include "zel/platform/engine/random.h"
#include "zel/services/math/vector_util.h"
#include "zel/services/resources/resource_mgr.h"

namespace zel {
namespace {

using cfg::battle::AttributerType;

/// As a count of rebounds or pierces used: none is left, whatever the limit.
constexpr int kAllUsed = std::numeric_limits<int>::max();
constexpr int kTurnAsideDegrees = 90;

} // namespace

void AffectBullet::activeAffect(Life<Attributer> owner, std::shared_ptr<BaseAffectConfig> config) {
    if (!activateProjectile(m_affectConfig, owner, std::move(config))) {
        return;
    }
    launch(m_affectConfig);
    // Has to follow `launch`, which has just set the speed to `bulletSpeed`.
    if (m_affectConfig->startSpeed != 0.0F && m_affectConfig->deltaSpeed != 0.0F) {
        curSpeed = m_affectConfig->startSpeed;
    }
    if (isOwnedByDefender()) {
        listenForEnter({this, &AffectBullet::collisionEnemy});
    } else if (isOwnedByEnemy()) {
        listenForEnter({this, &AffectBullet::collisionDefencer});
    }
}

void AffectBullet::collisionEnemy(Attributer& unit) {
    const Life<EnemyNode> enemy = admitEnemy(unit);
    if (!enemy) {
        return;
    }
    // A blocking enemy uses up the pierces but not the rebounds, so a bullet with a rebound left
    // may still go on.
    if (enemy->isBlockBullet()) {
        throughNum = kAllUsed;
    }
    const bool isTurnedAside = enemy->isBulletTurn();
    if (contains(edgeReflexEnemyList, enemy) || !enemy->isLiving()) {
        return;
    }

    const int activation = indexId;
    reportHit(enemy);
    if (canGoOn(activation)) {
        strike(enemy, m_affectConfig->splitLevel);
    }
    if (canGoOn(activation)) {
        hitSplit();
    }
    if (isStill(activation)) {
        flyOnAfterHit(isTurnedAside);
    }
}

void AffectBullet::reportHit(const Life<EnemyNode>& enemy) {
    const int activation = indexId;
    const float triggerAngle = heading();
    const auto raise = [&](EventType type) {
        raiseEvent(type, [&] { return arrivalRecord(enemy, triggerAngle); });
        return canGoOn(activation);
    };

    // Must be asked before the enemy is added below. The same enemy can be added again after an
    // edge bounce, so the list counts hits, not enemies.
    if (!contains(*hitEnemyList, enemy) && !raise(EventType::EveryTargetFirst)) {
        return;
    }
    hitEnemyList->push_back(enemy);
    edgeReflexEnemyList.push_back(enemy);

    const int splitLevel = m_affectConfig->splitLevel;
    const bool raisesHits = splitLevel == 0 || (splitLevel > 0 && m_affectConfig->splitInherit);
    if (raisesHits && !raise(EventType::AffectHit)) {
        return;
    }
    // True only if the list was empty at this hit; one that began with excluded enemies is already
    // longer.
    if (hitEnemyList->size() == 1) {
        raise(EventType::TargetFirstHit);
    }
}

// With `reboundMaxNum` 1 and `throughMaxNum` 2, the first hit rebounds, the next two pierce and
// the fourth ends the bullet. A counter at `kAllUsed` never reaches its increment, so it cannot
// overflow.
void AffectBullet::flyOnAfterHit(bool isTurnedAside) {
    const bool canRebound = reboundNum < m_affectConfig->reboundMaxNum;
    if (!canRebound && throughNum >= m_affectConfig->throughMaxNum) {
        recoveryAffect();
    } else if (isTurnedAside) {
        turnAside();
    } else if (canRebound) {
        rebound();
    } else {
        ++throughNum;
    }
}

void AffectBullet::rebound() {
    ++reboundNum;
    // Cancels the hold that `strike` has just set, so it leaves at once; a piercing bullet keeps
    // the hold.
    hitDelayUnlockTime = 0.0F;
    if (const Life<EnemyNode> next = DefenceUtil::getPosNeerEnemy(position(), *hitEnemyList)) {
        changeDirection(VectorUtil::getAngle(position(), next->getBodyPosition()));
    }
}

void AffectBullet::turnAside() {
    // With both used up, the next enemy it hits ends it.
    reboundNum = kAllUsed;
    throughNum = kAllUsed;
    hitDelayUnlockTime = 0.0F;
    const int turn = Random::range(-kTurnAsideDegrees, kTurnAsideDegrees);
    changeDirection(wrappedOnce(curAngle + toFloat(turn)));
}

void AffectBullet::hitSplit() {
    const int activation = indexId;
    const int count = m_affectConfig->splitNum;
    const int gap = m_affectConfig->splitAngle;
    if (count <= 0) {
        return;
    }

    if (gap >= 1) {
        // Integer division: 4 children 15 degrees apart give 45 / 2 = 22, so they leave at -22,
        // -7, +8 and +23 degrees from the bullet's direction.
        const int halfFan = wrappingMultiply(count - 1, gap) / 2;
        for (int child = 0; child < count && canGoOn(activation); ++child) {
            shootChild(curAngle - toFloat(halfFan) + toFloat(wrappingMultiply(child, gap)));
        }
        return;
    }
    for (const Life<EnemyNode>& enemy :
         DefenceUtil::getPosNeerEnemy(position(), count, *hitEnemyList)) {
        if (enemy && canGoOn(activation)) {
            shootChild(VectorUtil::getAngle(position(), enemy->getBodyPosition()));
        }
    }
}

void AffectBullet::shootChild(float angle) {
    // A copy, so the bullet's own settings stay as they are. With no rebounds, pierces or splits,
    // a child ends at its first hit, though it keeps the limit on edge bounces.
    auto child = std::make_shared<BulletConfig>(*m_affectConfig);
    child->prefabPath = childPrefabPath();
    child->originPosition = position();
    child->originAngle = angle;
    child->excludeEnemyList = hitEnemyList;
    child->reboundMaxNum = 0;
    child->throughMaxNum = 0;
    child->splitLevel = m_affectConfig->splitLevel + 1;
    child->splitNum = 0;
    BaseSkill::shootCommonBullet(attributer, std::move(child));
}

const std::string& AffectBullet::childPrefabPath() {
    assignTemplateVariant(m_splitPrefabPath, affectPrefabPath, "_split");
    return ResourceMgr::Instance().hasAsset(m_splitPrefabPath) ? m_splitPrefabPath
                                                               : affectPrefabPath;
}

void AffectBullet::collisionDefencer(Attributer& unit) {
    if (!isGameRunning()) {
        recoveryAffect();
        return;
    }
    if (!unit.attributerData() || !affectBaseData) {
        return;
    }
    const AttributerType type = unit.attributerType();
    if (type != AttributerType::Weapon && type != AttributerType::Wall) {
        return;
    }

    const int activation = indexId;
    affectHitEffect(position());
    unit.takeDamage(attributer, requestDamage(unit));
    // The damage may have ended this flight already, and a later one must not be recovered in its
    // place.
    if (isStill(activation)) {
        recoveryAffect();
    }
}

} // namespace zel
