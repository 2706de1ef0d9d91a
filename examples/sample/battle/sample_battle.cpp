#include "sample/battle/sample_battle.h"

#include "zel/battle/core/bridge/battle_aot.h"
#include "zel/battle/core/clock/battle_time.h"
#include "zel/battle/core/enemies/enemy_data.h"
#include "zel/battle/core/enemies/level_data.h"
#include "zel/battle/core/gains/card_data.h"
#include "zel/battle/core/gains/gain_data.h"
#include "zel/config/config_manager.h"
#include "zel/config/tables.h"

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

void dismiss(const Ref<AttributerData>& unit) {
    if (unit) {
        unit->deactiveAttributer();
        unit->TryRelease();
    }
}

/// The core keeps the enemy records and the spawn lanes until the module empties them.
void clearLevel() {
    for (const Ref<EnemyData>& enemy : std::exchange(ILevelData::allEnemyList(), {})) {
        dismiss(enemy);
    }
    ILevelData::attrRatioMap().clear();
    ILevelData::circleTableMap().clear();
    ILevelData::lastCircleTableMap().clear();
}

} // namespace

SampleBattle::SampleBattle(IConfigManager& config) : m_config(&config) {
    BattleAOT::Bridge() = this;
    BattleTime::battleStart();
    field.root()->addComponent<FrameDriver>(Action<>(this, &SampleBattle::advance));
    setHero({});
    setWall({});
}

SampleBattle::~SampleBattle() {
    BattleTime::killAllTween();
    // Units and effects call the bridge as they go, so the scene goes while all else still stands.
    if (const Ref<SceneObject> root = field.root()) {
        root->destroyImmediate();
    }
    clearLevel();
    for (const Ref<AttributerData>& defender : defenders()) {
        dismiss(defender);
    }
    state.Clear();
}

Ref<HeroRecord> SampleBattle::setHero(const DefenderSetup& setup, HeroUnlocks unlocks) {
    dismiss(m_hero);
    m_hero = ReferencePool::acquire<HeroRecord>();
    m_hero->unlocks = std::move(unlocks);
    m_hero->enlist(setup, m_nextDefenderIndexId++);
    state.applyCardGains(*m_hero);
    return m_hero;
}

Ref<WallRecord> SampleBattle::setWall(const DefenderSetup& setup, WallUnlocks unlocks) {
    dismiss(m_wall);
    m_wall = ReferencePool::acquire<WallRecord>();
    m_wall->unlocks = std::move(unlocks);
    m_wall->enlist(setup, m_nextDefenderIndexId++);
    state.applyCardGains(*m_wall);
    return m_wall;
}

Ref<WeaponRecord> SampleBattle::addWeapon(const DefenderSetup& setup, WeaponUnlocks unlocks) {
    const Ref<WeaponRecord> weapon = m_weapons.emplace_back(ReferencePool::acquire<WeaponRecord>());
    weapon->unlocks = std::move(unlocks);
    weapon->enlist(setup, m_nextDefenderIndexId++);
    state.applyCardGains(*weapon);
    return weapon;
}

Ref<CardData> SampleBattle::pickCard(int cardId) {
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
    if (card->gainData()) {
        for (const Ref<AttributerData>& defender : defenders()) {
            defender->applyAttributerGain(*card->gainData());
        }
    }
    return card;
}

void SampleBattle::setPaused(bool isPaused) {
    BattleTime::setTimeScale("Pause", isPaused ? 0.0F : 1.0F);
}

void SampleBattle::advance() {
    BattleTime::updateTime();
    onFrame();
}

Ref<CardData> SampleBattle::addCard(int cardId) {
    const auto* const row = m_config->GetTable<cfg::battle::TbCardPool>().GetOrDefault(cardId);
    const Ref<CardData> card = CardData::Create(deref(row), 0);
    state.addCard(card);
    return card;
}

std::vector<Ref<AttributerData>> SampleBattle::defenders() const {
    std::vector<Ref<AttributerData>> units{m_hero, m_wall};
    units.insert(units.end(), m_weapons.begin(), m_weapons.end());
    std::erase_if(units, [](const Ref<AttributerData>& unit) { return !unit; });
    return units;
}

} // namespace zel::sample
