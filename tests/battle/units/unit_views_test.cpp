/*
 * Checks what units show and report: lookups of child objects, animation events and their timing,
 * body size, health bars, hit flashes and the share of skeleton updates each enemy gets. Tests
 * place enemies through the fixture, hit or kill them, step the engine and read the state of the
 * nodes and renderers. Several release an enemy and place another, to prove that nothing is
 * carried over from the first life. Tests that cause errors on purpose read them from the engine
 * and then clear its log.
 */
#include "zel/battle/affects/buffs/affect_buff.h"
#include "zel/battle/affects/effects/battle_effect.h"
#include "zel/battle/core/clock/battle_time.h"
#include "zel/battle/core/constants/battle_paths.h"
#include "zel/battle/core/damage/heal_data.h"
#include "zel/battle/units/enemies/bars/elite_info_node.h"
#include "zel/battle/units/enemies/bars/enemy_info_node.h"
#include "zel/battle/units/enemies/skeleton_simulation_budget_manager.h"
#include "zel/platform/engine/random.h"
#include "zel/platform/graphics/renderers/mesh_renderer.h"
#include "zel/platform/graphics/renderers/sprite_renderer.h"
#include "zel/platform/skeleton/skeleton.h"
#include "zel/platform/skeleton/skeleton_animation.h"
#include "zel/platform/storage/settings_store.h"
#include "zel/platform/text/world_label.h"
#include "zel/presentation/sprites/actor_sprite_animation_controller.h"
#include "zel/presentation/sprites/instanced_sprite_renderer.h"
#include "zel/services/resources/ui_util.h"

#include "enemy_fixture.h"
#include "support/memory_resources.h"
#include "support/plain_unit.h"

namespace zel::test {
namespace {

using UnitTest = EnemyFixture;

TEST_F(UnitTest, DescendantsAreFoundByNameOrByPath) {
    addAsset("Assets/Hero.prefab", R"({"children": [
        {"name": "a", "children": [{"name": "twin"}, {"name": "b"}]}, {"name": "twin"},
        {"name": "c"}, {"name": "c", "children": [{"name": "d"}]}]})");
    setHero({.templatePath = "Assets/Hero.prefab"});
    BattleBaseNode& node = *heroNode();
    // The map holds one entry per distinct name: a, twin, b, c and d. The second twin and the
    // second c add none.
    EXPECT_EQ(node.getObjectMapCount(), 5);
    // A path goes through the first child of each name.
    EXPECT_FALSE(node.self("") || node.self("missing/b") || node.self("a/missing") ||
                 node.self("c/d"));
    // A path that is found gets an entry of its own, which takes the count from 5 to 6. The failed
    // lookups above left nothing behind.
    EXPECT_EQ(node.self("a/b"), node.self("b"));
    EXPECT_EQ(node.getObjectMapCount(), 6);

    EXPECT_EQ(node.self("twin"), node.self("a/twin"));
    EXPECT_EQ(heroNode()->getRect(), Rect{});
    const std::vector<std::string> errors = engine.errors();
    // One error is for the ambiguous twin, the other for getRect(), which the hero does not
    // provide. The doubled c is never asked for by its bare name and causes none, so duplicates
    // are reported by the lookup and not when the map is built.
    ASSERT_EQ(errors.size(), 2U);
    EXPECT_NE(errors[0].find("有多个twin对象"), std::string::npos);
    EXPECT_NE(errors[1].find("不该调用到这里 Hero"), std::string::npos);
    engine.clearLog();
}

