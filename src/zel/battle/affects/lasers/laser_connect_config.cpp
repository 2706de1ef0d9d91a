/*
 * Adds the speed to the common laser settings, without reading a size or an end time.
 */
#include "zel/battle/affects/lasers/laser_connect_config.h"

#include "zel/battle/core/attributes/bullet_attr_data.h"
#include "zel/battle/core/effects/bullet_data.h"

namespace zel {

LaserConnectConfig::LaserConnectConfig(const Ref<BulletData>& data) : BeamConfig(data) {
    using cfg::battle::AttrBulletType;
    // Replaces the default of 200, even with 0.
    sqrtSpeed = data->attributes()->getAttrIntValue(AttrBulletType::MoveSpeed);
}

} // namespace zel
