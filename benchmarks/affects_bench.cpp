#include "zel/battle/affects/bullets/affect_bullet.h"
#include "zel/battle/core/effects/bullet_data.h"
#include "zel/battle/core/skills/skill_data.h"
#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/battle/units/skills/base_skill.h"

#include "support/affect_templates.h"
#include "support/allocations.h"
#include "support/test_battle.h"

namespace zel::bench {
namespace {

using test::TestBattle;

/// A weapon whose bullets bounce and pierce for ever, and enemies that cannot be worn down.
struct Range : TestBattle {
    static constexpr int kToughMonster = 9002;
    static constexpr int kEndless = 2'000'000'000;

    Range() {
        addBasicRows();
        tables.monster("id: 9002, type: 9001, attr: {MaxHealthPoint: 2000000000}");
        const auto weapon = addWeapon(
            {.attributes = {{cfg::battle::AttributeType::Attack, 1}}, .skillIds = {kBasicSkill}});
        record = weapon->skills().front()->affectData().as<BulletData>();
        test::addAffectTemplate(record->prefabPath(), "AffectBullet");
    }

    void shoot(Vector2 from, float angle, int limits) {
        auto config = std::make_shared<BulletConfig>(record);
        config->originPosition = {from.x, 0.0F, from.y};
        config->originAngle = angle;
        config->edgeReflexMaxNum = limits;
        config->throughMaxNum = limits;
        BaseSkill::shootCommonBullet(weaponNodes().front(), std::move(config));
    }

    Ref<BulletData> record;
};

/// One frame, by the number of bullets that cross the field just above a row of enemies.
void bulletsInFlight(benchmark::State& state) {
    Range range;
    for (int index = 0; index < 10; ++index) {
        range.placeEnemy({-450.0F + 100.0F * toFloat(index), -100.0F}, Range::kToughMonster);
    }
    for (int index = 0; index < state.range(); ++index) {
        range.shoot({toFloat(index % 100) * 10.0F - 500.0F, toFloat(index % 50) * 10.0F - 50.0F},
                    toFloat(index % 2) * 180.0F, Range::kEndless);
    }
    range.engine.stepSeconds(3.0F);
    measure(state, [&] { range.engine.step(); });
}

/// One frame in which a bullet is shot and an earlier one hits: from the shot, through collision,
/// damage, hit effect and digits, back to the pool.
void bulletShotAndHit(benchmark::State& state) {
    Range range;
    range.placeEnemy({0.0F, -400.0F}, Range::kToughMonster);
    const auto frame = [&] {
        range.shoot({0.0F, -500.0F}, 90.0F, 0);
        range.engine.step();
    };
    for (int index = 0; index < 300; ++index) {
        frame();
    }
    measure(state, frame);
}

BENCHMARK(bulletsInFlight)->Arg(0)->Arg(200);
BENCHMARK(bulletShotAndHit);

} // namespace
} // namespace zel::bench
