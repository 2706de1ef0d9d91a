/*
 * Supplies the steps that emitters are put together from, along with the bullet launch and the
 * wait for a list of effects on BaseSkill itself. An effect comes out of the pool under the
 * transform of its layer, is turned if a heading is given, and is activated and then run. Whether
 * the skill can go on is asked through canEmit, on which the loop conditions and the wave gap
 * rest. An effect that ended during activation is passed on as null, and the functions that run or
 * await effects accept that.
 */
#include "zel/battle/units/skills/emitters/emitter.h"

#include "zel/battle/affects/bullets/affect_bullet.h"
#include "zel/battle/affects/defence_util.h"
#include "zel/battle/core/bridge/battle_aot.h"
#include "zel/battle/core/bridge/defence_layer.h"
#include "zel/battle/core/clock/battle_time.h"
#include "zel/battle/core/skills/skill_data.h"
#include "zel/battle/units/defenders/a_hero_node.h"
#include "zel/battle/units/defenders/a_weapon_node.h"
#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/services/audio/audio_mgr.h"
#include "zel/services/device/screen_mgr.h"

namespace zel {

Routine BaseSkill::waitAllAffectDone(SharedAffectList affects) {
    const auto isOver = [](const Life<BaseAffect>& affect) { return !affect || !affect->isActive; };
    // Prunes once before the loop, so a list that is empty or already over costs no frame. The
    // entries are erased from the caller's own list.
    std::erase_if(deref(affects), isOver);
    while (!affects->empty()) {
        co_await nextFrame();
        std::erase_if(*affects, isOver);
    }
}

void BaseSkill::shootCommonBullet(Life<Attributer> owner, std::shared_ptr<BulletConfig> config) {
    // Refers into the configuration, so it must not be read after the move at the end.
    const std::string& ownPath = deref(config).prefabPath;
    const Ref<AffectBullet> bullet =
        UiUtil::outPool<AffectBullet>(ownPath.empty() ? config->affectData->prefabPath() : ownPath,
                                      BattleAOT::DefenceLayer().getAffectLayerTransform());
    bullet->transform().position(config->originPosition);
    emitter::face(*bullet, config->originAngle);
    // A pooled bullet may come back with the scale of an earlier use.
    if (const Ref<Transform> model = bullet->model()) {
        model->localScale(Vector3{1.0F});
    }
    bullet->activeAffect(owner, std::move(config));
}

namespace emitter {
namespace {

Ref<Transform> transformOf(Layer layer) {
    IDefenceLayer& field = BattleAOT::DefenceLayer();
    switch (layer) {
    case Layer::Ground:
        return field.getAffectGroundLayerTransform();
    case Layer::AheadWall:
        return field.getAheadWallLayerTransform();
    case Layer::Battlefield:
        return field.getBattlefieldLayerTransform();
    case Layer::Damage:
        return field.getDamageLayerTransform();
    // Leaves the switch for the return below, which also covers a value outside the enum.
    case Layer::Affect:
        break;
    }
    return field.getAffectLayerTransform();
}

// A missing value leaves the flag and the time as they were, so it does not switch a fade or
// scaling off; a given 0 still switches it on.
void enableIfGiven(std::optional<float> given, bool& isEnabled, float& seconds) {
    if (given) {
        isEnabled = true;
        seconds = *given;
    }
}

} // namespace

// kScaling, for example, sets the start to 0.15 s and enables both scalings at 0.15 s, and leaves
// the end, duration and fades alone.
void Timing::applyTo(BaseAffectConfig& config) const {
    config.startAttackTime = startAttackTime.value_or(config.startAttackTime);
    config.endTime = endTime.value_or(config.endTime);
    config.duration = duration.value_or(config.duration);
    enableIfGiven(fadeIn, config.fadeInEnable, config.fadeInTime);
    enableIfGiven(fadeOut, config.fadeOutEnable, config.fadeOutTime);
    enableIfGiven(scaleInAndOut, config.scaleInEnable, config.scaleInTime);
    enableIfGiven(scaleInAndOut, config.scaleOutEnable, config.scaleOutTime);
}

std::shared_ptr<BulletConfig> aimBullet(const BaseSkill& skill, Vector3 origin, float angle) {
    auto config = makeConfig<BulletConfig>(skill, origin);
    config->originAngle = angle;
    return config;
}

Life<BaseAffect> activate(const BaseSkill& skill, Source source,
                          const std::shared_ptr<BaseAffectConfig>& config,
                          std::optional<float> heading) {
    const Ref<BaseAffect> affect =
        source.take(skill.affectData->prefabPath(), transformOf(source.layer));
    // Turned before activation, so that the start events already find the effect at its heading.
    if (heading) {
        face(*affect, *heading);
    }
    affect->activeAffect(skill.attributer, config);
    // By now the object may even be serving another shot.
    const bool isOurs = affect && affect->isActive && affect->affectConfig == config;
    return isOurs ? Life<BaseAffect>(affect) : nullptr;
}

Life<BaseAffect> launch(const BaseSkill& skill, Source source,
                        const std::shared_ptr<BaseAffectConfig>& config,
                        std::optional<float> heading) {
    const Life<BaseAffect> affect = activate(skill, source, config, heading);
    run(affect);
    return affect;
}

void run(const Life<BaseAffect>& affect) {
    if (affect) {
        affect->runAffect();
    }
}

void face(BaseAffect& affect, float heading) {
    affect.transform().localEulerAngles({0.0F, 0.0F, heading});
}

bool canEmit(const BaseSkill& skill) {
    return skill.attributer && skill.skillData && skill.skillData->skillConfig() != nullptr;
}

bool hasWave(const BaseSkill& skill, int wave) {
    // canEmit comes first, so the wave count is not asked of a skill whose records are gone.
    return canEmit(skill) && wave < skill.affectWave();
}

bool hasShot(const BaseSkill& skill, int shot) {
    return canEmit(skill) && shot < skill.affectCount();
}

void playWaveSound(const BaseSkill& skill) {
    if (skill.affectWaveAudioConfig != nullptr) {
        AudioMgr::Instance().playBattleAcoustics(*skill.affectWaveAudioConfig);
    }
}

Routine waitWaveGap(const BaseSkill& skill, Life<ITimeScaled> pace) {
    // An empty Routine stands in for the wait when the skill can no longer emit; the caller's next
    // hasWave then ends its loop.
    return canEmit(skill) ? BattleTime::waitForSeconds(skill.waveInterval(), pace) : Routine();
}

Routine endWave(const BaseSkill& skill) {
    playWaveSound(skill);
    return waitWaveGap(skill);
}

Routine waitWhileRunning(Life<BaseAffect> affect) {
    // The lambda holds its own copy of the handle, because the check outlives this call.
    return BattleTime::waitUntil([affect] { return !affect || !affect->isRunning; });
}

SharedAffectList newAffectList() {
    return std::make_shared<SharedAffectList::element_type>();
}

// NOLINTNEXTLINE(*-coroutine-parameters): as the first parameter, the skill is kept alive.
Routine runWaves(BaseSkill& skill, Source source, std::shared_ptr<BaseAffectConfig> config) {
    const SharedAffectList affects = newAffectList();
    for (int wave = 0; hasWave(skill, wave); ++wave) {
        // A null from launch may enter the list; waitAllAffectDone drops it.
        affects->push_back(launch(skill, source, config));
        co_await waitWaveGap(skill);
    }
    co_await skill.waitAllAffectDone(affects);
}

bool turnsToShoot(const Life<Attributer>& unit) {
    return unit.as<AHeroNode>() || unit.as<AWeaponNode>();
}

bool isLiving(const Life<EnemyNode>& enemy) {
    return enemy && enemy->isLiving();
}

SharedEnemyList hitListOf(const TriggerData& trigger) {
    // Hands out the trigger's list itself and not a copy, so its holders share later changes.
    return trigger.hitEnemyList != nullptr ? trigger.hitEnemyList : std::make_shared<EnemyList>();
}

Life<EnemyNode> livingEnemy(const EnemyAndAngle& found) {
    const Life<EnemyNode> enemy = found.enemy.as<EnemyNode>();
    return isLiving(enemy) ? enemy : nullptr;
}

EnemyAndAngle findTarget(const BaseSkill& skill, Vector3 origin, const IndexIdSet& excludedIds) {
    return DefenceUtil::getEnemyAndAngle(skill.skillRange(), origin,
                                         skill.affectData->selectorTypes(), excludedIds);
}

EnemyAndAngle findTarget(const BaseSkill& skill, Vector3 origin, const EnemyList* excluded) {
    return DefenceUtil::getEnemyAndAngle(
        skill.skillRange(), origin, skill.affectData->selectorTypes(),
        excluded != nullptr ? DefenceUtil::Excluded(*excluded) : DefenceUtil::Excluded());
}

float fanOffset(const BaseSkill& skill, int shot) {
    // With an angle of 15, shots 0 to 4 get 0, 15, −15, 30 and −30.
    const int steps = shot % 2 == 1 ? (shot + 1) / 2 : -(shot / 2);
    return toFloat(wrappingMultiply(steps, skill.affectAngle()));
}

float flightSeconds(Vector3 from, Vector3 to, int speed) {
    // A distance of 300 at speed 100 takes 3 s; a speed of 0 or less gives 0 and avoids the
    // division.
    return speed > 0 ? math::distance(from, to) / toFloat(speed) : 0.0F;
}

float placeInRow(int index, int count) {
    // Saved battles find their mines again by this exact value, so the order of the sum matters.
    const float width = ScreenMgr::canvasSize().width;
    // Adding 1 in 64 bits cannot overflow. For a width of 1000 and 4 places the gap is 200, and
    // the x values run from −300 to 300.
    const float gap = width / toFloat(std::int64_t{count} + 1);
    return gap + width * -0.5F + gap * toFloat(index);
}

float rowLine() {
    return BattleAOT::DefenceLayer().getBulletTilingPoint()->position().z;
}

} // namespace emitter
} // namespace zel
