#pragma once

#include "zel/battle/core/fwd.h"
#include "zel/config/enums.h"
#include "zel/config/fwd.h"

#include <optional>

/// The damage formula that shape effects, projectiles and buffs share. It is single precision, and
/// the order and grouping of its operations are part of the rule.

namespace zel {

/// An increase that counts only against a target with the status.
struct StatusBonus {
    cfg::battle::StatusType status{};
    float increase = 0.0F;
};

/// The fractions that a projectile has lost by this strike.
struct BulletDecay {
    float through = 0.0F;
    float split = 0.0F;
    float edgeRebound = 0.0F;
};

struct BuffStacks {
    /// What each stack after the first adds, as a fraction.
    float overlay = 0.0F;
    int count = 1;
};

/// What the effect's own record brings to the formula.
struct EffectNumbers {
    /// The configured damage of an effect that is to deal none, whatever it gains.
    static constexpr int kHarmless = -10000;

    [[nodiscard]] bool isHarmless() const { return configuredDamage == kHarmless; }

    const cfg::battle::DamageSource& source;
    cfg::battle::ElementalType element{};
    /// The share of the base value that is dealt, gains included.
    float coefficient = 0.0F;
    /// The same without gains, in ten-thousandths.
    int configuredDamage = 0;
    /// When above 0, the most damage as a multiple of the owner's attack.
    float limit = 0.0F;
    StatusBonus damageBonus;
    StatusBonus criticalRateBonus;
    StatusBonus criticalDamageBonus;
    std::optional<BulletDecay> decay;
    std::optional<BuffStacks> stacks;
};

/// The attribute that damage or healing starts from. The hero stands in for the wall.
[[nodiscard]] int baseValueOf(const cfg::battle::DamageSource& source, const AttributerData& owner,
                              const AttributerData& target);

/// An all-zero request that names the effect, its skill and its owner.
[[nodiscard]] DamageData blankRequestOf(AffectBaseData& effect);

/// Draws one random number when a super critical is possible, and none otherwise.
[[nodiscard]] DamageData computeEffectDamage(AffectBaseData& effect, const EffectNumbers& numbers,
                                             const AttributerData& target);

} // namespace zel