TEST_F(UnitTest, WhatAUnitDoesNotOverrideIsLoggedAndAnswersZero) {
    // Placed away from the origin, so that the zero vectors below cannot be its real position.
    const Ref<PlainUnit> unit = PlainUnit::create(CollideLayer::Hero, {5, 0, 5}, {});
    Attributer& base = *unit;
    const Ref<SceneObject> effectObject = SceneObject::create();
    BattleEffect& effect = *effectObject->addComponent<BattleEffect>();
    const std::vector<Vector3> places{
        base.getBodyPosition(),         base.getAttributerPosition(),
        base.getShootBasePosition(),    base.getSkillActivePosition(),
        base.getSkillActivePosition(1), base.getShootTowardPosition()};
    EXPECT_EQ(places, std::vector(6, Vector3{}));
    base.setToward({1, 0, 1});
    base.runTriggerSkill(nullptr, TriggerData::CreateDefault());
    base.addBuff(nullptr, nullptr);
    base.removeBuff(*SceneObject::create()->addComponent<AffectBuff>());
    base.addFrontBuffEffect(effect);
    base.addBackBuffEffect(effect);
    base.setWeaponVisible(false);
    const TakeDamageData taken = base.takeDamage(nullptr, {.damageValue = 9});
    const TakeHealData healed = base.takeHeal(nullptr, {.healValue = 9});
    EXPECT_EQ(std::tuple(taken.realDamageValue, taken.isKill, healed.realHealValue),
              std::tuple(0, false, 0));
    EXPECT_FALSE(effect.transform().parent());
    const std::vector<std::string> errors = engine.errors();
    // Six position getters and nine other calls, each logged once. A call added to this test has
    // to be added to the count.
    EXPECT_EQ(errors.size(), 15U);
    for (const std::string& error : errors) {
        EXPECT_NE(error.find("不该调用到这里 None"), std::string::npos) << error;
    }
    engine.clearLog();
}

TEST_F(UnitTest, ClipEventsSaveBackAsTheyWereAuthoredAndReachTheNode) {
    class Listener final : public BattleBaseNode {
    public:
        void onAnimEvent(std::string_view eventStr) override { heard.emplace_back(eventStr); }
        std::vector<std::string> heard;
    };
    const Ref<Listener> listener = SceneObject::create()->addComponent<Listener>();
    listener->callAnimationEvent("onAnimEvent", "hit");
    listener->callAnimationEvent("onSkillEvent", "cast");
    // The event goes to the method it names, so the one for onSkillEvent does not end up in this
    // listener.
    EXPECT_EQ(listener->heard, std::vector<std::string>{"hit"});

    const Ref<PlainUnit> unit = PlainUnit::create(CollideLayer::Hero, {}, {});
    using Event = Attributer::AnimationEvent;
    using Animation = Attributer::Animation;
    unit->animationEventTimeMap.set(Animation::Skill, {Event{0.5F, "cast"}, Event{0.25F, "lift"}});
    unit->animationEventTimeMap.set(Animation::Idle, {});
    unit->animationEventTimeMap.set(Animation::Attack, {Event{0.1F, "hit"}});
    unit->SaveAnimationEventsToSerialized();
    const auto& saved = unit->serializedAnimationEvents;
    // Idle has an empty list and is not saved. The other two keep the order in which they were
    // set, and Skill keeps its later event in front of its earlier one.
    ASSERT_EQ(saved.size(), 2U);
    EXPECT_EQ(saved[0].animationType, Animation::Skill);
    EXPECT_EQ(saved[0].events[1].eventName, "lift");
    EXPECT_EQ(saved[1].animationType, Animation::Attack);

    // Cleared first, so that what is found afterwards can only come from the saved form.
    unit->animationEventTimeMap.clear();
    unit->LoadAnimationEventsFromSerialized();
    EXPECT_EQ(unit->animationEventTimeMap.size(), 2U);
    EXPECT_EQ(unit->animationEventTimeMap.at(Animation::Skill)[1].time, 0.25F);
    EXPECT_EQ(unit->animationEventTimeMap.at(Animation::Attack)[0].eventName, "hit");
}

