/*
 * Describes the attributes of a buff to the shared container as constant data: the kinds listed as
 * milliseconds, those listed as ten-thousandths, and the text for a failed init. The constructor
 * passes this table to the base class, and `Create` leaves the rows to `acquire`.
 */
#include "zel/battle/core/attributes/buff_attr_data.h"

namespace zel {

using cfg::battle::AttrBuffType;

namespace {

using enum AttrBuffType;

constexpr std::array kMilliseconds{Duration, Interval};
constexpr std::array kTenThousandths{Damage,
                                     DamageLimit,
                                     Overlay,
                                     Heal,
                                     DamageStatusIncrease,
                                     CriticalStatusIncrease,
                                     CriticalDamageStatusIncrease};

// The table and both arrays have static storage, so they outlive a container that refers to them.
constexpr AttributeRules<AttrBuffType> kRules{
    .milliseconds = kMilliseconds,
    .tenThousandths = kTenThousandths,
    .initError = "BuffAttrData Init Error: AttrBuffType {0} not found in attributeDict",
    .stackSuffix = StackSuffix::WhenGiven,
};

} // namespace

BuffAttrData::BuffAttrData() : AttributeContainer(kRules) {}

Ref<BuffAttrData> BuffAttrData::Create(Rows rows) {
    return acquire<BuffAttrData>(rows);
}

} // namespace zel
