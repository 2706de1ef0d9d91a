/*
 * Gives laser settings their common start: the bullet data is kept and the ticks are read at once,
 * while size and end time wait for the derived constructors to ask.
 */
#include "zel/battle/affects/lasers/beam_config.h"

#include "zel/base/numbers.h"
#include "zel/battle/core/attributes/bullet_attr_data.h"
#include "zel/battle/core/effects/bullet_data.h"

namespace zel {

BeamConfig::BeamConfig(const Ref<BulletData>& data) : BaseAffectConfig(data), affectData(data) {
    autoSetCollider = false;
    readTiming(*data);
}

void BeamConfig::readSize() {
    using cfg::battle::AttrBulletType;
    const BulletAttrData& attributes = *affectData->attributes();
    // Height 800 and Width 50 give a size of (800, 50).
    size = {toFloat(attributes.getAttrIntValue(AttrBulletType::Height)),
            toFloat(attributes.getAttrIntValue(AttrBulletType::Width))};
}

void BeamConfig::endWithTicks() {
    endAfterTicks(0.1F);
}

} // namespace zel
