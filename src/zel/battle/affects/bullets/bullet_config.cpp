/*
 * Reads a bullet's limits on rebounds and pierces, and how it splits, from the attributes of its
 * data, which must exist. `startSpeed`, `deltaSpeed` and `splitLevel` keep their defaults.
 */
#include "zel/battle/affects/bullets/bullet_config.h"

#include "zel/battle/core/attributes/bullet_attr_data.h"
#include "zel/battle/core/effects/bullet_data.h"

namespace zel {

BulletConfig::BulletConfig(const Ref<BulletData>& data) : ProjectileConfig(data) {
    using cfg::battle::AttrBulletType;
    const BulletAttrData& attributes = *data->attributes();
    reboundMaxNum = attributes.getAttrIntValue(AttrBulletType::HitRebound);
    throughMaxNum = attributes.getAttrIntValue(AttrBulletType::ThroughNum);
    splitNum = attributes.getAttrIntValue(AttrBulletType::SplitNum);
    splitAngle = attributes.getAttrIntValue(AttrBulletType::SplitAngle);
    // A number in the data: 1 or more means yes, 0 or less no.
    splitInherit = attributes.getAttrIntValue(AttrBulletType::SplitInherit) > 0;
}

} // namespace zel
