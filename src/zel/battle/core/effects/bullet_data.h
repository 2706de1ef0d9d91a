#pragma once

#include "zel/battle/core/effects/effect_record.h"
#include "zel/config/rows/skill_projectile_affect.h"

namespace zel {

/// The record of a projectile. Its damage decays once for having pierced, once for being split off
/// and once for having rebounded from the edge, however often each of them happened.
class BulletData final : public DamagingRecord<cfg::battle::SkillProjectileAffect, BulletAttrData,
                                               cfg::battle::AttrBulletType> {
public:
    [[nodiscard]] static Ref<BulletData> Create(AttributerData& owner, const Ref<SkillData>& skill,
                                                const cfg::battle::SkillProjectileAffect& config,
                                                const TriggerQueue& triggerQueue);
    void Init(AttributerData& owner, const Ref<SkillData>& skill,
              const cfg::battle::SkillProjectileAffect& config, const TriggerQueue& triggerQueue);

    [[nodiscard]] const cfg::battle::SkillProjectileAffect* projectileConfig() const {
        return m_row;
    }
    void projectileConfig(const cfg::battle::SkillProjectileAffect* config) { m_row = config; }

    [[nodiscard]] int speed() const;

    [[nodiscard]] AffectType affectType() const override { return AffectType::Bullet; }
    [[nodiscard]] cfg::battle::GainSourceType holderKind() const override;
    [[nodiscard]] std::span<const cfg::battle::SkillSelectorType> selectorTypes() const override;
    [[nodiscard]] DamageData getDamage(AttributerData& target,
                                       const DamageExtraData& extra) override;
};

} // namespace zel
