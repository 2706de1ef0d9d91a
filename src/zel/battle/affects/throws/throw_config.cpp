/*
 * Copies the bullet's move speed out of its attributes when built, and turns a distance into
 * seconds with it: 250 units at speed 1000 take 0.25 s.
 */
#include "zel/battle/affects/throws/throw_config.h"

#include "zel/base/numbers.h"
#include "zel/battle/core/attributes/bullet_attr_data.h"
#include "zel/battle/core/effects/bullet_data.h"

namespace zel {

ThrowConfig::ThrowConfig(const Ref<BulletData>& data)
    : BaseAffectConfig(data),
      affectData(data),
      bulletSpeed(data->attributes()->getAttrIntValue(cfg::battle::AttrBulletType::MoveSpeed)) {
    autoSetCollider = false;
}

float ThrowConfig::flightTime(float distance) const {
    return bulletSpeed > 0 ? distance / toFloat(bulletSpeed) : 0.0F;
}

} // namespace zel
