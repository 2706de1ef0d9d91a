/*
 * Adds the `Duration` attribute to the settings that projectiles share; `data` and its attributes
 * must exist, since both are dereferenced here.
 */
#include "zel/battle/affects/bullets/bullet_area_config.h"

#include "zel/battle/core/attributes/bullet_attr_data.h"
#include "zel/battle/core/effects/bullet_data.h"

namespace zel {

BulletAreaConfig::BulletAreaConfig(const Ref<BulletData>& data) : ProjectileConfig(data) {
    using cfg::battle::AttrBulletType;
    duration = data->attributes()->getAttrFloatValue(AttrBulletType::Duration);
    endAfterTicks(0.1F);
}

} // namespace zel
