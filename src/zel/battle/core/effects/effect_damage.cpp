/*
 * Turns an effect's numbers, its owner and its target into a damage request. computeEffectDamage
 * builds a short-lived Hit, which tries a super critical first, then a share of health, and
 * otherwise runs the normal formula. The last two paths share baseTerms() for the base value, the
 * skill's part and the cap, and roundUpAndLimit() for the final integer. Critical and status
 * bonuses are only handed on in the request, not multiplied into damageValue. In debug mode each
 * path adds its explanation as its last step, once the fields it prints are set.
 */
#include "zel/battle/core/effects/effect_damage.h"

#include "zel/base/numbers.h"
#include "zel/battle/core/attributers/a_hero_data.h"
#include "zel/battle/core/attributes/attributes_data.h"
#include "zel/battle/core/attributes/skill_attr_data.h"
#include "zel/battle/core/bridge/battle_aot.h"
#include "zel/battle/core/constants/battle_settings.h"
#include "zel/battle/core/damage/damage_data.h"
#include "zel/battle/core/effects/affect_base_data.h"
#include "zel/battle/core/effects/damage_terms.h"
#include "zel/battle/core/skills/skill_data.h"
#include "zel/config/rows/damage_source.h"
#include "zel/platform/engine/random.h"

#include <algorithm>

namespace zel {
namespace {

using cfg::battle::AttributerType;
using cfg::battle::AttributeType;
using cfg::battle::DamageSourceType;
using enum cfg::battle::AttributeType;

// Converts configured ten-thousandths to a fraction, so 12500 becomes 1.25.
constexpr float kTenThousandth = 0.0001F;

/// One hit of one effect on one target.
class Hit {
public:
    // Keeps references only, so everything passed in must outlive the hit. The owner's attributes
    // are reached through m_owner, which therefore has to stay declared before m_ownerAttributes.
    Hit(AffectBaseData& effect, const EffectNumbers& numbers, const AttributerData& target)
        : m_effect(effect),
          m_numbers(numbers),
          m_target(target),
          m_owner(*effect.attributerData()),
          m_ownerAttributes(*m_owner.attributes()) {}

    [[nodiscard]] DamageData request() const {
        DamageData request = blankRequestOf(m_effect);
        request.elementType = m_numbers.element;
        // The super critical comes first and replaces the other formulas altogether, so
        // baseTerms() is not even computed for it.
        if (const std::optional<SuperCriticalTerms> superCritical = rollSuperCritical()) {
            dealSuperCritical(request, *superCritical);
        } else if (takesShareOfHealth()) {
            dealPercentage(request, baseTerms());
        } else {
            dealNormal(request, baseTerms());
        }
        return request;
    }

private:
    [[nodiscard]] bool canSuperCritical() const {
        // The owner's attribute names the one skill branch that may super crit, and 0 or less
        // turns the feature off. The skill is tested for null before its branch is read. Beyond
        // that, only a weapon's hit on a monster that is neither elite nor boss qualifies.
        const int branch = m_ownerAttributes.getAttrIntValue(SuperCriticalBranch);
        return branch > 0 && m_effect.skillData() && m_effect.skillData()->branchId() == branch &&
               m_owner.holderKind() == cfg::battle::GainSourceType::Weapon &&
               m_target.holderKind() == cfg::battle::GainSourceType::Monster &&
               !m_target.isEliteOrBoss();
    }

    [[nodiscard]] std::optional<SuperCriticalTerms> rollSuperCritical() const {
        if (!canSuperCritical()) {
            return std::nullopt;
        }
        const SuperCriticalTerms terms{
            .rate = m_ownerAttributes.getAttrFloatValue(SuperCriticalRate),
            .multiplier = m_ownerAttributes.getAttrIntValue(SuperCriticalMultiplier),
            .attack = m_ownerAttributes.getAttrIntValue(Attack),
        };
        // Drawn only after the gate above, so hits that cannot super crit leave the random
        // sequence untouched. Moving the draw up would shift the later rolls.
        const float roll = Random::value();
        // The comparison is strict: a roll equal to the rate fails.
        return roll < terms.rate ? std::optional(terms) : std::nullopt;
    }

