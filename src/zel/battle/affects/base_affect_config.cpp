/*
 * Copies the hit limit, knockback and timing from a record into the shared configuration. The
 * constructor chooses by the record's class, while timing is read only when a derived kind calls
 * readTiming. endAfterTicks works on those timing fields, so it has to come after them.
 */
#include "zel/battle/affects/base_affect_config.h"

#include "zel/base/numbers.h"
#include "zel/battle/core/attributes/affect_attr_data.h"
#include "zel/battle/core/attributes/buff_attr_data.h"
#include "zel/battle/core/attributes/bullet_attr_data.h"
#include "zel/battle/core/effects/affect_data.h"
#include "zel/battle/core/effects/buff_data.h"
#include "zel/battle/core/effects/bullet_data.h"

namespace zel {
namespace {

using cfg::battle::AttrAffectType;
using cfg::battle::AttrBuffType;
using cfg::battle::AttrBulletType;

constexpr float kQuickScaleSeconds = 0.1F;

// The three enums share these enumerator names, so one body serves each kind of record.
template <class Kind, class Attributes>
void readTimingFrom(const Attributes& attributes, BaseAffectConfig& config) {
    config.attackCount = attributes.getAttrIntValue(Kind::AttackCount);
    config.duration = attributes.getAttrFloatValue(Kind::Duration);
    config.interval = attributes.getAttrFloatValue(Kind::Interval);
}

} // namespace

// A bullet sets no hit limit; a buff or an absent record leaves both values at zero.
BaseAffectConfig::BaseAffectConfig(const Ref<AffectBaseData>& data) : affectBaseData(data) {
    if (const Ref<AffectData> shape = data.as<AffectData>()) {
        singleAttackCount = shape->attributes()->getAttrIntValue(AttrAffectType::SingleAttackCount);
        knockbackForce = shape->attributes()->getAttrIntValue(AttrAffectType::Knockback);
    } else if (const Ref<BulletData> bullet = data.as<BulletData>()) {
        knockbackForce = bullet->attributes()->getAttrIntValue(AttrBulletType::Knockback);
    }
}

void BaseAffectConfig::readTiming(const AffectData& data) {
    readTimingFrom<AttrAffectType>(*data.attributes(), *this);
}

void BaseAffectConfig::readTiming(const BulletData& data) {
    readTimingFrom<AttrBulletType>(*data.attributes(), *this);
}

void BaseAffectConfig::readTiming(const BuffData& data) {
    readTimingFrom<AttrBuffType>(*data.attributes(), *this);
}

// With no duration, 4 attacks at interval 0.5 and margin 0.25 end at 2.25; a duration of 3 gives
// 3.25, whatever the attack count.
void BaseAffectConfig::endAfterTicks(float margin) {
    endTime = (duration > 0.0F ? duration : interval * toFloat(attackCount)) + margin;
}

void BaseAffectConfig::scaleInAndOutQuickly() {
    scaleInEnable = true;
    scaleInTime = kQuickScaleSeconds;
    scaleOutEnable = true;
    scaleOutTime = kQuickScaleSeconds;
}

} // namespace zel
