/*
 * Fills the settings of a laser from its bullet's attributes: first the size and the end time,
 * then the values for rebounds, passing through and splitting.
 */
#include "zel/battle/affects/lasers/laser_config.h"

#include "zel/base/numbers.h"
#include "zel/battle/core/attributes/bullet_attr_data.h"
#include "zel/battle/core/effects/bullet_data.h"

namespace zel {

LaserConfig::LaserConfig(const Ref<BulletData>& data) : BeamConfig(data) {
    using cfg::battle::AttrBulletType;
    const BulletAttrData& attributes = *data->attributes();
    readSize();
    endWithTicks();
    // Only these five values are read; the counters that lower the damage stay at zero until the
    // skill sets them.
    reboundMaxNum = attributes.getAttrIntValue(AttrBulletType::HitRebound);
    throughMaxNum = attributes.getAttrIntValue(AttrBulletType::ThroughNum);
    edgeReflexMaxNum = attributes.getAttrIntValue(AttrBulletType::EdgeRebound);
    splitNum = attributes.getAttrIntValue(AttrBulletType::SplitNum);
    splitAngle = toFloat(attributes.getAttrIntValue(AttrBulletType::SplitAngle));
}

} // namespace zel