    static void dealSuperCritical(DamageData& request, const SuperCriticalTerms& terms) {
        // Multiplied in 64 bits, since an attack of 100000 with a multiplier of 30000 would
        // already overflow an int. The result passes through float before it is truncated, so
        // large products can lose their low digits.
        request.damageValue = truncateToInt(toFloat(std::int64_t{terms.attack} * terms.multiplier));
        request.isSuperCrit = true;
        request.superCritRate = terms.rate;
        if (BattleSettings::IsDebug()) {
            request.damageInfo = describeSuperCritical(request, terms);
        }
    }

    /// Only the defenders' effects take a share of health, and only from enemies.
    [[nodiscard]] bool takesShareOfHealth() const {
        const DamageSourceType attribute = m_numbers.source.Attr;
        if (attribute != DamageSourceType::HealthPoint &&
            attribute != DamageSourceType::MaxHealthPoint) {
            return false;
        }
        // The owner's type is checked as well as the attribute. A health-based effect that fails
        // this test still deals damage, but through dealNormal.
        const AttributerType owner = m_owner.attributerType();
        return (owner == AttributerType::Hero || owner == AttributerType::Weapon ||
                owner == AttributerType::Wall) &&
               m_target.attributerType() == AttributerType::Enemy;
    }

    [[nodiscard]] BaseTerms baseTerms() const {
        BaseTerms base{
            .baseValue = baseValueOf(m_numbers.source, m_owner, m_target),
            .configuredCoefficient = toFloat(m_numbers.configuredDamage) * kTenThousandth,
            .ownerAttack = m_ownerAttributes.getAttrIntValue(Attack),
        };
        // Without skill attributes both skill terms stay 0. Otherwise the skill scales the
        // coefficient without gains: a configured 15000 gives 1.5, and a DamageAdd of 0.5 then
        // adds 0.75.
        if (const SkillAttrData* const skill = m_effect.skillAttributes().get()) {
            base.skillDamageAdd = skill->getAttrFloatValue(cfg::battle::AttrSkillType::DamageAdd);
            base.skillCoefficient = base.configuredCoefficient * base.skillDamageAdd;
        }
        if (m_numbers.limit > 0.0F) {
            // The cap is truncated, unlike the damage, which is rounded up. A limit of 2.5 with an
            // attack of 301 gives 752.5 and so a cap of 752.
            base.mostDamage = truncateToInt(m_numbers.limit * toFloat(base.ownerAttack));
        }
        return base;
    }

    [[nodiscard]] static int roundUpAndLimit(float damage, const BaseTerms& base) {
        const int whole = ceilToInt(damage);
        // Without a cap the value is compared with itself and passes unchanged. With a cap of 752,
        // a damage of 752.25 is rounded up to 753 and then cut to 752.
        return std::min(whole, base.mostDamage.value_or(whole));
    }

    void dealPercentage(DamageData& request, const BaseTerms& base) const {
        // Increases, decay and stacks play no part on this path, and the critical and status
        // fields stay at zero. With coefficients of 0.25 and 0.125 and a base of 1001 the damage
        // is 375.375, rounded up to 376.
        const float share = std::max(0.0F, m_numbers.coefficient + base.skillCoefficient);
        request.damageValue = roundUpAndLimit(share * toFloat(base.baseValue), base);
        if (BattleSettings::IsDebug()) {
            request.damageInfo = describePercentageDamage(request, m_numbers, base);
        }
    }