TEST_F(UnitTest, TimedEventsAreThrottledAndOnlyWeaponsRaiseWeaponHit) {
    tables.event("id: 1, skillEventType: TimePoint").event("id: 2, skillEventType: WeaponHit");
    setHero({.eventIds = {1, 2}});
    const auto weapon = addWeapon({.eventIds = {2}});
    const Life<EnemyNode> enemy = placeEnemy({0.0F, 0.0F});
    std::vector<Life<EnemyNode>> targets;
    skillLogic.onTrigger.add(
        [&](const sample::Trigger& trigger) { targets.push_back(trigger.data.triggerEnemy); });
    // The hero carries the WeaponHit event too, but this hit raises nothing. Only the damage dealt
    // by the weapon node does, which leaves one target in the list.
    hit(enemy, 1);
    enemy->takeDamage(weaponNodes().front(), {.attributerData = weapon, .damageValue = 1});
    // The exchange also empties the list, so that the next count covers timed events alone. No
    // time has passed up to here, so none of them is in it yet.
    EXPECT_EQ(std::exchange(targets, {}), std::vector{enemy});

    setPaused(true);
    engine.stepSeconds(0.9F);
    // Four events in 0.9 seconds, and during a pause: the timed event runs on a clock that the
    // pause does not stop.
    EXPECT_EQ(targets.size(), 4U);
}

TEST_F(UnitTest, AShortCooldownSpeedsTheAttackUpForTheRestOfTheActivation) {
    const Life<EnemyNode> enemy = placeEnemy({0.0F, 0.0F});
    // Neither value changes the speed: 0.55 is long enough for the whole attack, and 0 counts as
    // no cooldown instead of asking for an endless speed.
    for (const float cooldown : {0.55F, 0.0F}) {
        enemy->setAttackAnimationSpeed(cooldown);
        EXPECT_EQ(enemy->playAttackAnimation(), 0.25F);
    }
    enemy->setAttackAnimationSpeed(0.275F);
    // 0.55 / 0.275 gives a speed of 2, which brings the attack moment from 0.25 down to 0.125
    // seconds.
    EXPECT_EQ(enemy->skeletonAnimation->timeScale, 2.0F);
    // A longer cooldown does not slow the animation down again. The speed holds for skill
    // animations as well, until the enemy is released.
    enemy->setAttackAnimationSpeed(5.0F);
    EXPECT_EQ(enemy->playAttackAnimation(), 0.125F);
    EXPECT_EQ(enemy->playSkillAnimation(), 0.125F);
    killAndAwaitRelease(enemy);
    EXPECT_EQ(placeEnemy({0.0F, 0.0F})->playAttackAnimation(), 0.25F);
}

TEST_F(UnitTest, AuthoredEventsKeepTheLastNameOfEachMomentAndGoBackInTheirOrder) {
    using Animation = Attributer::Animation;
    using Event = Attributer::AnimationEvent;
    const Life<EnemyNode> enemy = placeEnemy({0.0F, 0.0F});
    enemy->serializedAnimationEvents = {
        {Animation::Attack, {{0.25F, "attacked"}, {0.5F, "attacked"}, {0.25F, "swing"}}}};
    enemy->LoadAnimationEventsFromSerialized();
    // At 0.25 the later name, swing, replaces attacked, so the one attacked event left is at 0.5,
    // and that is the time returned.
    EXPECT_EQ(enemy->playAttackAnimation(), 0.5F);

    enemy->SaveAnimationEventsToSerialized();
    const auto& saved = enemy->serializedAnimationEvents;
    ASSERT_EQ(saved.size(), 2U); // The skill's events were loaded at the activation.
    EXPECT_EQ(saved[0].animationType, Animation::Attack);
    const auto sameEvent = [](const Event& a, const Event& b) {
        return a.time == b.time && a.eventName == b.eventName;
    };
    // The merged event stays in the place of the first entry for its moment, so swing comes before
    // attacked although it was authored last.
    EXPECT_TRUE(std::ranges::equal(
        saved[0].events, std::vector<Event>{{0.25F, "swing"}, {0.5F, "attacked"}}, sameEvent));
    EXPECT_EQ(saved[1].animationType, Animation::Skill);
}

