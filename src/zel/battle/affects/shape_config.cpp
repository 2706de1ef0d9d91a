/*
 * Holds the affect data and offers readers that copy its attributes into the settings.
 */
#include "zel/battle/affects/shape_config.h"

#include "zel/base/numbers.h"
#include "zel/battle/core/attributes/affect_attr_data.h"
#include "zel/battle/core/effects/affect_data.h"

namespace zel {

using cfg::battle::AttrAffectType;

// Reads nothing yet: derived constructors call the readers they need.
ShapeConfig::ShapeConfig(const Ref<AffectData>& data) : BaseAffectConfig(data), affectData(data) {}

void ShapeConfig::readTicks(float margin) {
    // Timing comes first, because the end is set relative to the ticks.
    readTiming(*affectData);
    endAfterTicks(margin);
}

void ShapeConfig::readRadius() {
    // Attributes are whole numbers, converted here to float.
    radius = toFloat(intAttribute(AttrAffectType::Radius));
}

void ShapeConfig::readSize() {
    size = {toFloat(intAttribute(AttrAffectType::Width)),
            toFloat(intAttribute(AttrAffectType::Height))};
}

int ShapeConfig::intAttribute(AttrAffectType kind) const {
    return affectData->attributes()->getAttrIntValue(kind);
}

} // namespace zel
