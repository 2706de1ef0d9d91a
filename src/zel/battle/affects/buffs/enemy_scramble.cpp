/*
 * Sends the living enemies gliding to new places, for the special logic of buffs. `scatterEnemies`
 * draws a random point for each, while `shuffleEnemies` only redistributes the places they hold
 * now. Both leave the movement to `glide`, which also hands the tween to the enemy.
 */
#include "zel/battle/affects/buffs/enemy_scramble.h"

#include "zel/base/numbers.h"
#include "zel/battle/core/bridge/battle_aot.h"
#include "zel/battle/core/bridge/defence_layer.h"
#include "zel/battle/core/clock/battle_time.h"
#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/platform/engine/random.h"
#include "zel/platform/scene/transform.h"
#include "zel/services/device/screen_mgr.h"

namespace zel {
namespace {

constexpr float kMoveSeconds = 0.5F;
constexpr float kSideMargin = 50.0F;
constexpr float kEndMargin = 100.0F;

void glide(EnemyNode& enemy, Vector3 destination) {
    const Tween move =
        Tween::move(enemy.transform(), destination, kMoveSeconds).ease(Ease::InOutSine);
    BattleTime::addTween(move);
    enemy.keepMove(move);
}

} // namespace

void scatterEnemies() {
    IDefenceLayer& layer = BattleAOT::DefenceLayer();
    const Rect canvas = ScreenMgr::canvasSize();
    // Half the width is used because x runs to both sides of 0: a canvas 700 wide gives -300 to
    // 300.
    const float maxX = canvas.width / 2.0F - kSideMargin;
    const float minZ = layer.getBulletTilingPoint()->position().z + kEndMargin;
    const float maxZ = canvas.height / 2.0F - kEndMargin;
    for (const Life<EnemyNode>& enemy : layer.getAllEnemy()) {
        if (enemy) {
            const float x = Random::range(-maxX, maxX);
            const float z = Random::range(minZ, maxZ);
            glide(*enemy, {x, 0.0F, z});
        }
    }
}

void shuffleEnemies() {
    const std::vector<Life<EnemyNode>>& enemies = BattleAOT::DefenceLayer().getAllEnemy();
    std::vector<Vector3> places;
    places.reserve(enemies.size());
    // All places are read before any enemy is sent off. Each is erased once drawn, so no two
    // enemies share one, though an enemy may draw its own.
    for (const Life<EnemyNode>& enemy : enemies) {
        if (enemy) {
            places.push_back(enemy->transform().position());
        }
    }
    for (const Life<EnemyNode>& enemy : enemies) {
        if (enemy) {
            const auto place = places.begin() + Random::range(0, countOf(places));
            glide(*enemy, *place);
            places.erase(place);
        }
    }
}

} // namespace zel