TEST_F(UnitTest, TheScaleSizesTheBodyOncePerNode) {
    tables.style("id: 2, size: 20000").monster("id: 2, type: 2, attr: {MaxHealthPoint: 1}");
    // The second round places the monster again after the first was released. The same numbers
    // must come out, or the scale would build up from life to life.
    for (int life = 0; life < 2; ++life) {
        const Life<EnemyNode> enemy = placeEnemy({100.0F, 0.0F}, 2);
        // The body is 122 wide and centred on the unit: 100 - 61 is 39, and 0 - 61 is -61.
        EXPECT_EQ(enemy->GetBodyRectWorldCorners(), (Rect{39.0F, -61.0F, 122.0F, 122.0F}));
        EXPECT_EQ(enemy->getHeadPosition(), Vector3(100.0F, 0.0F, 122.0F));
        EXPECT_EQ(enemy->getSkillActivePosition(0), Vector3(120.0F, 0.0F, 40.0F));
        EXPECT_EQ(enemy->getSkillActivePosition(1), Vector3{});
        EXPECT_TRUE(enemy->isBodyInScreen());
        // At 479 the right side of the body lies on 479 + 61 = 540, and at 601 the left side does.
        // Touching that line counts neither as wholly inside nor as partly inside.
        enemy->transform().position({479.0F, 0.0F, 0.0F});
        EXPECT_TRUE(enemy->isBodyPartInScreen() && !enemy->isBodyInScreen());
        enemy->transform().position({601.0F, 0.0F, 0.0F});
        EXPECT_FALSE(enemy->isBodyPartInScreen());
        killAndAwaitRelease(enemy);
    }
}

TEST_F(UnitTest, AnEliteBarEmptiesLayerByLayerAndComesBackFromItsPool) {
    addMonster(123456, "monsterType: Elite");
    field.healthBarLayers.set(123456, 10);
    const Life<EnemyNode> elite = placeEnemy({0.0F, 0.0F}, 123456);
    const Ref<EliteInfoNode> bar = elite->eliteInfoNode();
    // Gives the number of the layer colour an image shows, or 0 when the image is hidden or shows
    // none of the five sprites.
    const auto numberOn = [&](std::string_view image) {
        const Ref<SpriteRenderer> renderer = bar->self<SpriteRenderer>(image);
        for (int number = 1; number <= 5 && renderer->sceneObject().activeSelf(); ++number) {
            if (renderer->sprite ==
                UiUtil::loadSprite(formatText(BattleConstants::Img::EliteHp, number))) {
                return number;
            }
        }
        return 0;
    };
    // A quarter second is stepped first, so that the bar is read after it had time to follow the
    // last hit.
    const auto shown = [&] {
        engine.stepSeconds(0.25F);
        return formatText("{0} over {1} at {2:F1} '{3}'", numberOn("imageHp2"),
                          numberOn("imageHp1"),
                          bar->self<Transform>("imageHpMask")->localPosition().x,
                          bar->self<WorldLabel>("lblHp")->text());
    };
    // Ten layers share 1000 health, 100 each. The colours run from 1 to 5 and start over, and a
    // full layer puts the mask at -79.
    EXPECT_EQ(shown(), "1 over 2 at -79.0 'x10'");
    hit(elite, 450);
    // 550 health is five and a half layers. The sixth from the bottom is the fifth from the top
    // and has colour 5, with colour 1 coming next. Half of it is gone, so the mask moves by half
    // of 158, from -79 to -158.
    EXPECT_EQ(shown(), "5 over 1 at -158.0 'x6'");
    // Five layers at once come to the same colour, but with nothing below it.
    hit(elite, 525);
    // 25 health is a quarter of the last layer: -79 - 0.75 * 158 is -197.5. With a single layer
    // left the label is empty.
    EXPECT_EQ(shown(), "5 over 0 at -197.5 ''");

    killAndAwaitRelease(elite);
    const Life<EnemyNode> second = placeEnemy({0.0F, 0.0F}, 123456);
    // The bar is the very object the first elite had, so its mask, colours and label must all have
    // been reset.
    EXPECT_EQ(second->eliteInfoNode(), bar);
    EXPECT_EQ(shown(), "1 over 2 at -79.0 'x10'");

    // Without layers it looks as its template does.
    killAndAwaitRelease(second);
    field.healthBarLayers.set(123456, 0);
    // Even a hit that takes half the health leaves the layer images, the mask and the label alone
    // when the monster has no layers.
    hit(placeEnemy({0.0F, 0.0F}, 123456), 500);
    EXPECT_EQ(numberOn("imageHp2") + numberOn("imageHp1"), 0);
    EXPECT_EQ(bar->self<Transform>("imageHpMask")->localPosition().x, -158.0F);
    EXPECT_FALSE(bar->self("lblHp")->activeSelf());
}

