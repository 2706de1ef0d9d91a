#pragma once

#include "zel/base/ordered_map.h"
#include "zel/battle/core/bridge/player_data.h"
#include "zel/services/text/i_language_mgr.h"

namespace zel::sample {

/// What outlasts a battle: the player's language, settings and statistics.
class Player : public ILanguageMgr, public IHallData, public IDefencePlayerData {
public:
    /// An unknown key stands for itself, so that a missing text shows on screen.
    std::string getText(std::string_view key) override {
        return texts.valueOr(key, std::string(key));
    }

    bool IsVibrationOn() override { return isVibrationOn; }

    void OnEnemyActive(int styleId) override { ++enemiesMetByStyleId[styleId]; }

    void addWeaponSkillUseNum(int mergeId, int /*monsterId*/, std::int64_t damage, int /*times*/,
                              int /*mergeTimes*/, int /*packNum*/) override {
        weaponDamageByMergeId[mergeId] += damage;
    }

    void addHeroSkillUseNum(int /*skillType*/, int /*monsterId*/, std::int64_t damage,
                            int /*times*/, int /*passiveSkillId*/) override {
        heroDamage += damage;
    }

    void addDefenceSkinSkillUseNum(int /*wallId*/, int /*monsterId*/, std::int64_t damage,
                                   int /*times*/) override {
        wallDamage += damage;
    }

    OrderedMap<std::string, std::string> texts{{"/battle/hit/miss", "Miss"},
                                               {"/battle/hit/immunity", "Immune"},
                                               {"/battle/hit/block", "Block"}};
    bool isVibrationOn = true;

    OrderedMap<int, int> enemiesMetByStyleId;
    OrderedMap<int, std::int64_t> weaponDamageByMergeId;
    std::int64_t heroDamage = 0;
    std::int64_t wallDamage = 0;
};

} // namespace zel::sample
