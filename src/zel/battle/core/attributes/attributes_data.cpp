/*
 * Adds to the shared container what a unit's own attributes need: health that keeps its share of
 * the maximum. Changes that can move the maximum follow one order: read the ratio of health to
 * maximum, change the modifiers, then set health from the ratio and the new maximum. Gains do so
 * only if their rows touch the maximum, equipment whatever kinds it brings. An empty ratio means
 * that health is left as it is.
 */
#include "zel/battle/core/attributes/attributes_data.h"

#include "zel/base/format.h"
#include "zel/base/numbers.h"
#include "zel/battle/core/constants/battle_settings.h"

#include <algorithm>

namespace zel {

using cfg::battle::AttributerType;
using cfg::battle::AttributeType;

namespace {

using enum AttributeType;

// Kinds missing here stay whole numbers, among them `HealthPoint` and `MaxHealthPoint`, which the
// ratio code below reads as ints.
constexpr std::array kTenThousandths{FireRate,
                                     CriticalRate,
                                     CriticalDamage,
                                     LifeSteal,
                                     ShieldSteal,
                                     KillRecoveryPercent,
                                     DodgeRate,
                                     HitRate,
                                     InDamage,
                                     OutDamage,
                                     InScienceDamage,
                                     OutScienceDamage,
                                     InMagicDamage,
                                     OutMagicDamage,
                                     InPercentageDamage,
                                     InFireDamage,
                                     OutFireDamage,
                                     InIceDamage,
                                     OutIceDamage,
                                     InPhysicalDamage,
                                     OutPhysicalDamage,
                                     InPoisonDamage,
                                     OutPoisonDamage,
                                     InElectricDamage,
                                     OutElectricDamage,
                                     InEnergyDamage,
                                     OutEnergyDamage,
                                     InHealRate,
                                     OutHealRate,
                                     KnockbackRate,
                                     KnockbackResistance,
                                     ReflectMeleeDamage,
                                     ReflectMeleeChance,
                                     ReflectRemoteDamage,
                                     ReflectRemoteChance,
                                     DebuffTimeRate,
                                     DebuffResistance,
                                     DebuffTargetDamageIncrease,
                                     FireStunResistance,
                                     IceStunResistance,
                                     PhysicalStunResistance,
                                     PoisonStunResistance,
                                     ElectricStunResistance,
                                     EnergyStunResistance,
                                     BurnResistance,
                                     FrostbiteResistance,
                                     SevereInjuryResistance,
                                     PoisonResistance,
                                     ParalysisResistance,
                                     DecayResistance,
                                     AgainstEliteBossDamage,
                                     AgainstNormalMonsterDamage,
                                     MonsterUpperHealth,
                                     MonsterLowerHealth,
                                     MonsterUpperHealthDamageIncrease,
                                     MonsterLowerHealthDamageIncrease,
                                     MonsterUpperWaveDamageIncrease,
                                     MonsterLowerWaveDamageIncrease,
                                     MonsterUpperDistanceDamageIncrease,
                                     MonsterLowerDistanceDamageIncrease,
                                     DefenseUpperHealth,
                                     DefenseLowerHealth,
                                     DefenseUpperHealthDamageIncrease,
                                     DefenseLowerHealthDamageIncrease,
                                     SuperCriticalRate,
                                     GravityResistance};

// Records are dropped by prefix, just as modifiers are, so one call with a shared prefix clears
// both for a whole group of keys. A gain with a single stack is noted without a suffix.
constexpr AttributeRules<AttributeType> kRules{
    .milliseconds = {},
    .tenThousandths = kTenThousandths,
    .initError = "AttributesData Init Error: AttributerType {0} not found in attributeDict",
    .stackSuffix = StackSuffix::FromTwo,
    .unrecordsByPrefix = true,
};

} // namespace

AttributesData::AttributesData() : AttributeContainer(kRules) {}

Ref<AttributesData> AttributesData::Create(AttributerType type, Rows rows) {
    const Ref<AttributesData> container = acquire<AttributesData>(rows);
    // Set after `acquire`, because a container from the pool carries no type: `Clear` puts it back
    // to `None`.
    container->m_attributerType = type;
    return container;
}

void AttributesData::AddGainAttr(std::string_view key, GainRows rows, int count) {
    addGain(key, rows, count, Layers::Normal);
}

void AttributesData::AddFinalGainAttr(std::string_view key, GainRows rows, int count) {
    addGain(key, rows, count, Layers::Final);
}

// The ratio must be read before the modifiers change the maximum. With health 50 of 100 and a gain
// of 100 to the maximum, the ratio 0.5 gives 100 of 200. Recording comes last and throws if the
// key is already recorded.
void AttributesData::addGain(std::string_view key, GainRows rows, int count, Layers layers) {
    const std::optional<float> ratio = healthRatioToKeep(rows);
    addModifiers(key, rows, count, layers);
    restoreHealth(ratio);
    recordRows(key, rows, count, layers);
}

// `rows` only tells whether the maximum is about to change; what is removed depends on `key`
// alone. Pass the rows that were applied under it, or health won't follow the maximum.
void AttributesData::RemoveGainAttr(std::string_view key, GainRows rows) {
    const std::optional<float> ratio = healthRatioToKeep(rows);
    RemoveAttr(key);
    restoreHealth(ratio);
}

// Copies the equipment's current values for `kinds` as fixed amounts under one key. They are the
// unscaled ints, which suits both sides because a kind has the same scale in each container.
// Reading through `[]` makes an attribute that the equipment lacks, with value 0.
void AttributesData::AddEquipAttr(std::string_view key, AttributesData& equipment,
                                  std::span<const AttributeType> kinds) {
    const std::optional<float> ratio = healthRatio();
    std::string text;
    for (const AttributeType kind : kinds) {
        const int value = equipment[kind].intValue();
        Item(kind).addStacks(ModifierType::Add, key, value, 1);
        if (BattleSettings::IsDebug()) {
            appendFormatted(text, "{0}:{1},", kind, value);
        }
    }
    // With a maximum below 1 the ratio would bring health down to 0 or less, so health is left
    // alone.
    if (getAttrIntValue(MaxHealthPoint) >= 1) {
        restoreHealth(ratio);
    }
    RecordGain(key, text, 1);
}

// `equipment` is only tested for null, its values are not read. Null means that the modifiers go
// without any adjustment of health.
void AttributesData::RemoveEquipAttr(std::string_view key, const AttributesData* equipment) {
    const std::optional<float> ratio = equipment != nullptr ? healthRatio() : std::nullopt;
    RemoveAttr(key);
    if (getAttrIntValue(MaxHealthPoint) >= 1) {
        restoreHealth(ratio);
    }
}

void AttributesData::RecordGain(std::string_view key, std::string_view text, int count) {
    recordText(key, text, count);
}

// Notes a final gain without applying it; `AddFinalGainAttr` does both.
void AttributesData::RecordFinalGain(std::string_view key, GainRows rows, int count) {
    recordRows(key, rows, count, Layers::Final);
}

void AttributesData::Clear() {
    m_attributerType = AttributerType::None;
    AttributeContainer::Clear();
}

// Three cases: 30 of 120 gives 0.25; 0 of 0 gives 0, so health stays at 0 when a maximum appears;
// health without a maximum has no ratio and gives nothing, which leaves it untouched. Both
// attributes are made if they are missing.
std::optional<float> AttributesData::healthRatio() {
    const int health = Item(HealthPoint).value();
    const int maximum = Item(MaxHealthPoint).value();
    if (maximum != 0) {
        return toFloat(health) / toFloat(maximum);
    }
    return health == 0 ? std::optional(0.0F) : std::nullopt;
}

// Gains that don't touch the maximum skip the adjustment, so their coming and going can't shift
// health through rounding.
std::optional<float> AttributesData::healthRatioToKeep(GainRows rows) {
    const bool changesMaximum = std::any_of(
        rows.begin(), rows.end(), [](const auto& row) { return row.Attr == MaxHealthPoint; });
    return changesMaximum ? healthRatio() : std::nullopt;
}

// Rounds up so that a unit with some health left isn't brought to 0 by a smaller maximum: 1 of 300
// becomes 1 of 100, where rounding down would give 0.
void AttributesData::restoreHealth(std::optional<float> ratio) {
    if (ratio) {
        Item(HealthPoint).SetBase(ceilToInt(*ratio * toFloat(Item(MaxHealthPoint).value())));
    }
}

} // namespace zel
