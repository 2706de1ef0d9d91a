/*
 * Writes the multi-line texts that explain how a damage or heal number came about. The four public
 * describers start with the owner, the skill and the effect, then add the terms of their own
 * formula and end with a line of the form "result = formula". Nothing is computed anew apart from
 * sums of terms: the finished request and the term structs supply the numbers, so the caller must
 * have stored the result before it asks for the text. The wording of each formula has to follow
 * the calculation in effect_damage.cpp by hand.
 */
#include "zel/battle/core/effects/damage_terms.h"

#include "zel/base/format.h"
#include "zel/battle/core/attributers/attributer_data.h"
#include "zel/battle/core/attributes/attributes_data.h"
#include "zel/battle/core/attributes/skill_attr_data.h"
#include "zel/battle/core/damage/damage_data.h"
#include "zel/battle/core/damage/heal_data.h"
#include "zel/battle/core/effects/affect_base_data.h"
#include "zel/battle/core/skills/skill_data.h"
#include "zel/config/rows/damage_source.h"

namespace zel {
namespace {

// Dereferences the owner's attributes without a check, so the owner must still hold them when the
// text is built.
std::string describeOwner(const AttributerData& owner) {
    return formatText("Attributer {0}: {1},\nAttributer Gain: {2},\n", owner.attributerType(),
                      owner.attributerId(), owner.attributes()->GetGainString());
}

void appendSkillAndEffect(std::string& text, const AffectBaseData& effect) {
    // An effect may have no skill. The skill lines are then left out, and skillAttributes() is
    // dereferenced only inside this branch.
    if (const Ref<SkillData>& skill = effect.skillData()) {
        appendFormatted(text, "Skill {0}: {1},\nSkill Gain: {2},\n", skill->skillType(),
                        skill->skillId(), effect.skillAttributes()->GetGainString());
    }
    appendFormatted(text, "Affect {0}: {1},\nAffect Gain: {2},\n", effect.affectType(),
                    effect.affectId(), effect.GetGainString());
}

// Reads attributerData, affectData and elementType from the request, so those must be set before
// any damage text is made. Hit::request() does this before it picks a path.
std::string describeOrigin(const DamageData& request) {
    std::string text = describeOwner(*request.attributerData);
    appendFormatted(text, "WeaponType: {0}, ElementType: {1},\n",
                    request.attributerData->weaponType(), request.elementType);
    appendSkillAndEffect(text, *request.affectData);
    return text;
}

// Names whose attribute was used, which attribute it was and the value it gave, in the form
// Type|Attr|value.
void appendBaseValue(std::string& text, const EffectNumbers& numbers, const BaseTerms& base) {
    appendFormatted(text, "伤害计算基础 DamageBase {0}|{1}|{2},\n", numbers.source.Type,
                    numbers.source.Attr, base.baseValue);
}

// Mirrors Hit::roundUpAndLimit: the formula is rounded up first and capped second. With the
// formula "200 * 1.5" and a cap of 250 the text is "Min(Ceil(200 * 1.5), 250)"; without a cap it
// is "Ceil(200 * 1.5)".
std::string limitedFormula(const std::string& formula, const BaseTerms& base) {
    return base.mostDamage ? formatText("Min(Ceil({0}), {1})", formula, *base.mostDamage)
                           : formatText("Ceil({0})", formula);
}

// Shows how the coefficient was put together. The harmless flag is printed as a term of its own
// because it forces the final coefficient to 0, whatever the other numbers say.
void appendCoefficient(std::string& text, const EffectNumbers& numbers, const BaseTerms& base,
                       float finalCoefficient) {
    appendFormatted(text,
                    "效果伤害系数 {0}, 是否无伤害 {1}, 效果基础伤害系数 {2}, 技能伤害系数加成 {3} "
                    "= {4} * {5},\n",
                    numbers.coefficient, numbers.isHarmless(), base.configuredCoefficient,
                    base.skillCoefficient, base.configuredCoefficient, base.skillDamageAdd);
    // Decay is present only when the effect's numbers carry it; otherwise the shorter sum in the
    // else branch is printed.
    if (const std::optional<BulletDecay>& decay = numbers.decay) {
        appendFormatted(text, "穿透衰减系数 {0}, 分裂衰减系数 {1}, 边缘反弹衰减系数 {2},\n",
                        decay->through, decay->split, decay->edgeRebound);
        // The three losses are subtracted from 1 together rather than multiplied one after
        // another. With a coefficient of 1.25, a skill part of 0.25, and losses of 0.25, 0.25 and
        // 0, the line reads 0.75 = Max(0, (1.25 + 0.25) * (1 - 0.25 - 0.25 - 0)).
        appendFormatted(
            text,
            "最终伤害系数 DamageCoefficient:{0} = Max(0, ({1} + {2}) * (1 - {3} - {4} - {5}))\n",
            finalCoefficient, numbers.coefficient, base.skillCoefficient, decay->through,
            decay->split, decay->edgeRebound);
    } else {
        appendFormatted(text, "最终伤害系数 DamageCoefficient:{0} = {1} + {2},\n", finalCoefficient,
                        numbers.coefficient, base.skillCoefficient);
    }
}

void appendIncreases(std::string& text, const NormalTerms& terms) {
    const ConditionalIncreases& special = terms.conditional;
    appendFormatted(text, "所有伤害增伤 AllOutDamage:{0},\n", terms.typed.forAll);
    terms.typed.describe(text);
    appendFormatted(text,
                    "特殊条件增伤 SpecialDamage:{0} = EliteBossDamage:{1} + "
                    "MonsterUpperWaveDamage:{2} + MonsterLowerWaveDamage:{3} + ",
                    special.sum(), special.eliteOrBoss, special.lateWave, special.earlyWave);
    appendFormatted(text,
                    "MonsterUpperHealthDamage:{0} + MonsterLowerHealthDamage:{1} + "
                    "DefenseUpperHealthDamage:{2} + DefenseLowerHealthDamage:{3} + ",
                    special.healthyTarget, special.woundedTarget, special.healthyDefence,
                    special.woundedDefence);
    appendFormatted(text, "MonsterUpperDistanceDamage:{0} + MonsterLowerDistanceDamage:{1},\n",
                    special.farTarget, special.nearTarget);
    // The left side is the total after clamping, as the damage used it, while the right side lists
    // the parts before clamping. The two differ when the parts add up to less than the floor.
    appendFormatted(text, "总增伤 TotalOutDamage:{0} = Max({1} + {2} + {3} + {4}, -1)\n",
                    terms.totalIncrease, terms.typed.forAll, terms.typed.forWeapon,
                    terms.typed.forElement, special.sum());
}

// These values are printed as they stand in the request and are not factors of the DamageValue
// formula. They must already be filled in, which is why dealNormal calls addBonusesForTarget
// before it asks for the text.
void appendBonusesForTarget(std::string& text, const DamageData& request) {
    constexpr std::string_view kStatusLines =
        "目标异常状态增伤 DamageStatus:{0}, DamageStatusIncrease:{1},\n"
        "目标异常状态增爆率 CriticalStatus:{2}, CriticalStatusIncrease:{3},\n"
        "目标异常状态增爆伤 CriticalDamageStatus:{4}, CriticalDamageStatusIncrease:{5},\n";
    constexpr std::string_view kBulletStatusLines =
        "目标异常状态增伤 damageStatus {0},\ndamageStatusIncrease {1},\n"
        "目标异常状态增爆率 criticalStatus {2},\ncriticalStatusIncrease {3},\n"
        "目标异常状态增爆伤 criticalDamageStatus {4},\ncriticalDamageStatusIncrease {5},\n";
    appendFormatted(text, "是否可暴击 CanCrit:{0}, 暴击率 CritRate:{1}, 暴击伤害CritDamage:{2},\n",
                    request.canCrit, request.critRate, request.critDamage);
    // Both templates take the same six arguments in the same order and differ only in labels and
    // line breaks. A value added to one needs a placeholder in the other as well.
    appendFormatted(text,
                    request.affectType == AffectType::Bullet ? kBulletStatusLines : kStatusLines,
                    request.damageStatus, request.damageStatusIncrease, request.criticalStatus,
                    request.criticalStatusIncrease, request.criticalDamageStatus,
                    request.criticalDamageStatusIncrease);
    appendFormatted(text, "目标负面状态增伤 DebuffTargetDamageIncrease:{0},\n",
                    request.debuffDamageIncrease);
}

} // namespace

// A super critical has a text of its own because it skips the base value, the coefficients, the
// increases and the cap: only attack and multiplier enter the product.
std::string describeSuperCritical(const DamageData& request, const SuperCriticalTerms& terms) {
    std::string text = describeOrigin(request);
    appendFormatted(text, "超级暴击触发 SuperCriticalRate:{0}, SuperCriticalMultiplier:{1},\n",
                    terms.rate, terms.multiplier);
    appendFormatted(
        text,
        "造成超级暴击伤害 SuperCriticalDamage:{0} = Attack:{1} * SuperCriticalMultiplier:{2}\n",
        request.damageValue, terms.attack, terms.multiplier);
    return text;
}

std::string describePercentageDamage(const DamageData& request, const EffectNumbers& numbers,
                                     const BaseTerms& base) {
    std::string text = describeOrigin(request);
    appendBaseValue(text, numbers, base);
    appendFormatted(text,
                    "效果基础伤害系数 AffectBaseDamageCoefficient:{0}, 技能伤害系数 "
                    "SkillDamageCoefficient:{1},\n",
                    base.configuredCoefficient, base.skillCoefficient);
    appendFormatted(text, "效果伤害系数 AffectDamageCoefficient:{0},\n", numbers.coefficient);
    // The cap line appears only when a cap exists, which baseTerms() sets for a limit above 0.
    if (base.mostDamage) {
        appendFormatted(
            text, "生命值百分比伤害上限 PercentLimitValue:{0} = Attack:{1} * PercentLimit:{2},\n",
            *base.mostDamage, base.ownerAttack, numbers.limit);
    }
    // The clamp at 0 covers the sum of both coefficients, as in dealPercentage, so a negative sum
    // reads as no damage rather than as a negative share.
    const std::string formula = formatText("{0} * Max(0, {1} + {2})", base.baseValue,
                                           numbers.coefficient, base.skillCoefficient);
    appendFormatted(text, "造成生命值百分比伤害 PercentValue:{0} = {1}\n", request.damageValue,
                    limitedFormula(formula, base));
    return text;
}

std::string describeNormalDamage(const DamageData& request, const EffectNumbers& numbers,
                                 const BaseTerms& base, const NormalTerms& terms) {
    std::string text = describeOrigin(request);
    // The formula grows in a string apart from the text, because the stack factor may still be
    // appended to it and the finished formula belongs on the last line.
    std::string formula =
        formatText("{0} * {1} * (1 + {2})", base.baseValue, terms.coefficient, terms.totalIncrease);
    appendBaseValue(text, numbers, base);
    appendCoefficient(text, numbers, base, terms.coefficient);
    appendIncreases(text, terms);
    if (const std::optional<BuffStacks>& stacks = numbers.stacks) {
        appendFormatted(text, "叠加系数 Overlay:{0}, 层数 StackingLevel:{1},\n", stacks->overlay,
                        stacks->count);
        // Extends the formula with the same factor that dealNormal applies. With 3 stacks and an
        // overlay of 0.5 it adds " * (1 + (3 - 1) * 0.5)", which doubles the damage.
        appendFormatted(formula, " * (1 + ({0} - 1) * {1})", stacks->count, stacks->overlay);
    }
    appendBonusesForTarget(text, request);
    if (base.mostDamage) {
        appendFormatted(text, "伤害上限 DamageLimitValue:{0} = Attack:{1} * DamageLimit:{2},\n",
                        *base.mostDamage, base.ownerAttack, numbers.limit);
    }
    appendFormatted(text, "造成伤害值 DamageValue:{0} = {1}\n", request.damageValue,
                    limitedFormula(formula, base));
    return text;
}

// Starts from describeOwner rather than describeOrigin, because that one needs a DamageData and
// prints weapon and element. The coefficient and the base value are passed in, and healValue must
// already be stored in the request.
std::string describeHeal(const HealData& request, float coefficient, int baseValue) {
    std::string text = describeOwner(*request.attributerData);
    appendSkillAndEffect(text, *request.affectData);
    appendFormatted(text, "恢复系数 HealCoefficient:{0},\n", coefficient);
    appendFormatted(text, "治疗基准 HealBase:{0},\n", baseValue);
    appendFormatted(text, "造成治疗值 HealValue:{0} = Ceil({1} * {2}),\n", request.healValue,
                    baseValue, coefficient);
    return text;
}

} // namespace zel
