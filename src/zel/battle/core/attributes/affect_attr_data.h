#pragma once

#include "zel/battle/core/attributes/attribute_container.h"

namespace zel {

/// The attributes of an area or shape effect.
class AffectAttrData final
    : public AttributeContainer<cfg::battle::AttrAffectType, cfg::battle::AffectAttr,
                                cfg::battle::GainAffectAttr> {
public:
    using AttrAffectTypeIndex = AttributeIndex<cfg::battle::AttrAffectType>;

    AffectAttrData();

    /// A container from the reference pool, with its bases set from the rows.
    [[nodiscard]] static Ref<AffectAttrData> Create(Rows rows);
};

} // namespace zel
