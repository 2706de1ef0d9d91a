/*
 * Keeps an area on a moving unit and acts on enemies as they enter and leave it. Entering gives
 * the aura, reports a first entry and then deals a hit; leaving takes the aura off again. Each of
 * these steps can raise events that end the halo or remove the enemy, so both are checked between
 * steps. `m_auraCarriers` ties the two ends together: it holds those whose aura this activation
 * must remove.
 */
#include "zel/battle/affects/areas/affect_halo.h"

#include "zel/battle/collision/controllers/collide_controller.h"
#include "zel/battle/core/effects/affect_data.h"
#include "zel/battle/core/effects/buff_data.h"
#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/platform/scene/transform.h"
#include "zel/services/log/log_util.h"

namespace zel {
namespace {

constexpr float kPollPeriod = 0.1F; ///< Engine seconds.

} // namespace

// Both lists are cleared because the object is reused, and must be empty before the listeners can
// add to them. A missing aura buff is reported, but the halo carries on without it.
void AffectHalo::setUp() {
    targetAttributer = settings().targetAttributer;
    m_auraBuff = affectData->auraBuff();
    hasAuraBuff = static_cast<bool>(m_auraBuff);
    m_auraBuffId = hasAuraBuff ? m_auraBuff->buffId() : 0;
    LogUtil::Assert(hasAuraBuff, "Halo effect must have an aura buff", true);
    hitEnemyList.clear();
    m_auraCarriers.clear();

    listenForEnter({this, &AffectHalo::onCollideEnter});
    listenForExit({this, &AffectHalo::onCollideExit});
    reachEnemiesIfOwnedByOne();
    scaleEffectToCollider();
}

void AffectHalo::scaleEffectToCollider() {
    const CollideType type = collideConfig().type;
    if (type == CollideType::Circle) {
        scaleEffectToRadius(settings().radius);
    } else if (type == CollideType::Rectangle) {
        scaleEffectToSize(settings().size);
    } else {
        LogUtil::LogError("Halo effect collider type must be Circle or Rectangle");
    }
}

void AffectHalo::update() {
    // Ticks that find the owner gone finish the halo, which would then wait out its end time: an
    // hour, for one that follows a unit.
    if (isActive && !isRunning && hasBearer() && !hasUsableOwner()) {
        removeAffect();
    } else {
        TypedShape::update();
    }
}

bool AffectHalo::hasBearer() const {
    // A handle whose unit has left is false too, but is not the null one.
    return targetAttributer != Life<Attributer>();
}

void AffectHalo::updateRunning() {
    const int activation = indexId;
    // Without an aura buff this extra poll is skipped.
    if (hasAuraBuff && isDueAfter(kPollPeriod)) {
        affectCollider()->UpdateCollisions();
    }
    // The poll can end the halo through its listeners, and an ended one must not be moved or
    // recovered again.
    if (isStill(activation) && hasBearer()) {
        followTarget();
    }
}

void AffectHalo::followTarget() {
    if (isStanding(targetAttributer)) {
        transform().position(targetAttributer->getAttributerPosition());
    } else {
        recoveryAffect();
    }
}

void AffectHalo::onCollideEnter(Attributer& unit) {
    const Life<EnemyNode> enemy = admitEnemy(unit);
    if (!enemy) {
        return;
    }

    const int activation = indexId;
    giveAura(enemy);
    if (enemy && canGoOn(activation)) {
        reportFirstEntry(enemy);
    }
    if (enemy && canGoOn(activation)) {
        AffectExecuteData tick = beginTick();
        // Each entry is a hit of its own, so the count is 1 however many enemies are inside.
        tick.hitEnemyDataList.push_back(
            {enemy, buildHitWith(Knockback::None, *enemy, {.onceHitCount = 1})});
        triggerAffectEvent(std::move(tick));
    }
}

void AffectHalo::giveAura(const Life<EnemyNode>& enemy) {
    if (!m_auraBuff || !enemy->isLiving()) {
        return;
    }
    const int activation = indexId;
    const int buffId = m_auraBuffId;
    // Read before the buff is added, since the buff's events may remove the enemy and leave the
    // handle false.
    const int carrier = enemy->indexId();
    // The halo's `indexId` marks the aura as its own, and removal has to pass the same id.
    enemy->addAuraBuff(activation, m_auraBuff, attributer);

    if (isStill(activation)) {
        m_auraCarriers.insert(carrier);
    } else if (enemy) { // The buff's own events have ended the halo, so no exit will come.
        enemy->removeAuraBuff(activation, buffId);
    }
}

void AffectHalo::reportFirstEntry(const Life<EnemyNode>& enemy) {
    if (contains(hitEnemyList, enemy)) {
        return;
    }
    const int activation = indexId;
    raiseEvent(EventType::EveryTargetFirst, [&] { return arrivalRecord(enemy, 0.0F); });
    // If the event led to a new activation, the list belongs to that one and this enemy must not
    // be added to it.
    if (indexId == activation) {
        hitEnemyList.push_back(enemy);
    }
}

void AffectHalo::onCollideExit(Attributer* unit) {
    const Life<EnemyNode> enemy = asLivingEnemy(unit);
    // The erase doubles as the test: an enemy that never got the aura from this halo, or has
    // already lost it, is left alone.
    if (enemy && m_auraCarriers.erase(enemy->indexId())) {
        enemy->removeAuraBuff(indexId, m_auraBuffId);
    }
}

} // namespace zel
