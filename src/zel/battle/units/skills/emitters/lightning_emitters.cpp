/*
 * Sends lightning from enemy to enemy, in two forms. Arcs go on by callback: when one arrives, the
 * callback from `sendArc` enters an `affectElectricTrack` overload, which leads through `hopFrom`
 * back to `sendArc` until the limit is reached or no target is found. Lines are loops in
 * `electricLine` that launch one beam after another with a wave gap between them. The lists of
 * effects and enemies are shared by pointer, so a hop sees what earlier ones have added.
 */
#include "zel/battle/affects/lightning/affect_electric.h"
#include "zel/battle/affects/lightning/affect_electric_track.h"
#include "zel/battle/core/attributes/affect_attr_data.h"
#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/battle/units/skills/emitters/emitter.h"
#include "zel/services/log/log_util.h"
#include "zel/services/routines/coroutine_mgr.h"

namespace zel {

using namespace emitter;

namespace {

/// What the hops of one chain pass on to each other.
struct Chain {
    // Has to run before the arc is sent, because the limit and the next search both read these
    // lists.
    void strike(const Life<EnemyNode>& enemy) const {
        deref(attacked).push_back(enemy);
        deref(excluded).push_back(enemy);
    }

    // The effects of the whole cast, which waits for them at the end.
    SharedAffectList affects;
    // The enemies struck by this chain alone.
    SharedEnemyList attacked;
    // The enemies struck by the chains of one wave, left out when a hop searches for its target.
    SharedEnemyList excluded;
};

SharedEnemyList newEnemyList() {
    return std::make_shared<EnemyList>();
}

int chainLimit(const BaseSkill& skill) {
    return effectAs<AffectData>(skill)->attributes()->getAttrIntValue(
        cfg::battle::AttrAffectType::Count);
}

// With a limit of 3, a list of two enemies allows one more hop and a list of three ends the chain.
bool hasRoomForHop(const BaseSkill& skill, const SharedEnemyList& counted) {
    return canEmit(skill) && countOf(deref(counted)) < chainLimit(skill);
}

/// The enemy from which triggered lightning leaps; false when there is none.
Life<EnemyNode> firstHit(const TriggerData& trigger) {
    const SharedEnemyList& hit = trigger.hitEnemyList;
    return hit != nullptr && !hit->empty() ? hit->front() : nullptr;
}

/// Sends an arc off. When it has arrived the chain goes on from its target, or from where it ended
/// if the target has died.
void sendArc(BaseSkill& skill, const std::shared_ptr<ElectricTrackConfig>& config,
             const Chain& chain) {
    // Activated first, since the callback needs the arc itself to read where it ended.
    const Life<BaseAffect> sent = activate(skill, on<AffectElectricTrack>(Layer::Affect), config);
    // In time, since the arc shares the configuration and calls back from a later update.
    config->nextConnectCallback = [skill = skill.shared_from_this(), target = config->endTarget,
                                   arc = sent.as<AffectElectricTrack>(), chain] {
        if (isLiving(target)) {
            skill->affectElectricTrack(target, chain.affects, chain.attacked, chain.excluded);
        } else if (arc) {
            skill->affectElectricTrack(arc->endPosition, chain.affects, chain.attacked,
                                       chain.excluded);
        }
    };
    playWaveSound(skill);
    deref(chain.affects).push_back(sent);
}

void hopFrom(BaseSkill& skill, Vector3 centre, std::optional<Target> start, const Chain& chain) {
    // The result replaces the skill's current target, which is also what the next chain of a cast
    // starts with.
    skill.enemyAndAngle = findTarget(skill, centre, chain.excluded.get());
    const Life<EnemyNode> target = livingEnemy(skill.enemyAndAngle);
    if (!target) {
        return;
    }
    chain.strike(target);
    const auto config = makeConfig<ElectricTrackConfig>(skill, centre);
    config->originAngle = skill.enemyAndAngle.angle;
    config->startTarget = start;
    config->startPosition = centre;
    config->endTarget = target;
    config->endPosition = target->getBodyPosition();
    sendArc(skill, config, chain);
}

} // namespace

Routine BaseSkill::commonElectricTrackSkill() {
    const SharedAffectList arcs = newAffectList();
    for (int wave = 0; hasWave(*this, wave); ++wave) {
        const SharedEnemyList excluded = newEnemyList();
        for (int chain = 0; hasShot(*this, chain); ++chain) {
            // `attacked` is new for each chain, while the chains of a wave share `excluded` and so
            // pass over each other's enemies when they hop.
            co_await affectElectricTrack(attributer, arcs, newEnemyList(), excluded);
        }
        co_await waitWaveGap(*this);
    }
    co_await waitAllAffectDone(arcs);
}

Routine BaseSkill::affectElectricTrack(Life<Attributer> start, SharedAffectList affects,
                                       SharedEnemyList attacked, SharedEnemyList excluded) {
    // Switches between muzzles 0 and 1, so that successive calls use them in turn.
    shootMuzzleIndex = shootMuzzleIndex == 0 ? 1 : 0;
    const Vector3 origin = start->getSkillActivePosition(shootMuzzleIndex);
    const Life<EnemyNode> target = livingEnemy(enemyAndAngle);
    if (!target) {
        co_await nextFrame();
        co_return;
    }
    const Chain chain{std::move(affects), std::move(attacked), std::move(excluded)};
    // Noted before the turn, during which hops of other chains may search for a target.
    chain.strike(target);
    // Kept because the enemy may be gone when the turn is over.
    const Vector3 lastSeen = target->getBodyPosition();
    if (turnsToShoot(start)) {
        co_await turnToAttackTarget(target);
    }
    // Asked after the turn, in which the owner may have gone or emitting may have ended.
    if (!start || !canEmit(*this)) {
        co_return;
    }
    const auto config = makeConfig<ElectricTrackConfig>(*this, origin);
    config->shootMuzzleIndex = shootMuzzleIndex;
    config->originAngle = enemyAndAngle.angle;
    config->startTarget = Target{.attributer = start};
    // An owner that is itself an enemy sends the arc from its body. Otherwise the muzzle is read
    // again, as the turn may have moved it.
    config->startPosition = start.as<EnemyNode>() ? start->getBodyPosition()
                                                  : start->getSkillActivePosition(shootMuzzleIndex);
    config->endTarget = target;
    config->endPosition = target ? target->getBodyPosition() : lastSeen;
    sendArc(*this, config, chain);
}

void BaseSkill::affectElectricTrack(Life<EnemyNode> start, SharedAffectList affects,
                                    SharedEnemyList attacked, SharedEnemyList excluded) {
    if (start && hasRoomForHop(*this, attacked)) {
        hopFrom(*this, start->getBodyPosition(), Target{.attributer = start},
                {std::move(affects), std::move(attacked), std::move(excluded)});
    }
}

void BaseSkill::affectElectricTrack(Vector3 start, SharedAffectList affects,
                                    SharedEnemyList attacked, SharedEnemyList excluded) {
    // The limit is held against `excluded` here, which the chains of a wave fill together: with a
    // limit of 4 and two chains of two strikes each, no hop follows.
    if (hasRoomForHop(*this, excluded)) {
        hopFrom(*this, start, std::nullopt,
                {std::move(affects), std::move(attacked), std::move(excluded)});
    }
}

void BaseSkill::affectElectricTrack(Life<BaseAffect> start, SharedAffectList affects,
                                    SharedEnemyList attacked, SharedEnemyList excluded) {
    if (start && hasRoomForHop(*this, excluded)) {
        hopFrom(*this, start->transform().position(), Target{.affecter = start},
                {std::move(affects), std::move(attacked), std::move(excluded)});
    }
}

Routine BaseSkill::electricLine(Life<EnemyNode> start, SharedEnemyList excluded,
                                SharedAffectList affects) {
    if (!start || !canEmit(*this)) {
        co_return;
    }
    const int limit = chainLimit(*this);
    // Searches stay centred on where the first enemy stood, even as the line moves on.
    const Vector3 centre = start->getBodyPosition();
    for (int beam = 0; beam < limit && canEmit(*this); ++beam) {
        const Life<EnemyNode> target =
            findTarget(*this, centre, excluded.get()).enemy.as<EnemyNode>();
        if (!target) {
            LogUtil::Log("通用闪电链技能 skillId:{0} 未找到目标", skillId());
            co_return;
        }
        deref(excluded).push_back(target);
        const auto config = makeConfig<ElectricConfig>(*this, centre);
        // `exchange` gives the beam the old start and makes the target the next one: from A, a
        // limit of 3 draws A to B, B to C and C to D.
        config->startEnemy = std::exchange(start, target);
        config->targetEnemy = target;
        const Life<BaseAffect> sent = launch(*this, on<AffectElectric>(Layer::Affect), config);
        deref(affects).push_back(sent);
        co_await waitWaveGap(*this);
    }
}

Routine BaseSkill::triggerElectricSkill(TriggerData trigger) {
    const Life<EnemyNode> start = firstHit(trigger);
    if (!start) {
        co_return;
    }
    const SharedAffectList beams = newAffectList();
    std::vector<std::string> lines;
    for (int line = 0; hasShot(*this, line); ++line) {
        // Each line is a coroutine of its own, so they grow side by side. They share the trigger's
        // hit list, and a target taken by one is passed over by the others.
        lines.push_back(CoroutineMgr::Instance().startCoroutine(
            electricLine(start, trigger.hitEnemyList, beams)));
    }
    co_await waitAllAffectDone(beams);
    for (const std::string& line : lines) {
        // Keeps a line from going on after this routine has returned.
        CoroutineMgr::Instance().stopCoroutine(line);
    }
}

Routine BaseSkill::triggerElectricTrackSkill(TriggerData trigger) {
    if (!firstHit(trigger)) {
        co_return;
    }
    const SharedAffectList arcs = newAffectList();
    for (int wave = 0; hasWave(*this, wave); ++wave) {
        const SharedEnemyList excluded = newEnemyList();
        for (int chain = 0; hasShot(*this, chain); ++chain) {
            // A plain call with nothing to wait for. `attacked` starts empty, without the starting
            // enemy, so a limit of 3 allows up to three arcs.
            affectElectricTrack(firstHit(trigger), arcs, newEnemyList(), excluded);
        }
        co_await waitWaveGap(*this);
    }
    co_await waitAllAffectDone(arcs);
}

} // namespace zel
