/*
 * Gives the shared container its rules for summon attributes and touches every kind once during
 * construction, so that later lookups find them all.
 */
#include "zel/battle/core/attributes/call_attr_data.h"

namespace zel {

using cfg::battle::AttrCallType;

namespace {

using enum AttrCallType;

constexpr std::array kMilliseconds{Duration, Interval};
constexpr std::array kTenThousandths{ReflectMeleeDamage, ReflectMeleeChance, ReflectRemoteDamage,
                                     ReflectRemoteChance};

constexpr AttributeRules<AttrCallType> kRules{
    .milliseconds = kMilliseconds,
    .tenThousandths = kTenThousandths,
    .initError = "CallAttrData Init Error: AttrCallType {0} not found in attributeDict",
    .stackSuffix = StackSuffix::WhenGiven,
};

} // namespace

CallAttrData::CallAttrData() : AttributeContainer(kRules) {
    for (const AttrCallType kind : AttrCallTypeArray()) {
        // The qualified name matters: this class has its own `Item`, which hides the base one and
        // merely looks up an attribute.
        AttributeContainer::Item(kind);
    }
}

Ref<CallAttrData> CallAttrData::Create(Rows rows) {
    return acquire<CallAttrData>(rows);
}

} // namespace zel
