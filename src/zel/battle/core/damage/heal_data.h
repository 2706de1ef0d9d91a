#pragma once

#include "zel/battle/core/damage/damage_data.h"

/// One heal, as plain values. It travels as a hit does: see damage_data.h.

namespace zel {

/// The request of one heal.
struct HealData {
    Life<Attributer> attributer{};
    Ref<AttributerData> attributerData{};
    cfg::battle::WeaponType weaponType{};
    std::shared_ptr<BaseSkill> skiller{};
    Ref<SkillData> skillData{};
    Life<BaseAffect> affecter{};
    Ref<AffectBaseData> affectData{};
    AffectType affectType{};
    cfg::battle::ElementalType elementType{};
    int healValue = 0;      ///< Before the target's rules.
    std::string healInfo{}; ///< The computation, in debug runs.

    [[nodiscard]] static HealData CreateDefault() { return {}; }
    [[nodiscard]] std::string ToString() const;
};

/// The outcome of one heal.
struct TakeHealData {
    int finalHealValue = 0; ///< After the target's rules, but not capped by its maximum health.
    int realHealValue = 0;  ///< The health restored.
    int showHealValue = 0;
    std::string takeHealInfo{};
    bool isCritHeal = false;
    bool isOverHeal = false;

    [[nodiscard]] static TakeHealData CreateDefault() { return {}; }
    [[nodiscard]] std::string ToString() const;
};

/// What a running effect knows about one heal; the fields mean what those of a hit do.
struct HealExtraData {
    std::int64_t indexId = 0;
    int hitCount = 0;
    int splitLevel = 0;
    int edgeReboundCount = 0;
    int onceHitCount = 0;
};

} // namespace zel
