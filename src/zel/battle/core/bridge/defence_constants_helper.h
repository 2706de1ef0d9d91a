/*
 * Defines how the battle turns a skill and effect id into a template path, with one method for
 * each kind of owner and one for common skills. Each method returns its own string, so the caller
 * may keep it after the records passed in are gone.
 */
#pragma once

#include "zel/battle/core/fwd.h"

#include <string>

namespace zel {

/// Says which template object shows an effect, by the kind of unit that owns the effect.
class IDefenceConstantsHelper {
public:
    virtual ~IDefenceConstantsHelper() = default;

    /// A common skill takes the common path whoever owns it.
    [[nodiscard]] virtual bool IsCommonSkill(int skillId) = 0;

    // Takes no owner, so the answer can't depend on who uses the skill.
    [[nodiscard]] virtual std::string GetCommonSkillAffectPath(int skillId, int affectId,
                                                               SkillData& skillData,
                                                               AffectBaseData& affectData) = 0;
    [[nodiscard]] virtual std::string GetHeroSkillAffectPath(int heroId, int skillId, int affectId,
                                                             AHeroData& heroData,
                                                             SkillData& skillData,
                                                             AffectBaseData& affectData) = 0;
    // The skill record matters here as well as the ids, since it can name a gem template that
    // replaces the usual file name.
    [[nodiscard]] virtual std::string
    GetWeaponSkillAffectPath(int weaponId, int skillId, int affectId, AWeaponData& weaponData,
                             SkillData& skillData, AffectBaseData& affectData) = 0;
    [[nodiscard]] virtual std::string GetWallSkillAffectPath(int skillId, int affectId,
                                                             SkillData& skillData,
                                                             AffectBaseData& affectData) = 0;
    // Unlike the hero and weapon methods, this gets no owner id; an implementation reads what it
    // needs, such as the style id, from the enemy's record.
    [[nodiscard]] virtual std::string GetEnemySkillAffectPath(int skillId, int affectId,
                                                              AEnemyData& enemyData,
                                                              SkillData& skillData,
                                                              AffectBaseData& affectData) = 0;
};

} // namespace zel
