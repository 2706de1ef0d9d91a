#pragma once

#include "zel/base/ordered_set.h"
#include "zel/battle/core/attributers/a_defencer_data.h"
#include "zel/battle/core/attributers/a_hero_data.h"
#include "zel/battle/core/attributers/a_weapon_data.h"
#include "zel/config/enums.h"

#include <vector>

/// The records of the player's side. The core leaves them abstract, since their numbers come from
/// the player's progress and not from the battle tables.

namespace zel::sample {

/// What a defender brings into the battle.
struct DefenderSetup {
    int id = 1;

    /// Bases in table units. Unless they are named here, health and its maximum are 1000, `Attack`
    /// is 100 and `HitRate` 10000: with a hit rate of 0 every hit would be dodged.
    std::vector<std::pair<cfg::battle::AttributeType, int>> attributes{};

    std::vector<int> skillIds{};
    std::vector<int> eventIds{}; ///< The events of the unit itself; its skills bring their own.
    cfg::battle::ElementalType element{};
    cfg::battle::WeaponType weaponType{};
    std::vector<cfg::battle::GroupType> groups{};

    /// Where a hero or a weapon stands, as (x, z); by default on the middle of the wall's front.
    Vector2 position{0.0F, -600.0F};
    std::string templatePath{}; ///< Its look. Without one it is an empty object.
};

/// What the three kinds of defender share. Take one from the pool, fill in its unlocks, `enlist`
/// it, and give it back with `TryRelease`.
template <class Base>
class Defender : public Base {
public:
    /// Builds the attributes, the skills and the events. Events decide their unlocks here, for
    /// which the bridge must hand out the hero and the wall already.
    void enlist(const DefenderSetup& setup, int indexId);

    [[nodiscard]] const std::vector<Ref<SkillData>>& skills() const { return m_skills; }

    [[nodiscard]] cfg::battle::ElementalType elementalType() const override {
        return m_setup.element;
    }
    [[nodiscard]] cfg::battle::WeaponType weaponType() const override { return m_setup.weaponType; }
    [[nodiscard]] std::vector<cfg::battle::GroupType> groupType() const override {
        return m_setup.groups;
    }

    // Defenders neither dodge nor block: a hit takes its full value unless they are invincible.
    TakeDamageData takeDamage(const DamageData& damage) override;
    TakeHealData takeHeal(const HealData& heal) override;

    void Clear() override;

protected:
    explicit Defender(cfg::battle::AttributerType type) { this->m_attributerType = type; }

private:
    void setUpAttributes();
    void learnSkillsAndEvents();

    DefenderSetup m_setup;
    std::vector<Ref<SkillData>> m_skills;
};

struct HeroUnlocks {
    OrderedSet<int> heroIds{}; ///< The heroes that the player owns.
};

class HeroRecord final : public Defender<AHeroData> {
public:
    HeroRecord() : Defender(cfg::battle::AttributerType::Hero) {}

    [[nodiscard]] int getHeroId() const override { return attributerId(); }
    [[nodiscard]] bool isHeroUnlock(int heroId) const override {
        return unlocks.heroIds.contains(heroId);
    }

    HeroUnlocks unlocks;
};

struct WallUnlocks {
    int level = 1;
    OrderedSet<int> slotEventIds{}; ///< The events of the skills in the wall's slots.
};

class WallRecord final : public Defender<ADefencerData> {
public:
    WallRecord() : Defender(cfg::battle::AttributerType::Wall) {}

    [[nodiscard]] int getLevel() const override { return unlocks.level; }
    [[nodiscard]] bool isEquipEventSkill(int eventId) const override {
        return unlocks.slotEventIds.contains(eventId);
    }

    WallUnlocks unlocks;
};

struct WeaponUnlocks {
    int mergeLevel = 1;
    OrderedSet<int> gemEventIds{}; ///< The events of the gems that the weapon carries.
};

class WeaponRecord final : public Defender<AWeaponData> {
public:
    WeaponRecord() : Defender(cfg::battle::AttributerType::Weapon) {}

    [[nodiscard]] int getWeaponId() const override { return attributerId(); }
    [[nodiscard]] int getMergeLevel() const override { return unlocks.mergeLevel; }
    [[nodiscard]] bool isEquipEventGem(int eventId) const override {
        return unlocks.gemEventIds.contains(eventId);
    }

    /// The weapon's id, followed by two digits of its merge level.
    [[nodiscard]] int getWeaponMergeConfigId() const override {
        return getWeaponId() * 100 + getMergeLevel();
    }

    /// Call `weaponMergeUpdateEventUnlockMap` after a change in mid-battle.
    WeaponUnlocks unlocks;
};

} // namespace zel::sample
