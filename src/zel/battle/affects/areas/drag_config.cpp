/*
 * Reads a drag's size, ticks, target count and speed from the record; the two positions keep their
 * defaults.
 */
#include "zel/battle/affects/areas/drag_config.h"

namespace zel {

DragConfig::DragConfig(const Ref<AffectData>& data) : ShapeConfig(data) {
    using cfg::battle::AttrAffectType;
    readSize();
    readTicks();
    targetCount = intAttribute(AttrAffectType::Count);
    moveSpeed = intAttribute(AttrAffectType::MoveSpeed);
}

} // namespace zel