TEST(DebugBarTest, ShowsTheHealthUntilASecondAfterTheLastHit) {
    // Builds its own battle because the host has to be an editor from the moment the battle is
    // created, and the settings have to be in place before the enemy is.
    TestBattle battle([](Host& host) { host.isEditor = true; });
    SettingsStore::setInt("ShowEnemyHealth", 1);
    SettingsStore::setInt("ShowEnemyInfo", 1);
    battle.addBasicRows();
    const Life<EnemyNode> enemy = battle.placeEnemy({0.0F, 0.0F});
    const Ref<EnemyInfoNode> bar = enemy->enemyInfoNode();
    EXPECT_FALSE(bar->hpNode->activeSelf());
    // The second hit comes after 0.75 seconds, so the last check in the loop is 1.5 seconds after
    // the first. The bar is still up then because each hit starts the second anew.
    for (int count = 0; count < 2; ++count) {
        enemy->takeDamage(nullptr, {.attributerData = battle.hero(), .damageValue = 100});
        battle.engine.stepSeconds(0.75F);
        EXPECT_TRUE(bar->hpNode->activeSelf());
    }
    EXPECT_EQ(bar->lblHp->text(), "800/1000");
    EXPECT_EQ(bar->lblInfo->text(), "Wave:1\nGroup:0\nIndex:1\nHp:800/1000\nAtk:10\nSpd:100\n");
    // Now 0.75 + 0.5 = 1.25 seconds since the last hit.
    battle.engine.stepSeconds(0.5F);
    EXPECT_FALSE(bar->hpNode->activeSelf());
}

class EnemyModelTest : public EnemyFixture, public ::testing::WithParamInterface<bool> {
protected:
    // The look is chosen before an enemy is placed. True gives a sprite model, false a skeleton,
    // and each test of this class runs with both.
    EnemyModelTest() { enemyLook.isSprite = GetParam(); }

    static float blendOf(const Life<EnemyNode>& enemy) {
        // Both models hold the same blend value, the sprite in its renderer and the skeleton as a
        // shader property, so the tests need not know which one they have.
        return GetParam() ? enemy->self<InstancedSpriteRenderer>("body")->hitBlend()
                          : enemy->self<MeshRenderer>("body")->propertyBlock().getFloat(
                                PropertyId("_HitEffectBlend"));
    }
};

TEST_P(EnemyModelTest, AHitFlashFadesAndDoesNotOutliveItsEnemy) {
    const Life<EnemyNode> enemy = placeEnemy({0.0F, 0.0F});
    engine.step();
    hit(enemy, 1);
    EXPECT_EQ(blendOf(enemy), 0.25F);
    engine.step(0.175F);
    hit(enemy, 1); // Too soon for another flash.
    // Half of 0.25 after 0.175 seconds. Had the second hit started a new flash, the full 0.25
    // would be back.
    EXPECT_NEAR(blendOf(enemy), 0.125F, 0.001F);
    engine.step(0.1F);
    // 0.275 seconds after the first flash the next one is allowed, before the old one has faded
    // out.
    hit(enemy, 1);
    EXPECT_EQ(blendOf(enemy), 0.25F);
    enemy->remove();
    // The enemy was removed in mid-flash. The next one must start without any of that blend.
    EXPECT_EQ(blendOf(placeEnemy({0.0F, 0.0F})), 0.0F);
}

TEST_P(EnemyModelTest, APreCreatedEnemyStartsItsWalkAtARandomPoint) {
    const Ref<EnemyData> record = makeEnemy(kBasicMonster);
    record->isPreCreate = true;
    // Fixes the next random draw, so that the start of the walk is known to be 0.5.
    Random::script({0.5F});
    const Life<EnemyNode> enemy = spawnEnemy(*record, {});
    EXPECT_EQ(GetParam() ? enemy->self<ActorSpriteAnimationController>("body")->CurrentLocalTime()
                         : enemy->skeletonAnimation->state().current()->trackTime,
              0.5F);
}

