/*
 * Reads a rectangle's size, ticks and target count; the two positions keep their defaults.
 */
#include "zel/battle/affects/areas/rectangle_config.h"

namespace zel {

RectangleConfig::RectangleConfig(const Ref<AffectData>& data) : ShapeConfig(data) {
    using cfg::battle::AttrAffectType;
    readSize();
    readTicks();
    targetCount = intAttribute(AttrAffectType::Count);
}

} // namespace zel
