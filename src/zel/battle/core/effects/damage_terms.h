#pragma once

#include "zel/battle/core/effects/effect_damage.h"
#include "zel/battle/core/effects/typed_increases.h"

#include <string>

/// The intermediate results of the effect damage formula, and the debug texts that spell them out.

namespace zel {

struct SuperCriticalTerms {
    float rate = 0.0F;
    int multiplier = 0;
    int attack = 0;
};

/// What the percentage path and the normal path both start from.
struct BaseTerms {
    int baseValue = 0;
    /// The effect's coefficient without gains.
    float configuredCoefficient = 0.0F;
    float skillDamageAdd = 0.0F;
    /// What the skill adds to the coefficient.
    float skillCoefficient = 0.0F;
    int ownerAttack = 0;
    std::optional<int> mostDamage;
};

/// The attacker's increases that depend on the target and on the defence; 0 where they do not
/// apply.
struct ConditionalIncreases {
    [[nodiscard]] float sum() const {
        return eliteOrBoss + normalEnemy + lateWave + earlyWave + healthyTarget + woundedTarget +
               healthyDefence + woundedDefence + farTarget + nearTarget;
    }

    float eliteOrBoss = 0.0F;
    float normalEnemy = 0.0F;
    float lateWave = 0.0F;
    float earlyWave = 0.0F;
    float healthyTarget = 0.0F;
    float woundedTarget = 0.0F;
    float healthyDefence = 0.0F;
    float woundedDefence = 0.0F;
    float farTarget = 0.0F;
    float nearTarget = 0.0F;
};

struct NormalTerms {
    float coefficient = 0.0F;
    TypedIncreases typed;
    ConditionalIncreases conditional;
    float totalIncrease = 0.0F;
};

[[nodiscard]] std::string describeSuperCritical(const DamageData& request,
                                                const SuperCriticalTerms& terms);
[[nodiscard]] std::string describePercentageDamage(const DamageData& request,
                                                   const EffectNumbers& numbers,
                                                   const BaseTerms& base);
[[nodiscard]] std::string describeNormalDamage(const DamageData& request,
                                               const EffectNumbers& numbers, const BaseTerms& base,
                                               const NormalTerms& terms);
[[nodiscard]] std::string describeHeal(const HealData& request, float coefficient, int baseValue);

} // namespace zel
