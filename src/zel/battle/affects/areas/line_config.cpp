/*
 * Takes a line's length from the Width attribute and turns automatic collider sizing off.
 */
#include "zel/battle/affects/areas/line_config.h"

#include "zel/base/numbers.h"

namespace zel {

LineConfig::LineConfig(const Ref<AffectData>& data) : ShapeConfig(data) {
    using cfg::battle::AttrAffectType;
    autoSetCollider = false;
    length = toFloat(intAttribute(AttrAffectType::Width));
    readTicks();
}

} // namespace zel
