#pragma once

#include "zel/battle/core/attributes/attribute_container.h"

namespace zel {

/// The attributes of a skill event.
class EventAttrData final
    : public AttributeContainer<cfg::battle::AttrEventType, cfg::battle::EventAttr,
                                cfg::battle::GainEventAttr> {
public:
    using AttrEventTypeIndex = AttributeIndex<cfg::battle::AttrEventType>;

    EventAttrData();

    /// A container from the reference pool, with its bases set from the rows.
    [[nodiscard]] static Ref<EventAttrData> Create(Rows rows);
};

} // namespace zel
