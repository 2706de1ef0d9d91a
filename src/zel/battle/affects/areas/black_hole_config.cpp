/*
 * Fills a black hole's radius, ticks, gravity and speed from the record; isTrackEnemy and
 * targetAttributer are not set here.
 */
#include "zel/battle/affects/areas/black_hole_config.h"

namespace zel {

BlackHoleConfig::BlackHoleConfig(const Ref<AffectData>& data) : ShapeConfig(data) {
    using cfg::battle::AttrAffectType;
    readRadius();
    readTicks(0.0F);
    gravity = intAttribute(AttrAffectType::Gravity);
    moveSpeed = intAttribute(AttrAffectType::MoveSpeed);
}

} // namespace zel
