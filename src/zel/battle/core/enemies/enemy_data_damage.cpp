// How an enemy takes hits and heals. The sums are single precision, and their grouping is part of
// the rule: a result that is exact in decimal can round up to the next whole number.

#include "zel/base/format.h"
#include "zel/battle/core/attributes/attributes_data.h"
#include "zel/battle/core/constants/battle_settings.h"
#include "zel/battle/core/damage/damage_data.h"
#include "zel/battle/core/damage/heal_data.h"
#include "zel/battle/core/effects/typed_increases.h"
#include "zel/battle/core/enemies/enemy_data.h"
#include "zel/platform/engine/random.h"

#include <algorithm>

namespace zel {
namespace {

using cfg::battle::AttributeType;
using cfg::battle::StatusType;

/// The intermediate results of a hit that lands.
struct LandedHit {
    TypedIncreases typed;
    float percentageIncrease = 0.0F;
    float debuffIncrease = 0.0F;
    float statusIncrease = 0.0F;
    float totalIncrease = 0.0F;
    // Both critical bonuses stay 0 for a hit that cannot be critical, since `weighHit` does not
    // look them up then.
    float critRateBonus = 0.0F;
    float critDamageBonus = 0.0F;
    bool isCrit = false;
    /// The damage with the critical, before the increases.
    float madeDamage = 0.0F;
};

/// The outcome of a dodged hit, or none when the hit finds its mark.
std::optional<TakeDamageData> rollDodge(const AttributesData& attacker,
                                        const AttributesData& target) {
    const float hitRate = attacker.getAttrFloatValue(AttributeType::HitRate);
    const float dodgeRate = target.getAttrFloatValue(AttributeType::DodgeRate);
    // A hit rate above 1 offsets dodge: 1.2 against 0.3 leaves 0.9. The clamp comes after the
    // subtraction, so that this surplus is not lost.
    const float finalRate = std::clamp(hitRate - dodgeRate, 0.0F, 1.0F);
    const float roll = Random::value();
    // A roll equal to the rate still lands, so a rate of 1 holds even for a roll of exactly 1.
    if (roll <= finalRate) {
        return std::nullopt;
    }
    return TakeDamageData{
        .isDodge = true,
        .takeDamageInfo = BattleSettings::IsDebug()
                              ? formatText("闪避 (命中率:{0:F4}, 闪避率:{1:F4}, 最终命中率:{2:F4})",
                                           hitRate, dodgeRate, finalRate)
                              : "闪避",
    };
}

/// One nine for each character of the health, up to the nine that fit.
int executionNumber(int health) {
    constexpr int kMostNines = 999'999'999;
    // A negative value starts with two nines, one of them for the minus sign.
    int nines = health < 0 ? 99 : 9;
    // Each division drops one digit and adds a nine: 350 goes through 35 and 3 and gives 999. The
    // limit stops at nine nines because a tenth would overflow an int.
    for (int rest = health / 10; rest != 0 && nines < kMostNines; rest /= 10) {
        nines = nines * 10 + 9;
    }
    return nines;
}

TakeDamageData execute(Numeric& health) {
    // Read before the base is set to 0, because the health that was left is reported as both the
    // final and the real damage. No increase or critical roll enters into it.
    const int remaining = health.value();
    health.SetBase(0);
    return {.finalDamageValue = remaining,
            .realDamageValue = remaining,
            .showDamageValue = executionNumber(remaining),
            .isKill = true,
            .isCrit = true,
            .isDeathKill = true,
            .takeDamageInfo = "秒杀"};
}

// Works out the increases and the critical without touching health; `landHit` applies the result.
LandedHit weighHit(const EnemyData& enemy, const AttributesData& own, const DamageData& damage) {
    // A bonus counts only if it is positive and the enemy has the status at this moment.
    const auto bonusAgainst = [&enemy](StatusType status, float increase) {
        return increase > 0.0F && enemy.hasStatusBuff(status) ? increase : 0.0F;
    };
    LandedHit hit{.typed = TypedIncreases::takenBy(own, damage.weaponType, damage.elementType)};
    // This increase applies only to damage whose source is maximum health.
    if (damage.damageSource == cfg::battle::DamageSourceType::MaxHealthPoint) {
        hit.percentageIncrease = own.getAttrFloatValue(AttributeType::InPercentageDamage);
    }
    if (damage.debuffDamageIncrease > 0.0F && enemy.hasDebuff()) {
        hit.debuffIncrease = damage.debuffDamageIncrease;
    }
    hit.statusIncrease = bonusAgainst(damage.damageStatus, damage.damageStatusIncrease);
    // The floor makes the damage factor 0 at the least: increases of -0.7 and -0.6 add up to -1.3
    // and are raised to -1.
    hit.totalIncrease = std::max(hit.percentageIncrease +
                                     (hit.typed.sum() + (hit.debuffIncrease + hit.statusIncrease)),
                                 TypedIncreases::kLeastTotal);

    if (damage.canCrit) {
        hit.critRateBonus = bonusAgainst(damage.criticalStatus, damage.criticalStatusIncrease);
        hit.critDamageBonus =
            bonusAgainst(damage.criticalDamageStatus, damage.criticalDamageStatusIncrease);
        const float roll = Random::value();
        // The comparison is strict, so a total rate of 0 cannot turn a roll of 0 into a critical.
        hit.isCrit = roll < damage.critRate + hit.critRateBonus;
    }
    // Critical damage is the whole multiplier, not an addition to one: 100 damage with 1.5 and a
    // bonus of 0.3 makes 180.
    hit.madeDamage =
        toFloat(damage.damageValue) * (hit.isCrit ? damage.critDamage + hit.critDamageBonus : 1.0F);
    return hit;
}

// The health before the hit is passed in because the enemy's own value is already reduced when
// this text is built.
std::string describeHit(const EnemyData& enemy, const DamageData& damage, const LandedHit& hit,
                        const TakeDamageData& outcome, int healthBefore) {
    const float critDamage = damage.critDamage + hit.critDamageBonus;
    std::string text = formatText("Attributer {0}: {1}|{2},\n", enemy.attributerType(),
                                  enemy.attributerId(), enemy.indexId());
    appendFormatted(text, "Attributer Gain: {0},\n", enemy.attributes()->GetGainString());
    appendFormatted(text, "BaseDamageValue:{0},\n", damage.damageValue);
    appendFormatted(text, "当前元素及异常状态 {0},\n", enemy.getBuffElementAndStatusString());
    appendFormatted(text,
                    "异常状态下增伤 DamageAddRate:{0},异常状态下增暴率 CritRateAddRate:{1},"
                    "异常状态下增暴伤 CritDamageAddRate:{2},\n",
                    hit.statusIncrease, hit.critRateBonus, hit.critDamageBonus);
    appendFormatted(
        text, "可暴击 CanCrit:{0},爆率 CritRate:{1},爆伤 CritDamage:{2},是否暴击 IsCrit:{3}\n",
        damage.canCrit, damage.critRate + hit.critRateBonus, critDamage, hit.isCrit);
    appendFormatted(
        text,
        "造成伤害 MakeDamageValue:{0} = BaseDamageValue:{1} * (IsCrit:{2} ? CritDamage:{3} : 1),\n",
        hit.madeDamage, damage.damageValue, hit.isCrit, critDamage);
    appendFormatted(text, "所有伤害增伤 AllInDamage:{0},\n", hit.typed.forAll);
    hit.typed.describe(text);
    appendFormatted(text,
                    "特殊条件增伤 SpecialDamage:{0} = 负面状态增伤 DebuffDamageIncrease:{1} + "
                    "异常状态增伤 DamageAddRate:{2},\n",
                    hit.debuffIncrease + hit.statusIncrease, hit.debuffIncrease,
                    hit.statusIncrease);
    appendFormatted(
        text,
        "最终伤害 FinalDamageValue:{0} = Ceil(MakeDamageValue:{1} * (1 + TotalInDamage:{2})),\n",
        outcome.finalDamageValue, hit.madeDamage, hit.totalIncrease);
    appendFormatted(text,
                    "实际伤害 RealDamageValue:{0} = Min(FinalDamageValue:{1}, HealthPoint:{2}),\n",
                    outcome.realDamageValue, outcome.finalDamageValue, healthBefore);
    appendFormatted(text, "展示伤害 ShowDamageValue:{0},\n", outcome.showDamageValue);
    return text;
}

TakeDamageData landHit(const EnemyData& enemy, AttributesData& own, const DamageData& damage) {
    const LandedHit hit = weighHit(enemy, own, damage);
    Numeric& health = own[AttributeType::HealthPoint];
    const int healthBefore = health.value();
    // Rounds up, and never below 0, so a hit cannot heal. Made damage of 150 with an increase of
    // 0.25 is 187.5, so 188.
    const int finalDamage = std::max(0, ceilToInt((1.0F + hit.totalIncrease) * hit.madeDamage));
    // Only the health that was there can be lost: 188 against 100 health takes 100, while the
    // number shown stays 188.
    const int realDamage = std::min(finalDamage, healthBefore);
    health.MinusBase(realDamage);
    // The kill is judged from the health after the subtraction. The exact comparison for immunity
    // works because `weighHit` raises any lower total to precisely `kLeastTotal`.
    TakeDamageData outcome{
        .finalDamageValue = finalDamage,
        .realDamageValue = realDamage,
        .showDamageValue = finalDamage,
        .isKill = health.value() < 1,
        .isCrit = hit.isCrit,
        .isSuperCrit = damage.isSuperCrit,
        .isImmune = hit.totalIncrease == TypedIncreases::kLeastTotal,
    };
    // The description reads many attributes and formats many lines, so it is built only in debug
    // mode.
    if (BattleSettings::IsDebug()) {
        outcome.takeDamageInfo = describeHit(enemy, damage, hit, outcome, healthBefore);
    }
    return outcome;
}

} // namespace

TakeDamageData EnemyData::takeDamage(const DamageData& damage) {
    AttributesData& own = *attributes();
    // A dodge returns before the other checks, so it uses up none of the enemy's blocks.
    if (std::optional<TakeDamageData> dodged =
            rollDodge(*damage.attributerData->attributes(), own)) {
        return std::move(*dodged);
    }
    if (isInvincible()) {
        return {.isImmune = true, .takeDamageInfo = "无敌"};
    }
    if (isImmuneDamage()) {
        return {.isImmune = true, .takeDamageInfo = "免伤"};
    }
    // This call counts the hit, so it has to stay behind the dodge, invincibility and immunity
    // checks; otherwise hits that do nothing would use up blocks. It also precedes execution, so a
    // block stops a death kill.
    if (isBlockDamage()) {
        return {.isBlock = true, .takeDamageInfo = "格挡"};
    }
    return damage.isDeathKill ? execute(own[AttributeType::HealthPoint])
                              : landHit(*this, own, damage);
}

bool EnemyData::isBlockDamage() {
    // The count stops at the largest int, because going past it would be undefined behaviour.
    if (m_blockDamageCount < std::numeric_limits<int>::max()) {
        ++m_blockDamageCount;
    }
    // With `BlockDamage` at 2, the first two counted hits are blocked and the third is not. Hits
    // count even when no block is left, so raising the attribute to 3 after five hits blocks
    // nothing.
    return m_blockDamageCount <= attributes()->getAttrIntValue(AttributeType::BlockDamage);
}

TakeHealData EnemyData::takeHeal(const HealData& heal) {
    if (!isActive() || heal.healValue <= 0) {
        return {};
    }
    AttributesData& own = *attributes();
    Numeric& health = own[AttributeType::HealthPoint];
    // Healing does not bring back an enemy whose health is gone.
    if (health.value() <= 0) {
        return {};
    }
    const float factor = 1.0F + own.getAttrFloatValue(AttributeType::InHealRate);
    // A heal rate below -1 would make the amount negative, so it is held at 0.
    const int finalHeal = std::max(0, ceilToInt(factor * toFloat(heal.healValue)));
    // Health that a gain has lifted above the maximum stays where it is.
    const int missing = std::max(
        0, wrappingSubtract(own.getAttrIntValue(AttributeType::MaxHealthPoint), health.value()));
    // A heal of 40 at a rate of 0.25 becomes 50; with 30 health missing, 30 is added while 50 is
    // still shown.
    const int realHeal = std::min(finalHeal, missing);
    health.AddBase(realHeal);
    return {.finalHealValue = finalHeal, .realHealValue = realHeal, .showHealValue = finalHeal};
}

std::string EnemyData::getBuffElementAndStatusString() const {
    std::string text = "元素：";
    for (const cfg::battle::ElementalType element : getElementTypeList()) {
        appendFormatted(text, "{0}, ", element);
    }
    text += "异常状态：";
    for (const StatusType status : getStatusTypeList()) {
        appendFormatted(text, "{0}, ", status);
    }
    return text;
}

} // namespace zel
