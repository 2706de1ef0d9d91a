#pragma once

#include "zel/battle/core/bridge/defence_constants_helper.h"

namespace zel {

/// Finds an effect's template at "<skill id>-<effect id>.prefab" in its owner's folder. Where that
/// asset is missing, it logs so and answers with the plain template of the skill's base type.
class DefaultDefenceConstantsHelper : public IDefenceConstantsHelper {
public:
    bool IsCommonSkill(int skillId) override;

    std::string GetCommonSkillAffectPath(int skillId, int affectId, SkillData& skillData,
                                         AffectBaseData& affectData) override;
    std::string GetHeroSkillAffectPath(int heroId, int skillId, int affectId, AHeroData& heroData,
                                       SkillData& skillData, AffectBaseData& affectData) override;

    /// A skill that names a gem template takes the file of that name.
    std::string GetWeaponSkillAffectPath(int weaponId, int skillId, int affectId,
                                         AWeaponData& weaponData, SkillData& skillData,
                                         AffectBaseData& affectData) override;
    std::string GetWallSkillAffectPath(int skillId, int affectId, SkillData& skillData,
                                       AffectBaseData& affectData) override;
    std::string GetEnemySkillAffectPath(int skillId, int affectId, AEnemyData& enemyData,
                                        SkillData& skillData, AffectBaseData& affectData) override;
};

} // namespace zel
