// The short forms run by default. ZEL_SOAK_MINUTES sets the simulated minutes of fighting, and
// ZEL_SOAK_SEED the seed.

#include "zel/base/format.h"
#include "zel/battle/affects/effects/battle_effect.h"
#include "zel/battle/collision/controllers/collide_controller.h"
#include "zel/battle/core/attributes/attributes_data.h"
#include "zel/battle/core/clock/battle_time.h"
#include "zel/battle/core/enemies/enemy_data.h"
#include "zel/platform/engine/random.h"
#include "zel/platform/routines/routine_runner.h"
#include "zel/platform/scene/scene_graph.h"
#include "zel/platform/storage/settings_store.h"
#include "zel/services/routines/coroutine_mgr.h"
#include "zel/services/routines/scheduler_mgr.h"
#include "zel/services/scene/game_util.h"

#include "unruly_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>

namespace zel::test {
namespace {

using Texts = std::vector<std::string>;

int settingOr(const char* variable, int fallback) {
    const char* const text = std::getenv(variable);
    return text != nullptr ? std::stoi(text) : fallback;
}

Texts distinctErrors(const TestEngine& engine) {
    Texts errors = engine.errors();
    std::ranges::sort(errors);
    errors.erase(std::unique(errors.begin(), errors.end()), errors.end());
    return errors;
}

/// On the pooled objects too.
int collisionHandlerCount() {
    int count = 0;
    for (const Ref<Scene>& scene : Scene::all()) {
        for (const Ref<SceneObject>& root : scene->roots()) {
            for (const auto& collider : root->getComponentsInChildren<CollideController>(true)) {
                count += collider->OnCollideEnter.size() + collider->OnCollideStay.size() +
                         collider->OnCollideExit.size();
            }
        }
    }
    return count;
}

/// What should be gone whenever nothing has happened for a while, and is not.
Texts leftovers(sample::SampleBattle* battle) {
    Texts found;
    const auto note = [&](std::string_view what, int count) {
        if (count != 0) {
            found.push_back(formatText("{0} {1}", count, what));
        }
    };
    note("routines", RoutineRunner::current().runningCount());
    note("routine tags", CoroutineMgr::Instance().getCoroutineCount());
    note("tweens", Tween::liveCount());
    note("battle schedules", BattleTime::scheduleCount());
    note("engine schedules", SchedulerMgr::Instance().getSchedulerCount());
    note("collision handlers", collisionHandlerCount());
    if (battle == nullptr) {
        note("records", ReferencePool::usingCount());
        return found;
    }
    SceneObject& field = *battle->field.root();
    note("enemy records", ReferencePool::usingCount<EnemyData>());
    note("listed enemies", battle->field.getAllEnmeyCount());
    note("enemies", countOf(field.getComponentsInChildren<EnemyNode>(true)));
    note("affects", countOf(field.getComponentsInChildren<BaseAffect>(true)));
    note("effects", countOf(field.getComponentsInChildren<BattleEffect>()));
    return found;
}

/// Bouts of fighting. Each ends in a lull, in a restart, or in a spell without a battle; after
/// a lull or such a spell nothing may be left.
class Soak {
public:
    explicit Soak(int seed, const Action<Host&>& configure = {}) : game(seed, configure) {}

    void run(float seconds) {
        game.startBattle();
        for (int bout = 0; m_fought < seconds && !testing::Test::HasFailure(); ++bout) {
            SCOPED_TRACE(formatText("bout {0}, after {1} s", bout, m_fought));
            fight(Random::range(3.0F, 20.0F));
            endBout(bout);
            EXPECT_EQ(distinctErrors(game.engine), Texts{});
            game.engine.clearLog();

            Peaks& peaks = m_fought < seconds / 2.0F ? early : late;
            peaks.objects = std::max(peaks.objects, SceneGraph::current().objectCount());
            peaks.throttleTags = std::max(peaks.throttleTags, GameUtil::throttleCount());
        }
    }

