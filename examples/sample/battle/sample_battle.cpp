/*
 * Runs one battle from setup to teardown: it makes itself the core's bridge, deploys defenders,
 * spawns enemies, hands out cards and drives each frame. A defender is a pooled record with a
 * scene node, and is made in a fixed order: unlocks, `enlist`, card gains, `deploy`. Replacing the
 * hero or the wall and ending the battle both remove nodes before records. The driver on the
 * field's root calls `advance`, through which time, collisions, the game's `onFrame` and the
 * arsenal move on in turn.
 */
#include "sample/battle/sample_battle.h"

#include "zel/battle/collision/grid/grid_collision_system.h"
#include "zel/battle/core/bridge/battle_aot.h"
#include "zel/battle/core/clock/battle_time.h"
#include "zel/battle/core/enemies/enemy_data.h"
#include "zel/battle/core/enemies/level_data.h"
#include "zel/battle/core/gains/card_data.h"
#include "zel/battle/core/gains/gain_data.h"
#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/battle/units/enemies/skeleton_simulation_budget_manager.h"
#include "zel/config/config_manager.h"
#include "zel/config/tables.h"
#include "zel/services/resources/ui_util.h"

#include "sample/battle/skills/event_rules.h"

namespace zel::sample {

/// Components update in order of first activation, so one that is made with the field comes ahead
/// of everything on it.
class FrameDriver final : public Component {
public:
    explicit FrameDriver(Action<> onUpdate) : m_onUpdate(std::move(onUpdate)) {}

private:
    void update() override { m_onUpdate(); }

