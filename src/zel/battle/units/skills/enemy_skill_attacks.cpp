/*
 * Runs the attacks of an enemy skill: strikes, blasts, beams, wall shots and summons. The effect
 * attacks build one config up front and hand it to a shared wave loop, which activates, optionally
 * poses and then runs an effect per wave. Bullets have a loop of their own, and both loops pause
 * through the same gap helper. Summoning has no waves and passes its records to the defence data
 * and logic. The routines use the enemy's node without testing it, so the skill's owner must be an
 * enemy.
 */
#include "zel/battle/affects/areas/affect_circle.h"
#include "zel/battle/affects/bullets/bullet_config.h"
#include "zel/battle/affects/strikes/affect_single.h"
#include "zel/battle/affects/strikes/affect_suicide.h"
#include "zel/battle/core/attributes/affect_attr_data.h"
#include "zel/battle/core/bridge/battle_aot.h"
#include "zel/battle/core/bridge/defence_data.h"
#include "zel/battle/core/bridge/defence_logic.h"
#include "zel/battle/core/clock/battle_time.h"
#include "zel/battle/core/effects/call_data.h"
#include "zel/battle/core/enemies/enemy_data.h"
#include "zel/battle/core/enemies/group_data.h"
#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/battle/units/skills/emitters/emitter.h"
#include "zel/battle/units/skills/enemy_skill.h"
#include "zel/platform/engine/host.h"
#include "zel/platform/engine/random.h"
#include "zel/services/log/log_util.h"
#include "zel/services/math/vector_util.h"
#include "zel/services/resources/resource_mgr.h"

