/*
 * Takes a bullet's size, top speed and number of edge bounces out of its attribute record while a
 * projectile's configuration is being constructed.
 */
#include "zel/battle/affects/bullets/projectile_config.h"

#include "zel/base/numbers.h"
#include "zel/battle/core/attributes/bullet_attr_data.h"
#include "zel/battle/core/effects/bullet_data.h"

namespace zel {

ProjectileConfig::ProjectileConfig(const Ref<BulletData>& data)
    : BaseAffectConfig(data), affectData(data) {
    using cfg::battle::AttrBulletType;
    // Bound once, so `data` must already carry its attributes.
    const BulletAttrData& attributes = *data->attributes();
    autoSetCollider = false;
    scaleInAndOutQuickly();
    radius = toFloat(attributes.getAttrIntValue(AttrBulletType::Radius));
    bulletSpeed = attributes.getAttrIntValue(AttrBulletType::MoveSpeed);
    edgeReflexMaxNum = attributes.getAttrIntValue(AttrBulletType::EdgeRebound);
}

} // namespace zel
