/*
 * Fixes how a skill's attributes are read from config: one constant rule table lists which
 * attributes are in milliseconds and which in ten-thousandths, and the constructor hands it to the
 * shared container.
 */
#include "zel/battle/core/attributes/skill_attr_data.h"

namespace zel {

using cfg::battle::AttrSkillType;

namespace {

using enum AttrSkillType;

constexpr std::array kMilliseconds{Cd, CdMin, CdCurrent};
constexpr std::array kTenThousandths{DamageAdd, FirstTargetCritical, FirstHitCritical, CriticalRate,
                                     DerivedCritical};

constexpr AttributeRules<AttrSkillType> kRules{
    .milliseconds = kMilliseconds,
    .tenThousandths = kTenThousandths,
    .initError = "SkillAttrData Init Error: SkillAttrType {0} not found in attributeDict",
};

} // namespace

SkillAttrData::SkillAttrData() : AttributeContainer(kRules) {}

Ref<SkillAttrData> SkillAttrData::Create(Rows rows) {
    return acquire<SkillAttrData>(rows);
}

void SkillAttrData::AddGainAttr(std::string_view key, GainRows rows, int count) {
    // A count of 0 or below returns before the base call, so the key and its rows never reach the
    // container.
    if (count >= 1) {
        AttributeContainer::AddGainAttr(key, rows, count);
    }
}

} // namespace zel
