#pragma once

#include "zel/battle/core/attributes/attribute_container.h"

namespace zel {

/// The attributes of a projectile.
class BulletAttrData final
    : public AttributeContainer<cfg::battle::AttrBulletType, cfg::battle::BulletAttr,
                                cfg::battle::GainBulletAttr> {
public:
    using AttrBulletTypeIndex = AttributeIndex<cfg::battle::AttrBulletType>;

    BulletAttrData();

    /// A container from the reference pool, with its bases set from the rows.
    [[nodiscard]] static Ref<BulletAttrData> Create(Rows rows);

    [[nodiscard]] static std::span<const cfg::battle::AttrBulletType> AttrBulletTypeEnumValues() {
        return AttrBulletTypeIndex::IndexToEnum();
    }
};

} // namespace zel
