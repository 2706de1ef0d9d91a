#include "zel/battle/affects/bullets/affect_bullet.h"
#include "zel/battle/core/effects/buff_data.h"
#include "zel/battle/core/effects/bullet_data.h"
#include "zel/battle/core/enemies/enemy_data.h"
#include "zel/battle/core/skills/skill_data.h"
#include "zel/battle/units/skills/base_skill.h"
#include "zel/platform/engine/random.h"
#include "zel/presentation/atlas/texture_2d_array_atlas_manager.h"

#include "support/affect_templates.h"
#include "support/allocations.h"
#include "support/test_battle.h"

// One iteration is one whole frame of a running battle, without drawing. The number of frames is
// fixed and the dice are seeded, so every run measures the very same frames.

namespace zel::bench {
namespace {

using sample::Field;

constexpr int kBulletCount = 200;
constexpr int kWarmUpFrames = 640;
constexpr int kMeasuredFrames = 640;

/// Counts the blows that hurt an enemy: those of bullets, and the ticks of buffs.
class HitCounter final : public sample::Player {
public:
    void addWeaponSkillUseNum(int mergeId, int monsterId, std::int64_t damage, int times,
                              int mergeTimes, int packNum) override {
        Player::addWeaponSkillUseNum(mergeId, monsterId, damage, times, mergeTimes, packNum);
        hits += int{damage > 0};
    }

    int hits = 0;
};

/// A crowd that marches on the wall, where a weapon keeps `kBulletCount` bullets in the air. Nine
/// enemies in ten are sprites from the atlas, and the tenth is a skeleton.
class Siege : public test::TestBattle {
public:
    IDefencePlayerData* GetDefencePlayerData() override { return &counter; }

    HitCounter counter;
    int kills = 0;

protected:
    /// The buff ticks twice a second, a dozen times, for that share of the attack.
    Siege(CollideLayer bulletLayer, int burnDamage) {
        Texture2DArrayAtlasManager::InitializeIfNeeded();
        addRows(burnDamage);
        const auto weapon = addWeapon({.skillIds = {1, 2}});
        m_bullet = weapon->skills()[0]->affectData().as<BulletData>();
        m_burn = weapon->skills()[1]->affectData().as<BuffData>();
        test::addAffectTemplate(m_bullet->prefabPath(), "AffectBullet",
                                {.shape = CollideType::Circle, .layer = bulletLayer});
        skillLogic.onTrigger.add({this, &Siege::applyRules});
    }

    Life<EnemyNode> spawnAt(float z) {
        const bool isSprite = ++m_spawnCount % 10 != 0;
        enemyLook = {.isSprite = isSprite, .shakes = true};
        const Ref<EnemyData> record = makeEnemy(isSprite ? kSpriteMonster : kSkeletalMonster);
        record->attackRange = 0.0F;
        return spawnEnemy(*record, {randomX(), 0.0F, z});
    }

    /// Anywhere in the far half of the field.
    Life<EnemyNode> spawnInCrowd() { return spawnAt(Random::range(kCrowdFrontZ, kSpawnZ)); }

    void keepBulletsFlying(int edgeBounces) {
        for (; m_bulletsInFlight < kBulletCount; ++m_bulletsInFlight) {
            auto config = std::make_shared<BulletConfig>(m_bullet);
            config->originPosition = {randomX(), 0.0F, Field::kWall.center().y};
            config->originAngle = Random::range(70.0F, 110.0F);
            config->edgeReflexMaxNum = edgeBounces;
            BaseSkill::shootCommonBullet(weaponNodes().front(), std::move(config));
        }
    }

    void setAlight(EnemyNode& enemy) { enemy.addBuff(m_burn, weaponNodes().front()); }

    static constexpr float kSpawnZ = 880.0F;

private:
    static constexpr float kCrowdFrontZ = 100.0F;
    static constexpr int kSpriteMonster = 1;
    static constexpr int kSkeletalMonster = 2;

    static float randomX() { return Random::range(-500.0F, 500.0F); }

    void applyRules(const sample::Trigger& trigger) {
        if (trigger.type == cfg::battle::SkillEventType::AffectEnd) {
            --m_bulletsInFlight;
        } else {
            setAlight(*trigger.data.triggerEnemy);
        }
    }