    void dealNormal(DamageData& request, const BaseTerms& base) const {
        // The amounts of the increases come from the effect's base attributes, whereas the
        // thresholds that switch them on are read from the owner's attributes.
        const AttributesData& increases = *m_effect.baseAttributes();
        NormalTerms terms{
            .coefficient = finalCoefficient(base),
            .typed = TypedIncreases::dealtBy(increases, m_owner.weaponType(), m_numbers.element),
            .conditional = conditionalIncreases(increases),
        };
        terms.totalIncrease =
            std::max(terms.typed.sum() + terms.conditional.sum(), TypedIncreases::kLeastTotal);

        // All increases are added up before they multiply, so they do not compound. A coefficient
        // of 1.5, a base of 200 and a total of 0.25 give 375.
        float damage = (terms.coefficient * toFloat(base.baseValue)) * (1.0F + terms.totalIncrease);
        if (const std::optional<BuffStacks>& stacks = m_numbers.stacks) {
            // The first stack adds nothing: with an overlay of 0.5, one stack gives a factor of 1
            // and three stacks give 2.
            damage *= stacks->overlay * toFloat(wrappingSubtract(stacks->count, 1)) + 1.0F;
        }
        request.damageValue = roundUpAndLimit(damage, base);
        addBonusesForTarget(request, increases);
        if (BattleSettings::IsDebug()) {
            request.damageInfo = describeNormalDamage(request, m_numbers, base, terms);
        }
    }

    [[nodiscard]] float finalCoefficient(const BaseTerms& base) const {
        // Tested on the configured value before any gain is added, so that gains cannot bring a
        // harmless effect back to dealing damage.
        if (m_numbers.isHarmless()) {
            return 0.0F;
        }
        const float whole = m_numbers.coefficient + base.skillCoefficient;
        if (const std::optional<BulletDecay>& decay = m_numbers.decay) {
            // Each loss is a fraction of the full strength: 0.25 through and 0.25 split leave 0.5,
            // not 0.5625. Losses above 1 in total make this negative, which the clamp below turns
            // into 0.
            const float left = ((1.0F - decay->through) - decay->split) - decay->edgeRebound;
            return std::max(0.0F, whole * left);
        }
        return whole;
    }

    [[nodiscard]] ConditionalIncreases conditionalIncreases(const AttributesData& increases) const {
        const auto increaseIf = [&increases](bool applies, AttributeType kind) {
            return applies ? increases.getAttrFloatValue(kind) : 0.0F;
        };
        // A threshold of 0 or less is off, and its measure is then not taken.
        const auto atLeast = [](auto threshold, const auto& measure) {
            // The threshold is converted to the type of the measure, and equality counts here as
            // it does in atMost. A value that sits exactly on both thresholds therefore earns both
            // increases.
            return threshold > 0 && measure() >= static_cast<decltype(measure())>(threshold);
        };
        const auto atMost = [](auto threshold, const auto& measure) {
            return threshold > 0 && measure() <= static_cast<decltype(measure())>(threshold);
        };
        const auto whole = [this](AttributeType kind) {
            return m_ownerAttributes.getAttrIntValue(kind);
        };
        const auto fraction = [this](AttributeType kind) {
            return m_ownerAttributes.getAttrFloatValue(kind);
        };
        const auto wave = [this] { return m_target.waveIndex(); };
        const auto health = [this] { return m_target.getHealthPercent(); };
        // Measured on the hero data whichever unit owns the effect, since this is the health of
        // the defence and not of the attacker.
        const auto defence = [] { return BattleAOT::HeroData().getHealthPercent(); };
        const auto distance = [this] { return m_target.distanceToWall(); };
        return {
            .eliteOrBoss = increaseIf(m_target.isEliteOrBoss(), AgainstEliteBossDamage),
            .normalEnemy =
                increaseIf(!m_target.isElite() && !m_target.isBoss(), AgainstNormalMonsterDamage),
            .lateWave =
                increaseIf(atLeast(whole(MonsterUpperWave), wave), MonsterUpperWaveDamageIncrease),
            .earlyWave =
                increaseIf(atMost(whole(MonsterLowerWave), wave), MonsterLowerWaveDamageIncrease),
            .healthyTarget = increaseIf(atLeast(fraction(MonsterUpperHealth), health),
                                        MonsterUpperHealthDamageIncrease),
            .woundedTarget = increaseIf(atMost(fraction(MonsterLowerHealth), health),
                                        MonsterLowerHealthDamageIncrease),
            .healthyDefence = increaseIf(atLeast(fraction(DefenseUpperHealth), defence),
                                         DefenseUpperHealthDamageIncrease),
            .woundedDefence = increaseIf(atMost(fraction(DefenseLowerHealth), defence),
                                         DefenseLowerHealthDamageIncrease),
            .farTarget = increaseIf(atLeast(whole(MonsterUpperDistance), distance),
                                    MonsterUpperDistanceDamageIncrease),
            .nearTarget = increaseIf(atMost(whole(MonsterLowerDistance), distance),
                                     MonsterLowerDistanceDamageIncrease),
        };
    }

