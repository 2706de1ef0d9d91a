/*
 * Runs one battle from the moment its component wakes until it is destroyed. Waking builds the
 * tables first, because the waves and the battle are made from them, then connects the handlers,
 * mans the wall and starts the wave routine. From then on events update the labels and counts, and
 * each late update takes the score and only then dispatches it, so that listeners get the current
 * frame. The methods share `m_score`: `showWall` stores the wall's health there, and `beginWave`
 * and the hash read it back.
 */
#include "sample/module/game.h"

#include "zel/battle/affects/numbers/floating_text_helper.h"
#include "zel/battle/core/attributes/attributes_data.h"
#include "zel/battle/core/constants/battle_paths.h"
#include "zel/battle/core/damage/heal_data.h"
#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/platform/engine/host.h"
#include "zel/platform/engine/random.h"
#include "zel/platform/templates/saved_fields.h"
#include "zel/platform/text/font.h"
#include "zel/platform/ui/graphics/image.h"
#include "zel/platform/ui/graphics/text.h"
#include "zel/presentation/digits/digit_atlas.h"
#include "zel/services/audio/audio_mgr.h"
#include "zel/services/device/screen_mgr.h"
#include "zel/services/events/event_mgr.h"

#include <array>
#include <bit>

namespace zel::sample {
namespace {

using enum cfg::battle::AttributeType;

// Serves as the wall's starting health, its maximum and the divisor of its bar, so the three
// cannot drift apart.
constexpr int kWallHealth = 5000;
constexpr int kGolemId = 5;

/// Skills are rows of the skill table. Their effects' templates are found by the defender's id.
DefenderSetup defender(int id, std::string_view model, float x, int attack,
                       std::vector<int> skillIds) {
    // Defenders share one y, 15 less than that of the wall's center, and differ only in `x`. A
    // model "Hero/Archer" fills the pattern to give "Model/Hero/Archer.prefab".
    return {.id = id,
            .attributes = {{Attack, attack}, {CriticalRate, 1200}, {CriticalDamage, 20000}},
            .skillIds = std::move(skillIds),
            .position = {x, Field::kWall.center().y - 15.0F},
            .templatePath = formatText(ZEL_BATTLE_ASSET("Model/{0}.prefab"), model)};
}

/// FNV-1a, over the bytes of the number.
void mix(std::uint64_t& hash, float value) {
    constexpr std::uint64_t kPrime = 0x100000001B3;
    // The score's hash starts at 0, and a zero byte leaves a zero hash as it is, so it stays 0
    // until the first nonzero byte.
    for (const std::uint8_t byte : std::bit_cast<std::array<std::uint8_t, sizeof value>>(value)) {
        hash = (hash ^ byte) * kPrime;
    }
}

} // namespace

void Game::savedFields(SavedFields& fields) {
    fields("wallBar", m_wallBar);
    fields("wallLabel", m_wallLabel);
    fields("waveLabel", m_waveLabel);
    fields("killsLabel", m_killsLabel);
}

void Game::awake() {
    ScreenMgr::InitVertical();
    m_tables.emplace();
    m_waves.emplace(m_tables->TbMonsterGroup().DataList());
    m_battle.emplace(*m_tables);
    useGeneratedAtlas(*m_battle->field.floatingDigits, Font::defaultFont());
    m_battle->field.healthBarLayers.set(kGolemId, 3);
    m_battle->enemyLogic.onEnemyDead.add([this](auto&&...) { countKill(); });
    // Connected before the routine starts, so that the first wave is announced too.
    m_waves->onWave.add({this, &Game::beginWave});

    rollDice();
    manTheWall();
    // Must come before the first wave: `m_score.wall` is still 0 until then, and `beginWave` would
    // take the full wall for one that has lost everything.
    showWall();
    m_battle->openFire();
    startRoutine(m_waves->run(*m_battle));
}

void Game::onDestroy() {
    // The wave routine holds references to the waves and the battle, so it has to stop before
    // either is reset.
    stopAllRoutines();
    m_battle.reset();
    m_waves.reset();
}

/// Seeds afresh, so that whatever the launch has drawn does not change the battle.
void Game::rollDice() {
    // Without a seed from the host, both generators start from 0, so such runs are seeded alike as
    // well.
    const std::uint64_t seed = Host::current().randomSeed.value_or(0);
    Random::seed(seed);
    m_battle->spawnDice.seed(seed);
}

void Game::manTheWall() {
    m_battle->setWall({.id = 2,
                       .attributes = {{HealthPoint, kWallHealth}, {MaxHealthPoint, kWallHealth}},
                       .templatePath = ZEL_BATTLE_ASSET("Model/Defencer/Wall.prefab")});
    m_battle->setHero(defender(1, "Hero/Archer", 0.0F, 60, {101, 102}));
    m_battle->addWeapon(defender(11, "Defencer/Laser", -420.0F, 150, {111}));
    m_battle->addWeapon(defender(12, "Defencer/Coil", 210.0F, 110, {121}));
    m_battle->addWeapon(defender(13, "Defencer/Orb", -210.0F, 35, {131}));
    m_battle->addWeapon(defender(14, "Defencer/Mortar", 420.0F, 220, {141}));

    m_battle->wallNode()->onHurt.add([this](const DamageData& hit, const TakeDamageData& taken) {
        // A hit that names no attributer shows its number at x = 0.
        const float x = hit.attributer ? hit.attributer->getBodyPosition().x : 0.0F;
        FloatingTextHelper::ShowWallHurt({x, 0.0F, Field::kWall.yMax()}, hit, taken);
        showWall();
    });
    m_battle->wallNode()->onHealed.add([this](const HealData& heal, const TakeHealData& taken) {
        // A heal that restores nothing shows no number, but the bar and the label are still
        // refreshed.
        if (taken.realHealValue > 0) {
            FloatingTextHelper::ShowWallHeal({0.0F, 0.0F, Field::kWall.yMax()}, heal, taken);
        }
        showWall();
    });
}

/// The masons mend a fifth of what the wall has lost.
void Game::beginWave(int number) {
    m_waveLabel->text(formatText("Wave {0}", number));
    // A wall at 3500 is offered (5000 - 3500) / 5 = 300. The division is in integers, so a loss
    // below 5 gives 0.
    m_battle->wallNode()->takeHeal(nullptr, {.healValue = (kWallHealth - m_score.wall) / 5});
}

void Game::countKill() {
    m_killsLabel->text(formatText("Kills {0}", ++m_score.kills));
    AudioMgr::Instance().playBattleAcoustics(ZEL_BATTLE_ASSET("Audio/pop.wav"), 0.0F);
}

void Game::showWall() {
    m_score.wall = m_battle->wall()->attributes()->getAttrIntValue(HealthPoint);
    // Both sides are converted first, since an integer division would give 0 for all but a full
    // wall. 1250 of 5000 fills 0.25.
    m_wallBar->fillAmount(toFloat(m_score.wall) / toFloat(kWallHealth));
    m_wallLabel->text(formatText("{0} / {1}", m_score.wall, kWallHealth));
    if (m_score.wall == 0) {
        m_wallLabel->text("The wall has fallen");
        SampleBattle::setPaused(true);
    }
}

void Game::lateUpdate() {
    takeScore();
    EventMgr::Instance().dispatchEvent(m_score);
}

void Game::takeScore() {
    ++m_score.frames;
    // Summed afresh, because the whole map is read every frame and adding to the last sum would
    // count its entries again.
    m_score.damage = 0;
    for (const auto& [defenderId, damage] : m_battle->state.damageByAttributerId) {
        m_score.damage += damage;
    }
    mix(m_score.hash, toFloat(m_score.wall));
    // Each step builds on the one before, so the order in which the enemies are listed affects the
    // hash as well.
    for (const Life<EnemyNode>& enemy : m_battle->field.getAllEnemy()) {
        const Vector3 position = enemy->getAttributerPosition();
        mix(m_score.hash, position.x);
        mix(m_score.hash, position.z);
        mix(m_score.hash, enemy->getHp());
    }
}

} // namespace zel::sample
