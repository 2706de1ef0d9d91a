#pragma once

#include "support/affect_templates.h"
#include "support/test_tables.h"

namespace zel::test {

/// The rows of one skill and of its effect, in the terse form of `TestTables`.
struct SkillRows {
    [[nodiscard]] int effectId() const;
    [[nodiscard]] bool isProjectile() const;

    std::string_view kind = "AffectBullet"; ///< The effect's class, which decides its table.
    std::string_view fields = "skillType: Passive";
    std::string_view attributes = "AffectWave: 1";
    std::string_view effectAttributes = "Damage: 10000, Radius: 20, MoveSpeed: 1000";
    std::string_view effectEvents = {}; ///< Besides the start event, each id after a comma.
    int id = 1;
    std::string_view selectors = "Nearest";
    std::string_view zone = "All";
};

/// The start event that every effect below has, and the aura of halos that name none.
void addCommonSkillRows(TestTables& tables);
void addSkillRows(TestTables& tables, const SkillRows& rows);

/// A collider that suits the class of affect.
[[nodiscard]] AffectCollider colliderOf(std::string_view kind,
                                        CollideLayer layer = CollideLayer::HeroSkill);

} // namespace zel::test
