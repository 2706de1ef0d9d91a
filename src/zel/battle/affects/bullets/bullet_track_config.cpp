/*
 * Reads a homing bullet's hit limits and speed from the attributes of its data, which must exist;
 * the turn rate, hold time and exclude list keep their defaults.
 */
#include "zel/battle/affects/bullets/bullet_track_config.h"

#include "zel/battle/core/attributes/bullet_attr_data.h"
#include "zel/battle/core/effects/bullet_data.h"

namespace zel {

BulletTrackConfig::BulletTrackConfig(const Ref<BulletData>& data)
    : BaseAffectConfig(data), affectData(data) {
    using cfg::battle::AttrBulletType;
    const BulletAttrData& attributes = *data->attributes();
    autoSetCollider = false;
    scaleInAndOutQuickly();
    reboundMaxNum = attributes.getAttrIntValue(AttrBulletType::HitRebound);
    targetMaxCount = attributes.getAttrIntValue(AttrBulletType::TargetCount);
    // Replaces the default of 1000.
    bulletSpeed = attributes.getAttrIntValue(AttrBulletType::MoveSpeed);
}

} // namespace zel
