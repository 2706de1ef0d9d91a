/*
 * Sets up the shared container for skill events: a constant table names the time kinds, the
 * ten-thousandth kinds and the init error text, the constructor hands it to the base, and `Create`
 * forwards the rows to `acquire`.
 */
#include "zel/battle/core/attributes/event_attr_data.h"

namespace zel {

using cfg::battle::AttrEventType;

namespace {

using enum AttrEventType;

constexpr std::array kMilliseconds{TimePoint, Interval, TriggerCountdown};
constexpr std::array kTenThousandths{Chance, UpperHealth, LowerHealth, HealthPoint};

constexpr AttributeRules<AttrEventType> kRules{
    .milliseconds = kMilliseconds,
    .tenThousandths = kTenThousandths,
    .initError = "EventAttrData Init Error: AttrEventType {0} not found in attributeDict",
    .stackSuffix = StackSuffix::WhenGiven,
};

} // namespace

EventAttrData::EventAttrData() : AttributeContainer(kRules) {}

Ref<EventAttrData> EventAttrData::Create(Rows rows) {
    return acquire<EventAttrData>(rows);
}

} // namespace zel
