#pragma once

#include "support/emitter_table.h"
#include "support/shape_table.h"
#include "support/test_tables.h"

namespace zel::test {

/// One skill for a defender. It is cast on its cooldown, triggered, or launched as a bare shape.
struct Armament {
    std::string name;
    int skillId = 0;
    sample::DefenderSkill::CastEmitter onCast = nullptr;
    sample::DefenderSkill::TriggerEmitter onTrigger = nullptr;
    Delegate<Ref<BaseAffect>(ShapeStage)> launch{};
};

/// The rows and templates of a game that has one of everything: every emitter, shape, kind of buff
/// and kind of enemy. Every skill, effect, buff and unit reports every moment that it has.
struct Repertoire {
    /// The id of every hero, weapon and wall, so that all find the same templates.
    static constexpr int kDefenderId = 1;

    explicit Repertoire(TestTables& tables);

    std::vector<Armament> armaments;
    std::vector<int> defenderEventIds;
    std::vector<int> monsterIds; ///< Those that come by themselves, and are not called.
    std::vector<int> cardIds;
};

} // namespace zel::test
