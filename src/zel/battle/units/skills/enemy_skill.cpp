/*
 * Runs the skills of an enemy and keeps its node in use meanwhile. A cast goes through
 * `castRoutine`, which prefers a runner registered for the skill id to the built-in choice, while
 * a triggered skill goes by its base type and does not ask the runners. Both are wrapped in
 * `whileHoldingNode`, which raises the node's reference count and records the hold in `m_holds`.
 * The end of the routine, a stop and a deactivation can then each release it without counting down
 * twice.
 */
#include "zel/battle/units/skills/enemy_skill.h"

#include "zel/base/ordered_map.h"
#include "zel/battle/core/bridge/battle_aot.h"
#include "zel/battle/core/bridge/battle_audio_helper.h"
#include "zel/battle/core/enemies/enemy_data.h"
#include "zel/battle/core/skills/skill_data.h"
#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/battle/units/skills/enemy_skill_ids.h"
#include "zel/platform/engine/engine_local.h"
#include "zel/services/audio/audio_mgr.h"
#include "zel/services/log/log_util.h"

#include <algorithm>

namespace zel {

using cfg::battle::SkillAffectType;

namespace {

EngineLocal<OrderedMap<int, EnemySkill::CustomRunner>> s_customSkillRunners;

} // namespace

EnemySkill::EnemySkill(Life<Attributer> owner)
    : BaseSkill(owner), enemyNode(owner.as<EnemyNode>()) {}

void EnemySkill::RegisterCustomSkill(int skillId, CustomRunner runner) {
    (*s_customSkillRunners)[skillId] = std::move(runner);
}

bool EnemySkill::TryGetCustomSkillRunner(int skillId, Delegate<Routine()>& factory) {
    factory = nullptr;
    if (const CustomRunner runner = s_customSkillRunners->valueOr(skillId)) {
        // The factory has its own copy of the runner and a shared pointer to the skill, so both
        // last as long as it does.
        factory = [runner, self = std::static_pointer_cast<EnemySkill>(shared_from_this())] {
            return runner(*self);
        };
    }
    return static_cast<bool>(factory);
}

Routine EnemySkill::runSkillAffect() {
    playAttackSound();
    co_await whileHoldingNode(castRoutine());
}

Routine EnemySkill::triggerSkillAffect(TriggerData trigger) {
    return whileHoldingNode(triggeredRoutine(std::move(trigger)));
}

void EnemySkill::playAttackSound() const {
    const AcousticsConfig* sound = nullptr;
    if (deref(BattleAOT::AudioHelper())
            .TryGetEnemyAttackAudioConfig(enemyNode->enemyData()->styleId(), sound)) {
        AudioMgr::Instance().playBattleAcoustics(sound);
    }
}

Routine EnemySkill::castRoutine() {
    // A copy, so that the runner lasts as long as its routine even if another replaces it.
    if (const CustomRunner runner = s_customSkillRunners->valueOr(skillId())) {
        co_await runner(*this);
    } else {
        co_await builtInRoutine();
    }
}

Routine EnemySkill::builtInRoutine() {
    // These ids win over the base type below, so a skill named here runs its own routine whatever
    // its type is.
    switch (skillId()) {
    case EnemySkillId::Strike:
        return enemySingleSkill();
    case EnemySkillId::Laser:
        return laserSkill();
    case EnemySkillId::NecromancerLaser:
        return necromancerLaserSkill();
    case EnemySkillId::BigHeadDoctorBullet:
        return bigHeadDoctorBulletSkill();
    case EnemySkillId::Suicide:
        return enemySuicideSkill();
    default:
        break;
    }
    switch (skillData->skillBaseType()) {
    case SkillAffectType::Bullet:
        return enemyBulletSkill();
    case SkillAffectType::Single:
        return enemySingleSkill();
    case SkillAffectType::Call:
        return enemyCallSkill();
    default:
        LogUtil::LogError("未处理的技能 skillId:{0}", skillId());
        return {};
    }
}

Routine EnemySkill::triggeredRoutine(TriggerData trigger) {
    switch (skillData->skillBaseType()) {
    case SkillAffectType::Halo:
        co_await triggerGroundFadeHaloAttributerSkill(std::move(trigger));
        break;
    case SkillAffectType::Single:
        co_await triggerSingleSkill(std::move(trigger));
        break;
    case SkillAffectType::Call:
        co_await enemyCallSkill();
        break;
    case SkillAffectType::Bullet:
        co_await triggerBulletSkill(std::move(trigger));
        break;
    case SkillAffectType::Circle:
        if (skillId() == EnemySkillId::CircleBoom) {
            co_await enemyCircleBoomSkill(std::move(trigger));
        } else {
            co_await triggerCircleBoomSkill(std::move(trigger));
        }
        break;
    default:
        // A type without a case takes one frame and does nothing else.
        co_await nextFrame();
        break;
    }
}

Routine EnemySkill::whileHoldingNode(Routine routine) {
    // Fetched before the routine starts, since another use may have begun by the time it ends.
    const UseId use = emittingUse();
    enemyNode->IncreaseRefCount();
    m_holds.push_back(use);
    try {
        co_await std::move(routine);
    } catch (...) {
        // The count has to come down on a failure too, before the error goes on to the caller.
        releaseHold(use);
        throw;
    }
    releaseHold(use);
}

void EnemySkill::onSkillStop() {
    releaseHold(latestUse());
}

void EnemySkill::deactiveSkill() {
    BaseSkill::deactiveSkill();
    releaseHold(latestUse());
}

void EnemySkill::releaseHold(UseId use) {
    const auto hold = std::ranges::find(m_holds, use);
    // Another path has already released this hold. With holds 4 and 7, releasing 4 twice lowers
    // the count once and leaves 7 in place.
    if (hold == m_holds.end()) {
        return;
    }
    m_holds.erase(hold);
    // Last, since it may pool the node, which drops this skill.
    if (enemyNode) {
        enemyNode->DecreaseRefCount();
    }
}

} // namespace zel