    Action<> m_onUpdate;
};

namespace {

// Ends the unit's activation before its record is given back. A null handle is passed over, which
// is what the first `setHero` and `setWall` meet.
void dismiss(const Ref<AttributerData>& unit) {
    if (unit) {
        unit->deactiveAttributer();
        unit->TryRelease();
    }
}

void dismiss(const Ref<Attributer>& node) {
    if (node) {
        node->sceneObject().destroyImmediate();
    }
}

/// The core keeps the enemy records and the spawn lanes until the module empties them.
void clearLevel() {
    // The list is emptied before the walk, so dismissing an enemy cannot disturb the loop if it
    // touches the shared list.
    for (const Ref<EnemyData>& enemy : std::exchange(ILevelData::allEnemyList(), {})) {
        dismiss(enemy);
    }
    ILevelData::attrRatioMap().clear();
    ILevelData::circleTableMap().clear();
    ILevelData::lastCircleTableMap().clear();
}

} // namespace

SampleBattle::SampleBattle(IConfigManager& config) : m_config(&config) {
    // Comes before any defender is enlisted, since events look up the hero and the wall through
    // the bridge.
    BattleAOT::Bridge() = this;
    BattleTime::battleStart();
    field.root()->addComponent<FrameDriver>(Action<>(this, &SampleBattle::advance));
    CollisionManager::OnBattleStart();
    field.grid = std::make_shared<GridCollisionSystem>(CollisionManager::LayerToControllers());
    SkeletonSimulationBudgetManager::CreateInstanceIfNeeded();
    enemyLogic.onEnemyDue.add(
        [this](EnemyData& record) { spawnEnemy(record, record.appearPosition); });
    skillLogic.onTrigger.add(&fireTriggeredSkills);
    // A default hero and wall exist from the start, so `openFire` and `pickCard` use them without
    // a null check.
    setHero({});
    setWall({});
}

SampleBattle::~SampleBattle() {
    arsenal.clear();
    BattleTime::killAllTween();
    // Drops the schedules, and a pause that would hold the last routines until the next battle.
    BattleTime::battleStart();
    // Units and effects call the bridge as they go, so the scene goes while all else still stands.
    if (const Ref<SceneObject> root = field.root()) {
        root->destroyImmediate();
    }
    CollisionManager::OnBattleEnd();
    clearLevel();
    // The nodes went with the scene, so only the records are left to give back.
    for (const Ref<AttributerData>& defender : defenders()) {
        dismiss(defender);
    }
    state.Clear();
}

template <class Node>
Ref<Node> SampleBattle::deploy(AttributerData& record, std::string_view templatePath,
                               Vector2 position) {
    const Ref<Transform> layer = field.defenderLayer();
    const Ref<SceneObject> object =
        templatePath.empty()
            ? SceneObject::create(std::string(enumName(record.attributerType())), layer)
            : UiUtil::loadPrefab(templatePath, layer);
    object->transform().position({position.x, 0.0F, position.y});
    const Ref<Node> node = object->addComponent<Node>();
    // Subscribed before the activation below, so a skill that is triggered during it already
    // reaches the arsenal.
    node->onTriggerSkill.add([this, node](Ref<SkillData> skill, const TriggerData& trigger) {
        arsenal.skillOf(node, skill)->runTriggerSkill(trigger);
    });
    node->activeAttributer(node.get(), record);
    return node;
}

Ref<HeroRecord> SampleBattle::setHero(const DefenderSetup& setup, HeroUnlocks unlocks) {
    dismiss(m_heroNode);
    dismiss(m_hero);
    // The member is assigned and its unlocks are filled before `enlist`, because the events decide
    // there whether they are unlocked and ask the bridge for this hero.
    m_hero = ReferencePool::acquire<HeroRecord>();
    m_hero->unlocks = std::move(unlocks);
    m_hero->enlist(setup, m_nextDefenderIndexId++);
    // `pickCard` applies a gain to the defenders present at that moment. This call is for one that
    // joins after cards were picked.
    state.applyCardGains(*m_hero);
    m_heroNode = deploy<HeroNode>(*m_hero, setup.templatePath, setup.position);
    return m_hero;
}

Ref<WallRecord> SampleBattle::setWall(const DefenderSetup& setup, WallUnlocks unlocks) {
    dismiss(m_wallNode);
    dismiss(m_wall);
    m_wall = ReferencePool::acquire<WallRecord>();
    m_wall->unlocks = std::move(unlocks);
    m_wall->enlist(setup, m_nextDefenderIndexId++);
    state.applyCardGains(*m_wall);
    // The wall ignores `setup.position` and stands at the centre of `kWall`, which is x 0 and z
    // -650.
    m_wallNode = deploy<WallNode>(*m_wall, setup.templatePath, Field::kWall.center());
    // Has to follow each replacement, or the field would still hand out the handle of the former
    // wall.
    field.wallUnit = m_wallNode;
    return m_wall;
}

Ref<WeaponRecord> SampleBattle::addWeapon(const DefenderSetup& setup, WeaponUnlocks unlocks) {
    const Ref<WeaponRecord> weapon = m_weapons.emplace_back(ReferencePool::acquire<WeaponRecord>());
    weapon->unlocks = std::move(unlocks);
    weapon->enlist(setup, m_nextDefenderIndexId++);
    state.applyCardGains(*weapon);
    // Pushed in step with `m_weapons`, so one index names a weapon's record and its node.
    // `openFire` relies on this.
    m_weaponNodes.push_back(deploy<WeaponNode>(*weapon, setup.templatePath, setup.position));
    return weapon;
}

// Arms the units that are deployed at the time of the call. One that is set or added afterwards is
// not covered by it.
void SampleBattle::openFire() {
    arsenal.arm(m_heroNode, m_hero->skills());
    arsenal.arm(m_wallNode, m_wall->skills());
    for (std::size_t index = 0; index < m_weapons.size(); ++index) {
        if (m_weapons[index] && m_weaponNodes[index]) {
            arsenal.arm(m_weaponNodes[index], m_weapons[index]->skills());
        }
    }
}

Life<EnemyNode> SampleBattle::spawnEnemy(EnemyData& record, Vector3 position) {
    const Ref<EnemyNode> node =
        UiUtil::outPoolAndSetParent<EnemyNode>(record.prefabPath(), field.enemyLayer());
    node->transform().position(position);
    record.position(position);
    // Read before the activation, as the record and the node may both be given to others during
    // it. If the node went in with id 7 and now carries 9, it is no longer this enemy, and the
    // caller gets null.
    const int indexId = record.indexId();
    node->activeEnemy(record);
    // A handler of its arrival may have removed it, and even given its node to another.
    if (!node || node->indexId() != indexId) {
        return nullptr;
    }
    const Life<EnemyNode> enemy(node);
    // Registered only after the activation has been survived, so the field never lists an enemy
    // that was lost on arrival.
    field.addEnemy(enemy, enemy, record);
    return enemy;
}

Ref<CardData> SampleBattle::pickCard(int cardId) {
    // A repeated pick finds the card in `state` and raises its number, instead of making a second
    // card.
    Ref<CardData> card = state.getAllCardMap().valueOr(cardId);
    if (!card) {
        card = addCard(cardId);
    }
    for (const Ref<WeaponRecord>& weapon : m_weapons) {
        if (weapon && card->isWeaponCanUse(weapon->getWeaponId())) {
            card->addWeapon(weapon);
        }
    }
    card->addCardNumber();

    // A card unlocks the events of its weapons by itself, but not those of the hero and the wall.
    m_hero->cardUpdateEventUnlockMap(*card);
    m_wall->cardUpdateEventUnlockMap(*card);
    // Applied on each pick, so a card that is picked twice gives its gain twice. Cards without
    // gain data skip this step.
    if (card->gainData()) {
        for (const Ref<AttributerData>& defender : defenders()) {
            defender->applyAttributerGain(*card->gainData());
        }
    }
    return card;
}

void SampleBattle::setPaused(bool isPaused) {
    // Sets one named scale and does not count the calls: after two pauses, a single
    // `setPaused(false)` resumes.
    BattleTime::setTimeScale("Pause", isPaused ? 0.0F : 1.0F);
}

void SampleBattle::advance() {
    // Time moves first, so the rest of the frame works with the new time. The arsenal comes last
    // and thus sees what `onFrame` has changed in the same frame.
    BattleTime::updateTime();
    field.getGridCollisionSystem().Update(field.getEnemyLimitRect());
    onFrame();
    arsenal.update();
}

Ref<CardData> SampleBattle::addCard(int cardId) {
    const auto* const row = m_config->GetTable<cfg::battle::TbCardPool>().GetOrDefault(cardId);
    const Ref<CardData> card = CardData::Create(deref(row), 0);
    state.addCard(card);
    return card;
}

// Lists the hero, the wall and then the weapons in the order they were added, without the null
// handles, so callers need no check. The list is a copy and stays stable while they work through
// it.
std::vector<Ref<AttributerData>> SampleBattle::defenders() const {
    std::vector<Ref<AttributerData>> units{m_hero, m_wall};
    units.insert(units.end(), m_weapons.begin(), m_weapons.end());
    std::erase_if(units, [](const Ref<AttributerData>& unit) { return !unit; });
    return units;
}

} // namespace zel::sample