    struct Peaks {
        int objects = 0; ///< Most of them lie in pools.
        int throttleTags = 0;
    };

    UnrulyGame game;
    Peaks early; ///< Of the first half of the run.
    Peaks late;

private:
    void fight(float seconds) {
        for (const float end = m_fought + seconds; m_fought < end;) {
            m_fought += game.playFrame();
        }
    }

    /// Of every twenty, the first ten make short battles and the others a long one.
    void endBout(int bout) {
        if (bout % 20 >= 10 || bout % 2 == 0) {
            game.ceaseFire();
            EXPECT_EQ(leftovers(game.battle()), Texts{});
        } else if (bout % 4 == 1) {
            game.endBattle();
            game.startBattle();
        } else {
            leaveAndReturn();
        }
    }

    void leaveAndReturn() {
        game.endBattle();
        game.engine.stepFrames(40, 0.125F);
        EXPECT_EQ(leftovers(nullptr), Texts{});
        game.startBattle();
    }

    float m_fought = 0.0F;
};

TEST(Soak, UnrulyBattlesLogNoErrorAndLevelOff) {
    Soak soak(settingOr("ZEL_SOAK_SEED", 1));
    soak.run(60.0F * toFloat(settingOr("ZEL_SOAK_MINUTES", 1)));
    EXPECT_EQ(soak.game.unseen(), Texts{});

    // Steady growth would double them. Expired tags are swept out from about a thousand on.
    EXPECT_LE(soak.late.objects, soak.early.objects * 3 / 2);
    EXPECT_LE(soak.late.throttleTags, 2048);
    RecordProperty("objects", formatText("{0} then {1}", soak.early.objects, soak.late.objects));
}

TEST(Soak, SoDoTheyWithEveryDebugText) {
    Soak soak(settingOr("ZEL_SOAK_SEED", 1), [](Host& host) { host.isEditor = true; });
    for (const char* const key :
         {"ShowDebugInfo", "ShowEnemyHealth", "ShowBuffInfo", "ShowEnemyInfo"}) {
        SettingsStore::setInt(key, 1);
    }
    soak.run(10.0F);
}

/// FNV-1a, over 32-bit words.
class BattleHash {
public:
    void add(sample::SampleBattle& battle) {
        for (const Life<EnemyNode>& enemy : battle.field.getAllEnemy()) {
            add(enemy->transform().position());
            add(enemy->getHp());
        }
        for (const auto& affect : battle.field.root()->getComponentsInChildren<BaseAffect>()) {
            add(affect->transform().position());
        }
        add(toFloat(
            battle.wall()->attributes()->getAttrIntValue(cfg::battle::AttributeType::HealthPoint)));
    }

    [[nodiscard]] std::uint64_t value() const { return m_value; }

private:
    void add(Vector3 position) {
        add(position.x);
        add(position.y);
        add(position.z);
    }

    void add(float number) {
        ASSERT_TRUE(std::isfinite(number));
        m_value = (m_value ^ std::bit_cast<std::uint32_t>(number)) * 0x100000001B3U;
    }

    std::uint64_t m_value = 0xCBF29CE484222325U;
};

// The same value must come out of every build on every processor. Any change in the battle's
// behaviour, or in the repertoire, changes it too: then take the new one from the failure.
TEST(Replay, ASeededBattleIsTheSameBitForBit) {
    constexpr std::uint64_t kExpectedHash = 10007680779153024550U;

    UnrulyGame game(2024);
    game.startBattle();
    BattleHash hash;
    for (int frame = 0; frame < 1000; ++frame) {
        static_cast<void>(game.playFrame());
        hash.add(*game.battle());
    }
    EXPECT_EQ(distinctErrors(game.engine), Texts{});
    EXPECT_EQ(hash.value(), kExpectedHash) << "The hash is now " << hash.value() << "U";
}

} // namespace
} // namespace zel::test
