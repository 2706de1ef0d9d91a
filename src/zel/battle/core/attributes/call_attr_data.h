#pragma once

#include "zel/battle/core/attributes/attribute_container.h"

namespace zel {

/// The attributes of a summon. All of them exist from the start.
class CallAttrData final
    : public AttributeContainer<cfg::battle::AttrCallType, cfg::battle::CallAttr,
                                cfg::battle::GainCallAttr> {
public:
    CallAttrData();

    /// A container from the reference pool, with its bases set from the rows.
    [[nodiscard]] static Ref<CallAttrData> Create(Rows rows);

    [[nodiscard]] static std::span<const cfg::battle::AttrCallType> AttrCallTypeArray() {
        return EnumArrayData::GetEnumArray<cfg::battle::AttrCallType>();
    }

    /// Null for a value that is no member, where the other containers throw.
    [[nodiscard]] Numeric* Item(cfg::battle::AttrCallType kind) {
        return isMember(kind) ? findAttr(kind) : nullptr;
    }
    [[nodiscard]] Numeric* operator[](cfg::battle::AttrCallType kind) { return Item(kind); }
};

} // namespace zel
