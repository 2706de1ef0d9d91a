/*
 * Runs a battle whose events strike back at it, with the random choices drawn from one seed. Every
 * frame first disturbs pause, running state and speed, then steps the engine by an uneven time;
 * the battle's frame event in turn spawns enemies and sets off skills in beats. Handlers on the
 * battle's other events record what was seen and now and then do mischief from inside the
 * callback, which can raise further events. A battle must be started before frames are played or a
 * cease-fire is called. The fighting flag gates both beats and mischief, so clearing it lets the
 * field empty.
 */
#include "unruly_game.h"

#include "zel/base/format.h"
#include "zel/battle/affects/buffs/affect_buff.h"
#include "zel/battle/affects/effects/core_effect_utils.h"
#include "zel/battle/core/clock/battle_time.h"
#include "zel/battle/core/effects/buff_data.h"
#include "zel/battle/core/enemies/enemy_data.h"
#include "zel/battle/core/enemies/group_data.h"
#include "zel/battle/core/skills/skill_data.h"
#include "zel/config/tables.h"
#include "zel/platform/engine/random.h"
#include "zel/services/routines/coroutine_mgr.h"

#include "support/first_wave.h"

#include <algorithm>

namespace zel::test {
namespace {

using cfg::battle::AttributeType;

constexpr float kBeatSeconds = 0.125F; ///< Between two spawns, and two skills that are set off.
// Holds back only the spawns of the beats; mischief may still add enemies beyond it.
constexpr int kCrowd = 30;
constexpr int kDeepestMischief = 2;
constexpr float kDyingDownSeconds = 12.0F;
// 1.0 stands twice, so normal speed comes up in two draws out of five.
constexpr std::array kSpeeds{0.5F, 1.0F, 1.0F, 2.0F, 3.0F};

// The upper bound is exclusive: oneIn(4) draws 0 to 3 and is true for 0. Each call uses up a draw,
// so adding, dropping or reordering calls changes everything that follows under the same seed.
bool oneIn(int count) {
    return Random::range(0, count) == 0;
}

// The list must not be empty, as there would be no valid index to draw.
template <class List>
auto& anyOf(List& list) {
    return checkedAt(list, Random::range(0, countOf(list)));
}

/// Dead or alive. One that is hidden has given up its reference already.
void dismiss(const Life<EnemyNode>& enemy) {
    if (enemy && enemy->sceneObject().activeSelf()) {
        enemy->isActive(false);
        enemy->remove();
    }
}

} // namespace

UnrulyGame::UnrulyGame(std::uint64_t seed, const Action<Host&>& configure)
    : BattleGround(configure) {
    // The generator is shared by the whole process, so seeding here cuts off whatever earlier
    // tests drew from it.
    Random::seed(seed);
}

UnrulyGame::~UnrulyGame() {
    endBattle();
}

// Handlers are attached before the units exist, so that events raised while deploying are heard.
// Fighting resumes last, because that activates the unit of every post.
void UnrulyGame::startBattle() {
    m_battle.emplace(tables);
    m_group = GroupData::Create(std::make_shared<FirstWave>(), m_groupRow, 0.0F);
    listen();
    for (const Armament& armament : m_repertoire.armaments) {
        // The post keeps a pointer into the repertoire's list, which therefore must not grow or
        // move while posts exist.
        m_posts.push_back({&armament});
    }
    // Both draws can land on the same post; the wall is drawn second and then keeps it.
    anyOf(m_posts).role = Role::Hero;
    anyOf(m_posts).role = Role::Wall;
    for (Post& post : m_posts) {
        deploy(post);
    }
    resumeFight();
}

// The flag goes first, so that events raised by the teardown cause no mischief. The group goes
// last, since the enemy records of the battle were created from it.
void UnrulyGame::endBattle() {
    m_isFighting = false;
    m_posts.clear();
    m_battle.reset();
    if (m_group) {
        ReferencePool::release(*m_group);
    }
}

// The handlers hang on the battle object and go with it, so each new battle needs this call again.
void UnrulyGame::listen() {
    sample::SampleBattle& battle = *m_battle;
    battle.onFrame.add({this, &UnrulyGame::runWaves});
    // The order matters: the mischief may remove the very effect that the trigger carries, so it
    // is noted and its buffs are applied first.
    battle.skillLogic.onTrigger.add([this](const sample::Trigger& trigger) {
        note(trigger);
        applyEventBuffs(trigger);
        meddle(trigger.data.triggerEnemy, trigger.data.affecter);
    });
    battle.skillLogic.onEnemyActive.add([this](Attributer& unit) {
        const Life<EnemyNode> enemy = dynamic_cast<EnemyNode*>(&unit);
        m_seenMonsters.insert(enemy->enemyId());
        meddle(enemy);
    });
    battle.skillLogic.onKill.add([this](Attributer&, EnemyNode& enemy) { meddle(enemy); });
    // The cast gives null for a unit that is no enemy; mischief then picks an enemy itself.
    battle.skillLogic.onHealthLost.add(
        [this](Attributer& boss, int) { meddle(dynamic_cast<EnemyNode*>(&boss)); });
    battle.enemyLogic.onEnemyDead.add(
        [this](EnemyNode& enemy, EnemyData&, Attributer*) { meddle(enemy); });
}

/// In place of the unit that holds the post.
void UnrulyGame::deploy(Post& post) {
    sample::SampleBattle& battle = *m_battle;
    const sample::DefenderSetup setup{.id = Repertoire::kDefenderId,
                                      .attributes = {{AttributeType::HealthPoint, 1'000'000},
                                                     {AttributeType::MaxHealthPoint, 1'000'000},
                                                     {AttributeType::CriticalRate, 2000},
                                                     {AttributeType::CriticalDamage, 15000}},
                                      .skillIds = {post.armament->skillId},
                                      .eventIds = m_repertoire.defenderEventIds,
                                      .position = {Random::range(-500.0F, 500.0F), -600.0F}};
    if (post.role == Role::Hero) {
        post.skill = battle.setHero(setup)->skills().front();
        post.unit = battle.heroNode();
    } else if (post.role == Role::Wall) {
        post.skill = battle.setWall(setup)->skills().front();
        post.unit = battle.wallNode();
        // The handler sits on the wall's node, so it is added with each wall that is deployed, not
        // once per battle.
        battle.wallNode()->onHurt.add([this](const DamageData& hit, const TakeDamageData&) {
            meddle(hit.attributer.as<EnemyNode>(), hit.affecter);
        });
    } else {
        if (post.unit) {
            // The record is reached through the unit, so it is fetched before the node is
            // destroyed and released after.
            const Ref<AttributerData> record = post.unit->attributerData();
            post.unit->sceneObject().destroyImmediate();
            record->TryRelease();
        }
        post.skill = battle.addWeapon(setup)->skills().front();
        post.unit = battle.weaponNodes().back();
    }

    const auto skill = battle.arsenal.skillOf(post.unit, post.skill);
    // An armament leaves the emitters it lacks null, and these are copied as they are. Both are in
    // place before the skill is armed.
    skill->castEmitter = post.armament->onCast;
    skill->triggerEmitter = post.armament->onTrigger;
    battle.arsenal.arm(post.unit, {&post.skill, 1});
}

// Units are activated while the flag is still off after a cease-fire, so their events cannot start
// mischief among half-woken posts.
void UnrulyGame::resumeFight() {
    for (const Post& post : m_posts) {
        post.unit->isActive(true);
    }
    m_isFighting = true;
    // One bout in three is wild, with mischief at one event in 8; the others have one in 60.
    m_mischiefOdds = oneIn(3) ? 8 : 60;
    m_nextBeatTime = BattleTime::time();
}

// Returns the engine time stepped, not battle time, which pauses and speed changes can make
// differ. One frame in 150 is odd: a quarter of those last 0 s, the rest 0.2 to 1.5 s.
float UnrulyGame::playFrame() {
    if (!m_isFighting) {
        resumeFight();
    }
    meddleWithTime();
    float seconds = Random::range(1.0F / 60.0F, 1.0F / 25.0F);
    if (oneIn(150)) {
        seconds = oneIn(4) ? 0.0F : Random::range(0.2F, 1.5F);
    }
    engine.step(seconds);
    return seconds;
}

void UnrulyGame::meddleWithTime() {
    // Entering a pause is rare and leaving it likely, so a pause lasts about 15 frames on average.
    // The running state below works alike, with about 10 frames.
    if (BattleTime::isPause() ? oneIn(15) : oneIn(200)) {
        sample::SampleBattle::setPaused(!BattleTime::isPause());
    }
    if (m_battle->state.isRunning ? oneIn(1000) : oneIn(10)) {
        m_battle->state.isRunning = !m_battle->state.isRunning;
    }
    if (oneIn(150)) {
        BattleTime::setTimeScale("Speed", anyOf(kSpeeds));
    }
    if (oneIn(600)) {
        CoreEffectUtils::bulletTimeEffect(0.25F, 0.25F);
    }
}

// Pause, stopped state and speed are put back first, since any of them may be left over from the
// fight and would keep the battle from dying down at its normal pace.
void UnrulyGame::ceaseFire() {
    m_isFighting = false;
    m_battle->state.isRunning = true;
    sample::SampleBattle::setPaused(false);
    BattleTime::setTimeScale("Speed", 1.0F);
    for (const Post& post : m_posts) {
        post.unit->isActive(false);
    }

    constexpr float kStep = 0.125F;
    // 12 s in steps of 0.125 s make 96 steps. Killing is repeated in each, to catch enemies that
    // appear late.
    for (int step = 0; toFloat(step) * kStep < kDyingDownSeconds; ++step) {
        // Walks a copy, because a kill may change the field's own list.
        for (const Life<EnemyNode>& enemy : EnemyList(m_battle->field.getAllEnemy())) {
            kill(enemy);
        }
        engine.step(kStep);
    }
}

void UnrulyGame::runWaves() {
    if (!m_isFighting || BattleTime::time() < m_nextBeatTime) {
        return;
    }
    // Counted from now, not from the missed beat: after a hitch of 1.5 s there is one beat, not
    // twelve.
    m_nextBeatTime = BattleTime::time() + kBeatSeconds;
    if (m_battle->field.getAllEnmeyCount() < kCrowd) {
        spawn(anyOf(m_repertoire.monsterIds));
    }
    // Posts take turns instead of being drawn, so no armament depends on luck to be set off.
    setOff(checkedAt(m_posts, m_beat++ % countOf(m_posts)));
    if (oneIn(25)) {
        m_battle->pickCard(anyOf(m_repertoire.cardIds));
    }
}

/// A unit's own events buff that unit, and those of an effect the enemy that it has hit.
void UnrulyGame::applyEventBuffs(const sample::Trigger& trigger) {
    const Life<Attributer> owner(trigger.owner);
    const Life<Attributer> target = trigger.source == EventerType::Attributer
                                        ? owner
                                        : Life<Attributer>(trigger.data.triggerEnemy);
    for (const Ref<EventData>& event : trigger.events) {
        // Both units are tested again for each event, as a buff just added may have ended one of
        // them. The draw comes last and is spent only on buffs that could be applied.
        if (owner && target && event && event->triggerBuffData() && oneIn(2)) {
            target->addBuff(event->triggerBuffData(), owner);
        }
    }
}

void UnrulyGame::meddle(const Life<EnemyNode>& enemy, const Life<BaseAffect>& affect) {
    // Mischief can raise events that lead back here. At depth 0 the bout's odds apply, at depth 1
    // it is one in 4, and at depth 2 nothing more happens, which bounds the recursion.
    if (m_isFighting && m_mischiefDepth < kDeepestMischief &&
        oneIn(m_mischiefDepth > 0 ? 4 : m_mischiefOdds)) {
        ++m_mischiefDepth;
        doMischief(enemy && !oneIn(4) ? enemy : anyEnemy(), affect);
        --m_mischiefDepth;
    }
}

void UnrulyGame::doMischief(const Life<EnemyNode>& enemy, const Life<BaseAffect>& affect) {
    // A buff is ended through its unit.
    const bool canEndAffect = affect && affect->isActive && !affect.as<AffectBuff>();
    // A roll whose condition fails falls through to later branches. A 6 without an enemy ends the
    // effect if that is allowed, and otherwise sets off a random post.
    const int roll = Random::range(0, 20);
    if (roll < 5) {
        kill(enemy);
    } else if (roll < 9 && enemy) {
        // The newcomer may well get the same node.
        const int monsterId = enemy->enemyId();
        if (oneIn(2)) {
            kill(enemy);
        }
        dismiss(enemy);
        spawn(monsterId);
    } else if (roll == 9 && enemy && !enemy->buffs().entries().empty()) {
        enemy->removeBuff(enemy->buffs().entries().front().record, false);
    } else if (roll == 10) {
        teleport(enemy);
    } else if (roll < 13 && canEndAffect) {
        affect->recoveryAffect();
    } else if (roll < 16 && canEndAffect) {
        // The owner is copied first, because the effect may be unusable once removed.
        const Life<Attributer> owner = affect->attributer;
        affect->removeAffect();
        setOff(postOf(owner));
    } else if (roll == 16) {
        deploy(postOf(affect ? affect->attributer : nullptr));
    } else if (roll == 17 && oneIn(4)) {
        sample::SampleBattle::setPaused(true);
    } else {
        setOff(anyOf(m_posts));
    }
}

UnrulyGame::Post& UnrulyGame::postOf(const Life<Attributer>& unit) {
    const auto post = std::ranges::find(m_posts, unit, &Post::unit);
    // A unit without a post, such as an enemy or null, yields a random one, so callers always get
    // a valid post.
    return post != m_posts.end() ? *post : anyOf(m_posts);
}

void UnrulyGame::spawn(int monsterId) {
    const Ref<EnemyData> record = EnemyData::Create(*m_group, monsterId, 0.0F, 0.0F, 0.0F, 0.0F);
    record->isPreCreate = oneIn(2);
    record->activeAttributer();
    const float x = Random::range(-500.0F, 500.0F);
    const float z = Random::range(-400.0F, 1000.0F);
    m_battle->spawnEnemy(*record, {x, 0.0F, z});
}

// The three targets are drawn separately and may be the same enemy. Without a living enemy nothing
// happens.
void UnrulyGame::setOff(const Post& post) {
    const Life<EnemyNode> target = anyEnemy();
    const Life<EnemyNode> second = anyEnemy();
    const Life<EnemyNode> third = anyEnemy();
    if (!target || !second || !third) {
        return;
    }
    const Vector3 place = target->getBodyPosition();
    const float angle = Random::range(0.0F, 360.0F);
    // An armament that is only cast matches neither branch; it is left to its cooldown.
    if (post.armament->launch) {
        post.armament->launch(
            {post.unit, post.skill->affectData(), target, second, third, place, angle});
    } else if (post.armament->onTrigger != nullptr) {
        post.unit->runTriggerSkill(
            post.skill, {.m_attributer = post.unit,
                         .executePosition = place,
                         .executeAngle = angle,
                         .triggerEnemy = target,
                         .hitEnemyList = std::make_shared<EnemyList>(EnemyList{target}),
                         .mainTargetList = std::make_shared<EnemyList>(EnemyList{second, third})});
    }
}

void UnrulyGame::kill(const Life<EnemyNode>& enemy) {
    if (enemy) {
        enemy->takeDamage(
            m_battle->heroNode(),
            {.attributerData = m_battle->hero(), .damageValue = 1'000'000, .isDeathKill = true});
    }
}

/// The one emitter that makes no effect, and so is no armament.
void UnrulyGame::teleport(const Life<EnemyNode>& enemy) {
    if (enemy) {
        const Post& post = anyOf(m_posts);
        const auto skill = m_battle->arsenal.skillOf(post.unit, post.skill);
        CoroutineMgr::Instance().startCoroutine(
            skill->triggerTeleportSkill({.triggerEnemy = enemy}));
    }
}

// Starts at a random place and goes once round the list: with 5 enemies and a start at 3, it tries
// 3, 4, 0, 1, 2. Null means that none is alive.
Life<EnemyNode> UnrulyGame::anyEnemy() {
    const EnemyList& enemies = m_battle->field.getAllEnemy();
    const int first = Random::range(0, countOf(enemies));
    for (int offset = 0; offset < countOf(enemies); ++offset) {
        if (const auto enemy =
                asLivingEnemy(checkedAt(enemies, (first + offset) % countOf(enemies)))) {
            return enemy;
        }
    }
    return nullptr;
}

void UnrulyGame::note(const sample::Trigger& trigger) {
    const Life<BaseAffect>& affect = trigger.data.affecter;
    if (!affect || !affect->affectBaseData) {
        return;
    }
    // Buffs are filed under their own id and other effects under their skill's, matching the ids
    // that unseen() looks up.
    if (affect.as<AffectBuff>()) {
        m_seenBuffs.insert(affect->affectBaseData->affectId());
    } else if (affect->skillData) {
        m_seenSkills.insert(affect->skillData->skillId());
    }
}

// Covers all battles of this game, since neither starting nor ending one empties the sets. Buffs
// without a skill event are left out, as they have nothing to report.
std::vector<std::string> UnrulyGame::unseen() {
    std::vector<std::string> names;
    for (const Armament& armament : m_repertoire.armaments) {
        // An enemy sets that one off, and enemies' effects report nothing by themselves.
        if (!m_seenSkills.contains(armament.skillId) && armament.name != "AffectSuicide") {
            names.push_back(armament.name);
        }
    }
    for (const auto& buff : tables.set().TbBuff().DataList()) {
        if (!buff.SkillEvent.empty() && !m_seenBuffs.contains(buff.Id)) {
            names.push_back(formatText("buff {0}", buff.Id));
        }
    }
    for (const auto& monster : tables.set().TbMonster().DataList()) {
        if (!m_seenMonsters.contains(monster.Id)) {
            names.push_back(formatText("monster {0}", monster.Id));
        }
    }
    return names;
}

} // namespace zel::test
