#include "zel/battle/affects/areas/affect_rectangle.h"
#include "zel/battle/affects/lasers/affect_laser.h"
#include "zel/battle/core/effects/affect_data.h"
#include "zel/battle/core/effects/bullet_data.h"
#include "zel/battle/core/skills/skill_data.h"
#include "zel/services/resources/ui_util.h"

#include "support/affect_templates.h"
#include "support/allocations.h"
#include "support/test_battle.h"

namespace zel::bench {
namespace {

using test::TestBattle;

/// A column of enemies that cannot be worn down, and a weapon with a projectile and an area.
struct Column : TestBattle {
    explicit Column(std::int64_t enemies) {
        addBasicRows();
        tables.monster("id: 9002, type: 9001, attr: {MaxHealthPoint: 2000000000}")
            .affect("id: 1009002, damageSource: {type: Self, attr: Attack}, attr: {Damage: 10000}")
            .skill("id: 9002, branch: 2, skillType: Active, skillAffectType: Single, "
                   "skillZoneType: All, affectGroup: 1009002");
        weapon = addWeapon({.attributes = {{cfg::battle::AttributeType::Attack, 1}},
                            .skillIds = {kBasicSkill, 9002}});
        for (int index = 0; index < enemies; ++index) {
            placeEnemy({0.0F, toFloat(index * 37 % 500) - 300.0F}, 9002);
        }
    }

    /// Lays a shape over the whole column, to tick in every frame.
    template <class Kind, class Config>
    void cover(const std::shared_ptr<Config>& config, CollideType shape) {
        const std::string& path = config->affectData->prefabPath();
        test::addAffectTemplate(path, TypeKey::of<Kind>().name(), {.shape = shape});
        config->originPosition = {0.0F, 0.0F, -400.0F};
        config->originAngle = 90.0F;
        config->size = {1400.0F, 1400.0F};
        config->frameExecute = config->continueExecuting = true;

        const Ref<Kind> affect = UiUtil::outPool<Kind>(path, field.getAffectLayerTransform());
        affect->enableHitEffect = false;
        affect->activeAffect(weaponNodes().front(), config);
        affect->runAffect();
        engine.stepSeconds(3.0F);
    }

    Ref<sample::WeaponRecord> weapon;
};

/// One frame with a tick, by the number of enemies that it hits.
void areaTick(benchmark::State& state) {
    Column column(state.range());
    const auto record = column.weapon->skills().back()->affectData().as<AffectData>();
    column.cover<AffectRectangle>(std::make_shared<RectangleConfig>(record),
                                  CollideType::Rectangle);
    measure(state, [&] { column.engine.step(); });
}

/// The same, with the enemies sorted by distance.
void laserTick(benchmark::State& state) {
    Column column(state.range());
    const auto record = column.weapon->skills().front()->affectData().as<BulletData>();
    column.cover<AffectLaser>(std::make_shared<LaserConfig>(record), CollideType::RectRay);
    measure(state, [&] { column.engine.step(); });
}

BENCHMARK(areaTick)->Arg(100);
BENCHMARK(laserTick)->Arg(100);

} // namespace
} // namespace zel::bench