TEST_P(EnemyModelTest, WithoutAnyDeathClipTheEnemyJustVanishes) {
    enemyLook.hasDeathClip = false;
    const Life<EnemyNode> enemy = placeEnemy({0.0F, 0.0F});
    // The skeleton reports its missing death clip once when the enemy is placed, the sprite does
    // not report it at all.
    EXPECT_EQ(engine.errors().size(), GetParam() ? 0U : 1U);
    engine.clearLog();
    killAndAwaitRelease(enemy);
    // Vanishing hides the body, so the next enemy has to show it again.
    EXPECT_TRUE(placeEnemy({0.0F, 0.0F})->self("body")->activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(SkeletonAndSprite, EnemyModelTest, ::testing::Bool());

TEST_F(UnitTest, ASkeletonWithoutRenderersFlashesByItsTint) {
    const Life<EnemyNode> enemy = placeEnemy({0.0F, 0.0F});
    // With the renderer gone there is no property block to write to, and the flash falls back to
    // the colour of the skeleton.
    enemy->self<MeshRenderer>("body")->destroyImmediate();
    engine.step();
    const Skeleton& skeleton = *enemy->skeleton;
    hit(enemy, 1);
    EXPECT_EQ(skeleton.color, BattleConstants::DefaultHitColor);
    engine.step(0.175F); // Half way, eased out.
    // Half the time with a quadratic ease out is 1 - 0.5 * 0.5 = 0.75 of the way to white. Green
    // goes from 0 to 0.75 and red from 0.85 to 0.85 + 0.75 * 0.15 = 0.9625.
    EXPECT_NEAR(skeleton.color.g, 0.75F, 0.001F);
    EXPECT_NEAR(skeleton.color.r, 0.9625F, 0.001F);
    engine.step(0.2F);
    EXPECT_EQ(skeleton.color, Color::white());
}

TEST_F(UnitTest, TheSkeletonBudgetServesForcedEnemiesAndThenTheOthersInTurn) {
    // Each look at the clock takes 10 ms, so two enemies fit into the 25.
    engine.host().monotonicSeconds = [this] { return engine.monotonicSeconds += 0.01; };
    std::vector<Life<EnemyNode>> enemies;
    for (int count = 0; count < 6; ++count) {
        enemies.push_back(placeEnemy({0.0F, 0.0F}));
    }
    addMonster(2, "monsterType: Boss");
    enemyLook.priority = EnemySkeletonUpdatePriority::ForceUpdate;
    enemies.push_back(placeEnemy({0.0F, 0.0F}, 2));
    // An enemy that was just updated has no simulation time outstanding, so a 0 marks it as served
    // in this step. The boss is the last character.
    const auto stepAndListServed = [&] {
        engine.step();
        std::string served;
        for (const Life<EnemyNode>& enemy : enemies) {
            served += enemy->RequiredSimulationTime() == 0.0F ? 'x' : '.';
        }
        return served;
    };
    // The boss is served in each running step. The six others take turns in pairs, and each step
    // goes on where the last one stopped.
    EXPECT_EQ(stepAndListServed(), "xx....x");
    EXPECT_EQ(stepAndListServed(), "..xx..x");
    EXPECT_EQ(stepAndListServed(), "....xxx");
    setPaused(true);
    EXPECT_EQ(stepAndListServed(), ".......");
    setPaused(false);

    const auto budget = SkeletonSimulationBudgetManager::Instance();
    // The paused step served nobody and did not reset this count, which is still that of the step
    // before.
    EXPECT_EQ(budget->UpdatedNormalEnemies(), 2);
    budget->hardGuaranteeMinQuota = true;
    // The guaranteed quota goes beyond the time budget. A ratio of 3 asks for more enemies than
    // there are, so each of the six is served once and no more.
    budget->minUpdateRatio = 3.0F;
    EXPECT_EQ(stepAndListServed(), "xxxxxxx");
    EXPECT_EQ(budget->UpdatedNormalEnemies(), 6);
}

} // namespace
} // namespace zel::test
