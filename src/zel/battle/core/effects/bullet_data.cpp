/*
 * Fills projectile records and works out the request of their hits. The base class does the setup
 * from the row; getDamage then picks the decays that the projectile's history calls for, as told
 * by DamageExtraData, and hands them to the shared effect computation. Speed and decay are read
 * from the record's attributes at each call.
 */
#include "zel/battle/core/effects/bullet_data.h"

#include "zel/battle/core/attributes/bullet_attr_data.h"
#include "zel/battle/core/damage/damage_data.h"
#include "zel/battle/core/effects/effect_damage.h"

namespace zel {

using cfg::battle::AttrBulletType;

Ref<BulletData> BulletData::Create(AttributerData& owner, const Ref<SkillData>& skill,
                                   const cfg::battle::SkillProjectileAffect& config,
                                   const TriggerQueue& triggerQueue) {
    const auto bullet = ReferencePool::acquire<BulletData>();
    bullet->Init(owner, skill, config, triggerQueue);
    return bullet;
}

void BulletData::Init(AttributerData& owner, const Ref<SkillData>& skill,
                      const cfg::battle::SkillProjectileAffect& config,
                      const TriggerQueue& triggerQueue) {
    initFromRow(owner, skill, config, triggerQueue);
}

int BulletData::speed() const {
    return attributes()->getAttrIntValue(AttrBulletType::MoveSpeed);
}

cfg::battle::GainSourceType BulletData::holderKind() const {
    return cfg::battle::GainSourceType::Bullet;
}

std::span<const cfg::battle::SkillSelectorType> BulletData::selectorTypes() const {
    return row().Target;
}

DamageData BulletData::getDamage(AttributerData& target, const DamageExtraData& extra) {
    // The attribute is read only when its case applies; otherwise that decay is 0.
    const auto decayIf = [this](bool applies, AttrBulletType kind) {
        return applies ? attributes()->getAttrFloatValue(kind) : 0.0F;
    };
    EffectNumbers numbers = damageNumbers();
    // hitCount includes the target being struck, so piercing counts from 2. With hitCount 3,
    // splitLevel 0 and edgeReboundCount 1, the through and edge decays are set and the split decay
    // is 0.
    numbers.decay = {
        .through = decayIf(extra.hitCount >= 2, AttrBulletType::ThroughDecay),
        .split = decayIf(extra.splitLevel >= 1, AttrBulletType::SplitDecay),
        .edgeRebound = decayIf(extra.edgeReboundCount >= 1, AttrBulletType::EdgeReboundDecay),
    };
    return computeEffectDamage(*this, numbers, target);
}

} // namespace zel
