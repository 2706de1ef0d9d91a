/*
 * Supplies the shared container with the rules for projectile attributes, which the constructor
 * passes on when `Create` has `acquire` make an object.
 */
#include "zel/battle/core/attributes/bullet_attr_data.h"

namespace zel {

using cfg::battle::AttrBulletType;

namespace {

using enum AttrBulletType;

constexpr std::array kMilliseconds{Duration, Interval};
constexpr std::array kTenThousandths{
    Damage,           DamageLimit,          ThroughDecay,           SplitDecay,
    EdgeReboundDecay, DamageStatusIncrease, CriticalStatusIncrease, CriticalDamageStatusIncrease};

// `stackSuffix` is left out here, unlike in the rules for buffs, summons and events, so the
// default of `AttributeRules` applies.
constexpr AttributeRules<AttrBulletType> kRules{
    .milliseconds = kMilliseconds,
    .tenThousandths = kTenThousandths,
    .initError = "BulletAttrData Init Error: AttrBulletType {0} not found in attributeDict",
};

} // namespace

BulletAttrData::BulletAttrData() : AttributeContainer(kRules) {}

Ref<BulletAttrData> BulletAttrData::Create(Rows rows) {
    return acquire<BulletAttrData>(rows);
}

} // namespace zel