    /// The weapon's attack is 100, so an enemy takes about thirty bullets.
    void addRows(int burnDamage) {
        tables
            .skill("id: 1, branch: 2, skillType: Active, skillAffectType: Bullet, "
                   "skillZoneType: All, affectGroup: 2000001")
            .bullet("id: 2000001, damageSource: {type: Self, attr: Attack}, skillEvent: [1, 2], "
                    "attr: {Damage: 10000, Radius: 20, MoveSpeed: 1000, ThroughNum: 1}")
            .event("id: 1, skillEventType: AffectHit")
            .event("id: 2, skillEventType: AffectEnd")
            .skill("id: 2, branch: 2, skillType: Active, skillAffectType: Single, "
                   "skillZoneType: All, affectGroup: 3000001")
            .buff(formatText("id: 3000001, type: Debuff, target: Target, durationType: Time, "
                             "buffOverrideType: Overriding, "
                             "damageSource: {{type: Self, attr: Attack}}, "
                             "attr: {{Damage: {0}, AttackCount: 12, Interval: 500}}",
                             burnDamage));
        for (const int id : {kSpriteMonster, kSkeletalMonster}) {
            tables
                .style(formatText("id: {0}, modelId: {0}, size: 10000, monsterType: Normal, "
                                  "MoveType: Ground, attr: {{MoveSpeed: 100}}",
                                  id))
                .monster(formatText("id: {0}, type: {0}, attr: {{MaxHealthPoint: 3000}}", id));
        }
    }

    Ref<BulletData> m_bullet;
    Ref<BuffData> m_burn;
    int m_bulletsInFlight = 0;
    int m_spawnCount = 0;
};

/// Every bullet pierces one enemy and sets those that it hits alight. The dead are replaced at the
/// far edge, so the front settles where the bullets kill as many as arrive.
class Fight final : public Siege {
public:
    explicit Fight(std::int64_t enemyCount) : Siege(CollideLayer::HeroSkill, 2000) {
        for (int index = 0; index < enemyCount; ++index) {
            spawnInCrowd();
        }
        enemyLogic.onEnemyDead.add([this](EnemyNode&, EnemyData&, Attributer*) { ++kills; });
        onFrame.add([this] {
            for (; m_replaced < kills; ++m_replaced) {
                spawnAt(kSpawnZ);
            }
            keepBulletsFlying(0);
        });
        engine.stepFrames(kWarmUpFrames);
    }

private:
    int m_replaced = 0;
};

/// Nothing spawns or is hit: the bullets are meant for fliers, and bounce to and fro through a
/// crowd on foot, every third of which carries a buff that ticks for no damage.
class Lull final : public Siege {
public:
    /// In which the first of the crowd nearly reach the wall.
    static constexpr int kFrames = 256;

    explicit Lull(std::int64_t enemyCount) : Siege(CollideLayer::HeroSkySkill, 0) {
        for (int index = 0; index < enemyCount; ++index) {
            spawnInCrowd();
        }
        keepBulletsFlying(std::numeric_limits<int>::max());
        engine.stepSeconds(2.0F);
        for (int index = 0; index < enemyCount; index += 3) {
            setAlight(*checkedAt(field.getAllEnemy(), index));
        }
        engine.stepSeconds(1.0F);
    }
};

/// Kept out of line, so that a profiler can collect inside it alone.
[[gnu::noinline]] void measuredFrame(Siege& siege) {
    siege.engine.step();
}

template <class Scene>
void battle(benchmark::State& state, int enemyCount) {
    Scene scene(enemyCount);
    const int hitsBefore = scene.counter.hits;
    const int killsBefore = scene.kills;
    measure(state, [&] { measuredFrame(scene); });

    const double hits = scene.counter.hits - hitsBefore;
    state.counters["hits"] = {hits, benchmark::Counter::kAvgIterations};
    state.counters["kills"] = {toDouble(scene.kills - killsBefore),
                               benchmark::Counter::kAvgIterations};
    if (hits > 0.0) {
        // An upper bound: the shots, the buffs and the spawns are charged to the hits as well.
        state.counters["allocs/hit"] = state.counters["allocs"].value / hits;
    }
    if (!scene.engine.errors().empty()) {
        state.SkipWithError(scene.engine.errors().front().c_str());
    }
}

void fight(benchmark::State& state) {
    battle<Fight>(state, static_cast<int>(state.range()));
}
BENCHMARK(fight)
    ->Name("Battle")
    ->Arg(300)
    ->Arg(3000)
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMicrosecond);

void lull(benchmark::State& state) {
    battle<Lull>(state, 300);
}
BENCHMARK(lull)->Name("Battle/Quiet")->Iterations(Lull::kFrames)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zel::bench
