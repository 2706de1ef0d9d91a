/*
 * Builds one hop's settings: the move speed becomes the divisor under the journey's square root,
 * and timing is read without an end after ticks.
 */
#include "zel/battle/affects/lightning/electric_track_config.h"

namespace zel {

ElectricTrackConfig::ElectricTrackConfig(const Ref<AffectData>& data) : ShapeConfig(data) {
    using cfg::battle::AttrAffectType;
    autoSetCollider = false;
    sqrtSpeed = intAttribute(AttrAffectType::MoveSpeed);
    readTiming(*data);
}

} // namespace zel
