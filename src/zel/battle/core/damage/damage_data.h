#pragma once

#include "zel/base/ref.h"
#include "zel/base/vector.h"
#include "zel/battle/affects/fwd.h"
#include "zel/battle/core/damage/affect_type.h"
#include "zel/battle/core/fwd.h"
#include "zel/battle/units/fwd.h"
#include "zel/config/enums/unit_enums.h"

#include <memory>
#include <string>

/// One hit, as plain values: the effect's record computes a request from the extras, and the
/// target's record answers with the outcome. Rates and increases are fractions.

namespace zel {

/// The request of one hit.
struct DamageData {
    Life<Attributer> attributer{};
    Ref<AttributerData> attributerData{};
    cfg::battle::WeaponType weaponType{};
    std::shared_ptr<BaseSkill> skiller{};
    Ref<SkillData> skillData{};
    Life<BaseAffect> affecter{};
    Ref<AffectBaseData> affectData{};
    AffectType affectType{};
    cfg::battle::ElementalType elementType{};

    float debuffDamageIncrease = 0.0F; ///< Counts against a target with any debuff.
    bool isImmune = false;             ///< Refused for the target's zone; only ever shown.
    bool isRebound = false;
    int damageValue = 0; ///< Before the target's rules.
    cfg::battle::DamageSourceType damageSource{};
    bool isDeathKill = false; ///< An execution: the target dies outright.
    bool isSuicide = false;
    float hitRate = 1.0F; ///< Enemies read the attacker's `HitRate` attribute instead.

    bool canCrit = true;
    float critRate = 0.0F;
    float critDamage = 0.0F; ///< A multiplier.
    bool isSuperCrit = false;
    float superCritRate = 0.0F;

    // Each increase counts against a target that carries the status before it.
    cfg::battle::StatusType damageStatus{};
    float damageStatusIncrease = 0.0F;
    cfg::battle::StatusType criticalStatus{};
    float criticalStatusIncrease = 0.0F;
    cfg::battle::StatusType criticalDamageStatus{};
    float criticalDamageStatusIncrease = 0.0F;

    int knockbackForce = 0;
    float knockbackAngle = 90.0F; ///< Degrees on the ground; used when the direction is zero.
    Vector3 knockbackDirection{};
    bool knockbackAbsolute = false; ///< Never pushes towards the wall.
    int gravityForce = 0;
    float gravityDuration = 0.0F; ///< Seconds.

    std::string damageInfo{}; ///< The computation, in debug runs.

    /// Every field zero. This is not the default record, which hits, may crit and has an angle.
    [[nodiscard]] static DamageData allZero() {
        return {.hitRate = 0.0F, .canCrit = false, .knockbackAngle = 0.0F};
    }

    [[nodiscard]] const std::string& ToString() const { return damageInfo; }
};

/// The outcome of one hit.
struct TakeDamageData {
    int finalDamageValue = 0; ///< After the target's rules, but not capped by its health.
    int realDamageValue = 0;  ///< The health removed.
    int showDamageValue = 0;
    bool isKill = false;
    bool isCrit = false;
    bool isSuperCrit = false;
    bool isBlock = false;
    bool isDodge = false;
    bool isImmune = false;
    bool isDeathKill = false;
    int reboundDamageValue = 0; ///< Returned to the attacker; enemies return none.
    std::string takeDamageInfo{};

    [[nodiscard]] const std::string& ToString() const { return takeDamageInfo; }
};

/// What a running effect knows about one hit and its record does not.
struct DamageExtraData {
    std::int64_t indexId = 0; ///< The running buff whose stacks count.
    int hitCount = 0;         ///< The targets struck so far, this one included.
    int splitLevel = 0;       ///< 0 for a projectile that came from no split.
    int edgeReboundCount = 0;
    int onceHitCount = 0; ///< The enemies struck by the same tick.
};

} // namespace zel
