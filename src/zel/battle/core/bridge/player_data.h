#pragma once

#include <cstdint>

/// What the battle knows of the player outside it.

namespace zel {

/// The player's statistics. After each hit on an enemy the core reports the health removed, to the
/// operation for the attacker's kind. Every count that it does not keep is passed as 0.
class IDefencePlayerData {
public:
    virtual ~IDefencePlayerData() = default;

    virtual void OnEnemyActive(int styleId) = 0;
    virtual void addWeaponSkillUseNum(int mergeId, int monsterId, std::int64_t damage, int times,
                                      int mergeTimes, int packNum) = 0;
    virtual void addHeroSkillUseNum(int skillType, int monsterId, std::int64_t damage, int times,
                                    int passiveSkillId) = 0;
    virtual void addDefenceSkinSkillUseNum(int wallId, int monsterId, std::int64_t damage,
                                           int times) = 0;
};

/// The settings that the player makes in the lobby.
class IHallData {
public:
    virtual ~IHallData() = default;

    /// The scene shakes only while this is true.
    [[nodiscard]] virtual bool IsVibrationOn() = 0;
};

} // namespace zel
