/*
 * Gives the shared attribute container its rules for area and shape effects: which kinds are
 * scaled down from whole-number rows, and which message reports an unknown kind.
 */
#include "zel/battle/core/attributes/affect_attr_data.h"

namespace zel {

using cfg::battle::AttrAffectType;

namespace {

using enum AttrAffectType;

constexpr std::array kMilliseconds{Duration, Interval};
constexpr std::array kTenThousandths{Damage, DamageLimit, DamageStatusIncrease,
                                     CriticalStatusIncrease, CriticalDamageStatusIncrease};

// Static, since the container keeps a pointer to it. `stackSuffix` stays `Always`.
constexpr AttributeRules<AttrAffectType> kRules{
    .milliseconds = kMilliseconds,
    .tenThousandths = kTenThousandths,
    .initError = "AffectAttrData Init Error: AttrAffectType {0} not found in attributeDict",
};

} // namespace

AffectAttrData::AffectAttrData() : AttributeContainer(kRules) {}

Ref<AffectAttrData> AffectAttrData::Create(Rows rows) {
    return acquire<AffectAttrData>(rows);
}

} // namespace zel