    /// The critical and the status bonuses, which the target settles.
    void addBonusesForTarget(DamageData& request, const AttributesData& increases) const {
        // Any limit other than 0 rules out a normal critical hit.
        request.canCrit = m_numbers.limit == 0.0F;
        request.critRate = increases.getAttrFloatValue(CriticalRate);
        request.critDamage = increases.getAttrFloatValue(CriticalDamage);
        // Status and increase are copied in pairs without looking at the target. Whoever consumes
        // the request has to compare the status before counting the increase.
        request.damageStatus = m_numbers.damageBonus.status;
        request.damageStatusIncrease = m_numbers.damageBonus.increase;
        request.criticalStatus = m_numbers.criticalRateBonus.status;
        request.criticalStatusIncrease = m_numbers.criticalRateBonus.increase;
        request.criticalDamageStatus = m_numbers.criticalDamageBonus.status;
        request.criticalDamageStatusIncrease = m_numbers.criticalDamageBonus.increase;
        request.debuffDamageIncrease = increases.getAttrFloatValue(DebuffTargetDamageIncrease);
    }

    AffectBaseData& m_effect;
    const EffectNumbers& m_numbers;
    const AttributerData& m_target;
    const AttributerData& m_owner;
    const AttributesData& m_ownerAttributes;
};

// Any source type other than Self means the target. For Self, a wall borrows the hero's
// attributes, so its effects scale with the hero.
Ref<AttributesData> sourceAttributesOf(const cfg::battle::DamageSource& source,
                                       const AttributerData& owner, const AttributerData& target) {
    if (source.Type != cfg::battle::AffectTargetType::Self) {
        return target.attributes();
    }
    const bool isWall = owner.attributerType() == AttributerType::Wall;
    return isWall ? BattleAOT::HeroData().attributes() : owner.attributes();
}

} // namespace

int baseValueOf(const cfg::battle::DamageSource& source, const AttributerData& owner,
                const AttributerData& target) {
    // The returned handle is a temporary that ends with this statement, so the unit itself must
    // keep its attributes alive while they are read below.
    AttributesData& unit = *sourceAttributesOf(source, owner, target);
    switch (source.Attr) {
    case DamageSourceType::HealthPoint:
        return unit[HealthPoint].value();
    case DamageSourceType::MaxHealthPoint:
        return unit[MaxHealthPoint].value();
    // Every other source attribute falls back to attack.
    default:
        return unit[Attack].value();
    }
}

// Starts from all zeros, so a field that a caller does not set, such as damageValue or canCrit,
// reads as zero.
DamageData blankRequestOf(AffectBaseData& effect) {
    DamageData request = DamageData::allZero();
    request.attributerData = effect.attributerData();
    request.weaponType = effect.weaponType();
    request.skillData = effect.skillData();
    request.affectData = effect;
    request.affectType = effect.affectType();
    return request;
}

DamageData computeEffectDamage(AffectBaseData& effect, const EffectNumbers& numbers,
                               const AttributerData& target) {
    return Hit(effect, numbers, target).request();
}

} // namespace zel
