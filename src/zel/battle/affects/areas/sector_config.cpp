#include "zel/battle/affects/areas/sector_config.h"

#include "zel/battle/core/attributes/affect_attr_data.h"
#include "zel/battle/core/effects/affect_data.h"

namespace zel {

SectorConfig::SectorConfig(const Ref<AffectData>& data) : ShapeConfig(data) {
    using cfg::battle::AttrAffectType;
    radius = data->attributes()->getAttrFloatValue(AttrAffectType::Radius);
    readTicks();
}

} // namespace zel
