#include "zel/battle/core/attributes/attributes_data.h"
#include "zel/battle/core/damage/damage_data.h"
#include "zel/battle/core/enemies/enemy_data.h"

#include "support/allocations.h"
#include "support/test_battle.h"

namespace zel::bench {
namespace {

constexpr int kEnemyCount = 300;
constexpr int kColumns = 20;

/// A crowd at the top of the field that cannot be killed.
class Crowd : public test::TestBattle {
public:
    explicit Crowd(bool isSprite) {
        addBasicRows();
        enemyLook = {.isSprite = isSprite, .shakes = true};
        for (int index = 0; index < kEnemyCount; ++index) {
            const Life<EnemyNode> enemy = placeEnemy({});
            enemy->enemyData()->attackRange = 0.0F;
            enemy->attributes()
                ->Item(cfg::battle::AttributeType::HealthPoint)
                .SetBase(2'000'000'000);
        }
        lineUp();
        for (int frame = 0; frame < 2 * kFramesPerMarch; ++frame) {
            march();
        }
    }

    /// One frame. The crowd is put back before it reaches the wall.
    void march() {
        if (++m_frame % kFramesPerMarch == 0) {
            lineUp();
        }
        engine.step();
    }

private:
    static constexpr int kFramesPerMarch = 256;

    void lineUp() {
        int index = 0;
        for (const Life<EnemyNode>& enemy : field.getAllEnemy()) {
            enemy->transform().position({toFloat(index % kColumns) * 50.0F - 475.0F, 0.0F,
                                         850.0F - toFloat(index / kColumns) * 50.0F});
            ++index;
        }
    }

    int m_frame = 0;
};

/// The whole battle frame: clock, grid, walking and animation.
void quietFrame(benchmark::State& state, bool isSprite) {
    Crowd crowd(isSprite);
    measure(state, [&] { crowd.march(); });
}

/// One hit with its digits, flash and shake, and a tenth of the frame that goes with it.
void hit(benchmark::State& state, bool isSprite) {
    Crowd crowd(isSprite);
    const DamageData damage{.attributerData = crowd.hero(), .damageValue = 100};
    int hitCount = 0;
    measure(state, [&] {
        checkedAt(crowd.field.getAllEnemy(), hitCount % kEnemyCount)
            ->takeDamage(crowd.heroNode(), damage);
        if (++hitCount % 10 == 0) {
            crowd.march();
        }
    });
}

BENCHMARK_CAPTURE(quietFrame, sprites, true)->Name("Enemies/QuietFrame/Sprites");
BENCHMARK_CAPTURE(quietFrame, skeletons, false)->Name("Enemies/QuietFrame/Skeletons");
BENCHMARK_CAPTURE(hit, sprites, true)->Name("Enemies/Hit/Sprites");
BENCHMARK_CAPTURE(hit, skeletons, false)->Name("Enemies/Hit/Skeletons");

} // namespace
} // namespace zel::bench
