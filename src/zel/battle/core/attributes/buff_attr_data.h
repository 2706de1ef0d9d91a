#pragma once

#include "zel/battle/core/attributes/attribute_container.h"

namespace zel {

/// The attributes of a buff.
class BuffAttrData final
    : public AttributeContainer<cfg::battle::AttrBuffType, cfg::battle::BuffAttr,
                                cfg::battle::GainBuffAttr> {
public:
    using AttrBuffTypeIndex = AttributeIndex<cfg::battle::AttrBuffType>;

    BuffAttrData();

    /// A container from the reference pool, with its bases set from the rows.
    [[nodiscard]] static Ref<BuffAttrData> Create(Rows rows);

    /// Sets the base.
    void SetAttr(cfg::battle::AttrBuffType kind, int value) { Item(kind).SetBase(value); }
};

} // namespace zel
