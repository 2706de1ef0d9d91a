#pragma once

#include "zel/base/enum.h"
#include "zel/base/ref.h"
#include "zel/base/vector.h"
#include "zel/battle/affects/fwd.h"
#include "zel/battle/core/fwd.h"
#include "zel/battle/units/fwd.h"
#include "zel/config/enums.h"

#include <memory>
#include <vector>

namespace zel {

/// Where a trigger comes from. Every unit reports `Hero`, whatever it is.
ZEL_ENUM(TriggerType, Hero, Defencer, Weapon, Skill, Affect);

/// What happened at the moment of a skill event, for the logic module's skill logic. A value whose
/// copies share the lists; a null list is absent. Angles are in degrees.
struct TriggerData {
    using Enemies = std::shared_ptr<std::vector<Life<EnemyNode>>>;
    using Units = std::shared_ptr<std::vector<Life<Attributer>>>;

    [[nodiscard]] static TriggerData CreateDefault() { return {}; }

    /// `m_attributer` while it lives, else the unit of the effect or skill that `triggerType`
    /// names.
    [[nodiscard]] Life<Attributer> attributer() const;
    void attributer(const Life<Attributer>& unit) { m_attributer = unit; }

    TriggerType triggerType = TriggerType::Hero;
    Life<Attributer> m_attributer;
    std::shared_ptr<BaseSkill> skiller;
    Life<BaseAffect> affecter;
    /// Filled by the skill logic.
    cfg::battle::EventSelectorType selectorType{};
    /// Where the triggering effect or skill started.
    Vector3 originPosition{};
    float originAngle = 0.0F;
    /// Where the moment happened.
    Vector3 triggerPosition{};
    float triggerAngle = 0.0F;
    /// Where the triggered skill is to act. Filled by the skill logic.
    Vector3 executePosition{};
    float executeAngle = 0.0F;
    /// Battle seconds before the triggered skill acts. Filled by the skill logic.
    float triggerDelay = 0.0F;
    Life<EnemyNode> triggerEnemy;
    Enemies hitEnemyList;
    /// The targets of the triggered skill and of the triggered buff. Filled by the skill logic.
    Enemies mainTargetList;
    Units buffTargetList;
};

} // namespace zel