namespace zel {

using cfg::battle::AttrAffectType;
using namespace emitter;

namespace {

constexpr Timing kStrike{.startAttackTime = 0.2F};
constexpr Timing kNecromancerBeam{.endTime = 0.35F};

constexpr float kTowardsWall = 270.0F;
// The beam's body is taken to be this long at scale 1, so a distance of 750 to the target gives an
// x scale of 0.75.
constexpr float kBeamTemplateLength = 1000.0F;
constexpr int kBeamMuzzle = 0;
constexpr int kDoctorMuzzle = 1;
constexpr float kSummonGapSeconds = 0.05F;

/// What a wave does with its effect between activating and running it.
using Arrange = void (*)(const EnemySkill&, BaseAffect&);

// Reports a missing effect template once per use, not once per wave. The editor test comes first,
// so outside the editor no asset is looked up.
void checkTemplateInEditor(const EnemySkill& skill) {
    const std::string& path = skill.affectData->prefabPath();
    if (Host::current().isEditor && !ResourceMgr::Instance().hasAsset(path)) {
        LogUtil::Assert(false,
                        formatText("特效预制件不存在：{0}-{1} 路径：{2}", skill.skillId(),
                                   skill.affectId(), path),
                        true);
    }
}

Routine waitOwnWaveGap(const EnemySkill& skill) {
    return waitWaveGap(skill, skill.enemyNode);
}

// NOLINTNEXTLINE(*-coroutine-parameters): as the first parameter, the skill is kept alive.
Routine strikeInWaves(EnemySkill& skill, Source source, std::shared_ptr<BaseAffectConfig> config,
                      Arrange arrange = nullptr) {
    checkTemplateInEditor(skill);
    for (int wave = 0; hasWave(skill, wave); ++wave) {
        // Every wave is handed the same config object, whose origin was read before the first wave
        // and not per wave.
        const Life<BaseAffect> affect = activate(skill, source, config);
        // A wave without an effect skips the posing but still waits its gap, so the later waves
        // keep their timing. Posing comes before `run`, so a beam is already turned and scaled
        // when it starts.
        if (affect && arrange != nullptr) {
            arrange(skill, *affect);
        }
        run(affect);
        co_await waitOwnWaveGap(skill);
    }
}

/// From the skill point, or from the muzzle if one is named.
// NOLINTNEXTLINE(*-coroutine-parameters): as the first parameter, the skill is kept alive.
Routine shootAtWall(EnemySkill& skill, std::optional<int> muzzle) {
    for (int wave = 0; hasWave(skill, wave); ++wave) {
        const EnemyNode& enemy = *skill.enemyNode;
        // Read anew each wave, so a moving enemy shoots from where it is now, unlike the strikes.
        const Vector3 origin =
            muzzle ? enemy.getSkillActivePosition(*muzzle) : enemy.getSkillActivePosition();
        BaseSkill::shootCommonBullet(skill.attributer, aimBullet(skill, origin, kTowardsWall));
        co_await waitOwnWaveGap(skill);
    }
}

// Lays the beam from the muzzle to the target's body as they stand at this wave. Without a target
// the effect stays as it was activated. Body, start and end are tested one by one, since each may
// be missing.
void stretchBeam(const EnemySkill& skill, BaseAffect& beam) {
    if (!skill.targetAttributer) {
        return;
    }
    const Vector3 from = skill.enemyNode->getSkillActivePosition(kBeamMuzzle);
    const Vector3 to = skill.targetAttributer->getBodyPosition();
    face(beam, VectorUtil::getAngle(from, to));
    if (const Ref<Transform> body = beam.mainEffNode()) {
        body->localScale({math::distance(from, to) / kBeamTemplateLength, 1.0F, 1.0F});
    }
    if (const Ref<Transform> start = beam.startEffect()) {
        start->position(from);
    }
    if (const Ref<Transform> end = beam.endEffect()) {
        end->position(to);
    }
}

std::shared_ptr<SingleConfig> strikeAtTarget(const EnemySkill& skill, Vector3 origin,
                                             const Timing& timing) {
    auto config = makeConfig<SingleConfig>(skill, origin, timing);
    config->targetAttributer = skill.targetAttributer;
    return config;
}

// A template because it fills the same two fields on different config types. Both values are read
// through the effect data of the new config, so that is made first.
template <class Config>
std::shared_ptr<Config> blastAroundOwner(const EnemySkill& skill) {
    auto config = makeConfig<Config>(skill, skill.enemyNode->getSkillActivePosition());
    const AffectAttrData& attributes = *config->affectData->attributes();
    config->radius = toFloat(attributes.getAttrIntValue(AttrAffectType::Radius));
    config->knockbackForce = attributes.getAttrIntValue(AttrAffectType::Knockback);
    return config;
}

} // namespace

Routine EnemySkill::enemySingleSkill() {
    co_await strikeInWaves(*this, on<AffectSingle>(Layer::Affect),
                           strikeAtTarget(*this, enemyNode->getSkillActivePosition(), kStrike));
}

// The trigger is not used: the blast is made at the enemy's own skill point, whatever set it off.
Routine EnemySkill::enemyCircleBoomSkill(TriggerData /*trigger*/) {
    co_await strikeInWaves(*this, on<AffectCircle>(Layer::Affect),
                           blastAroundOwner<CircleConfig>(*this));
}

Routine EnemySkill::enemySuicideSkill() {
    co_await strikeInWaves(*this, on<AffectSuicide>(Layer::Affect),
                           blastAroundOwner<SuicideConfig>(*this));
}

Routine EnemySkill::laserSkill() {
    const Vector3 muzzle = enemyNode->getSkillActivePosition(kBeamMuzzle);
    co_await strikeInWaves(*this, on<AffectSingle>(Layer::Damage),
                           strikeAtTarget(*this, muzzle, kStrike), stretchBeam);
}

Routine EnemySkill::necromancerLaserSkill() {
    const Vector3 muzzle = enemyNode->getSkillActivePosition(kBeamMuzzle);
    const auto config = strikeAtTarget(*this, muzzle, kNecromancerBeam);
    const Ref<AffectAttrData> attributes = config->affectData->attributes();
    config->attackCount = attributes->getAttrIntValue(AttrAffectType::AttackCount);
    config->interval = attributes->getAttrFloatValue(AttrAffectType::Interval);
    co_await strikeInWaves(*this, on<AffectSingle>(Layer::Damage), config, stretchBeam);
}

Routine EnemySkill::enemyBulletSkill() {
    return shootAtWall(*this, std::nullopt);
}

Routine EnemySkill::bigHeadDoctorBulletSkill() {
    return shootAtWall(*this, kDoctorMuzzle);
}

Routine EnemySkill::enemyCallSkill() {
    const cfg::battle::SkillCall& call = deref(effectAs<CallData>(*this)->callConfig());
    if (call.CallTargetType != cfg::battle::CallTargetType::Monster) {
        LogUtil::LogError("未处理的召唤类型");
        co_return;
    }
    const float range = toFloat(call.Range);
    for (std::size_t index = 0; index < call.TargetId.size(); ++index) {
        // Taken afresh for each monster, so the random offsets do not add up. With x at 40 and a
        // range of 100, each lands between -60 and 140.
        Vector3 position = enemyNode->getSkillActivePosition();
        position.x = Random::range(position.x - range, position.x + range);
        const Ref<EnemyData> summoned = EnemyData::Create(
            *enemyNode->enemyData()->groupData(), call.TargetId[index], 0.0F, 0.0F, 0.0F, 0.0F);
        // A monster without a row has been logged, and does not keep the others away.
        if (summoned) {
            summoned->activeAttributer();
            BattleAOT::DefenceData().AddSpawnEnemyData(*summoned);
            // The delay follows the place in the list: 0, 0.05 and 0.1 seconds for the first
            // three. A skipped monster still uses up its slot. By now the record has its
            // attributes activated and is in the defence data.
            BattleAOT::DefenceOutEnemyLogic().addWaitCallEnemy(*summoned, position,
                                                               toFloat(index) * kSummonGapSeconds);
        }
    }
}

} // namespace zel
