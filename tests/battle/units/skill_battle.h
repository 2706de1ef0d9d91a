#pragma once

#include "zel/base/format.h"
#include "zel/base/type_key.h"
#include "zel/battle/affects/base_affect.h"
#include "zel/battle/core/clock/battle_time.h"
#include "zel/battle/core/damage/damage_data.h"
#include "zel/battle/core/effects/affect_base_data.h"
#include "zel/battle/core/enemies/enemy_data.h"
#include "zel/battle/core/skills/skill_data.h"
#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/platform/routines/tasks.h"
#include "zel/services/device/screen_mgr.h"
#include "zel/services/routines/coroutine_mgr.h"

#include "support/skill_rows.h"
#include "support/test_battle.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zel::test {

/// An effect as it was when it started.
struct Shot {
    template <class Config>
    [[nodiscard]] const Config& as() const {
        return dynamic_cast<const Config&>(*config);
    }

    Life<BaseAffect> affect;
    std::string kind;
    std::string layer;
    float time = 0.0F;
    std::shared_ptr<BaseAffectConfig> config;
};

/// A battle that notes every effect that starts, with monsters that stand still.
class SkillBattle : public TestBattle {
public:
    static constexpr int kPost = 1; ///< A monster with 1000 health.
    static constexpr Vector3 kWeaponPlace{0.0F, 0.0F, -500.0F};
    /// A wait ends in the first frame after its time.
    static constexpr float kQuarterWait = 0.25F + kFrameSeconds;

    SkillBattle() {
        ScreenMgr::canvasSize(sample::Field::kScreen);
        addCommonSkillRows(tables);
        tables.style("id: 1, size: 10000, monsterType: Normal, MoveType: Ground")
            .monster("id: 1, type: 1, attr: {MaxHealthPoint: 1000, Attack: 10}");
        skillLogic.onTrigger.add([this](const sample::Trigger& trigger) {
            if (trigger.type == cfg::battle::SkillEventType::AffectStart) {
                note(*trigger.data.affecter);
            }
        });
        static_cast<void>(detach(noteEnemyEffects()));
    }

    void addRows(const SkillRows& rows) { addSkillRows(tables, rows); }

    static void addTemplate(const SkillData& skill, std::string_view kind,
                            CollideLayer layer = CollideLayer::HeroSkill) {
        addAffectTemplate(skill.affectData()->prefabPath(), kind, colliderOf(kind, layer));
    }

    /// A new weapon's skill, which does nothing by itself until it is armed.
    std::shared_ptr<sample::DefenderSkill> makeSkill(const SkillRows& rows) {
        addRows(rows);
        const Ref<sample::WeaponRecord> weapon =
            addWeapon({.skillIds = {rows.id}, .position = {kWeaponPlace.x, kWeaponPlace.z}});
        addTemplate(*weapon->skills().front(), rows.kind);
        return arsenal.skillOf(weaponNodes().back(), weapon->skills().front());
    }

    std::shared_ptr<sample::DefenderSkill> makeArmedSkill(const SkillRows& rows) {
        const auto skill = makeSkill(rows);
        arsenal.arm(skill->attributer, {&skill->skillData, 1});
        return skill;
    }

    /// With its body at that place. A frame passes, in which the grid takes it in.
    Life<EnemyNode> enemyAt(Vector3 body, int monsterId = kPost) {
        const Life<EnemyNode> enemy = placeEnemy({body.x, body.z}, monsterId);
        enemy->transform().position(body + body - enemy->getBodyPosition());
        engine.step();
        return enemy;
    }

    void kill(const Life<EnemyNode>& enemy) {
        enemy->takeDamage(nullptr, {.attributerData = hero(), .damageValue = 1'000'000});
        EXPECT_TRUE(enemy->isDead());
    }

    /// Starts the routine; the result tells whether it still runs.
    [[nodiscard]] static Delegate<bool()> start(Routine routine) {
        return [tag = CoroutineMgr::Instance().startCoroutine(std::move(routine))] {
            return CoroutineMgr::Instance().isRunning(tag);
        };
    }

    bool awaitShots(std::size_t count) {
        return engine.stepUntil([this, count] { return shots.size() >= count; }, 640);
    }

    /// The errors in the log, but for the sounds that this battle does not have.
    [[nodiscard]] std::vector<std::string> faults() const {
        std::vector<std::string> errors = engine.errors();
        std::erase_if(errors, [](const auto& error) { return error.starts_with("playAcoustics"); });
        return errors;
    }

    std::vector<Shot> shots;

private:
    /// The effects of enemies raise no start event.
    Routine noteEnemyEffects() {
        for (;;) {
            co_await endOfFrame();
            for (const auto& affect : field.root()->getComponentsInChildren<BaseAffect>()) {
                const Life<BaseAffect> life(affect);
                if (life && life->attributer.as<EnemyNode>() &&
                    std::ranges::find(shots, life, &Shot::affect) == shots.end()) {
                    note(*affect);
                }
            }
        }
    }

    void note(BaseAffect& affect) {
        shots.push_back({affect, std::string(typeName(typeid(affect))),
                         affect.transform().parent()->name(), BattleTime::time(),
                         affect.affectConfig});
    }
};

inline testing::AssertionResult isNear(Vector3 actual, Vector3 expected, float tolerance = 0.01F) {
    return math::distance(actual, expected) <= tolerance
               ? testing::AssertionSuccess()
               : testing::AssertionFailure()
                     << formatText("({0}, {1}, {2}) is not ({3}, {4}, {5})", actual.x, actual.y,
                                   actual.z, expected.x, expected.y, expected.z);
}

} // namespace zel::test
