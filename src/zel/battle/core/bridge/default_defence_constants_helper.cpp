/*
 * Builds the asset path of the template that shows a skill effect. Each path method fills in its
 * owner's folder pattern and passes the result to `existingOr`, which keeps it if the asset exists
 * and otherwise switches to a plain template chosen by the skill's base type. Defenders and common
 * skills share one fallback pattern, and enemies have their own. Nothing is stored between calls,
 * so a missing asset is looked up and logged again on each request.
 */
#include "zel/battle/core/bridge/default_defence_constants_helper.h"

#include "zel/base/format.h"
#include "zel/battle/core/attributers/a_enemy_data.h"
#include "zel/battle/core/constants/battle_constants.h"
#include "zel/battle/core/constants/battle_paths.h"
#include "zel/battle/core/skills/skill_data.h"
#include "zel/services/log/log_util.h"
#include "zel/services/resources/resource_mgr.h"

#include <algorithm>

namespace zel {

namespace {

namespace Path = BattleConstants::Path;

// {0} is `Path::SkillBase`, {1} the skill's base type.
constexpr std::string_view kDefenderFallback = "{0}{1}/Base{1}.prefab";
// A base type T gives `Enemy/EnemyT.prefab` under the skill base path; the defender pattern uses T
// twice, as folder and as file suffix.
constexpr std::string_view kEnemyFallback = "{0}Enemy/Enemy{1}.prefab";

// The fallback is returned without an asset check of its own, so each base type in use needs its
// plain template in place.
std::string existingOr(std::string path, std::string_view fallbackPattern, const SkillData& skill) {
    if (ResourceMgr::Instance().hasAsset(path)) {
        return path;
    }
    std::string fallback = formatText(fallbackPattern, Path::SkillBase, skill.skillBaseType());
    // The log's filter sees a pattern before it is filled in, and it should see the paths.
    if (LogUtil::isPrint()) {
        LogUtil::Log("技能效果：" + path + " 不存在 使用默认特效：" + fallback);
    }
    return fallback;
}

} // namespace

bool DefaultDefenceConstantsHelper::IsCommonSkill(int skillId) {
    const auto& ids = BattleConstants::CommonSkillList;
    return std::find(ids.begin(), ids.end(), skillId) != ids.end();
}

std::string DefaultDefenceConstantsHelper::GetCommonSkillAffectPath(int skillId, int affectId,
                                                                    SkillData& skillData,
                                                                    AffectBaseData&) {
    return existingOr(
        formatText("{0}Common/SkillCommon/{1}-{2}.prefab", Path::Skill, skillId, affectId),
        kDefenderFallback, skillData);
}

// Hero 3 with skill 21 and effect 1 gives `Hero3/21-1.prefab` under the skill path.
std::string DefaultDefenceConstantsHelper::GetHeroSkillAffectPath(int heroId, int skillId,
                                                                  int affectId, AHeroData&,
                                                                  SkillData& skillData,
                                                                  AffectBaseData&) {
    return existingOr(
        formatText("{0}Hero{1}/{2}-{3}.prefab", Path::Skill, heroId, skillId, affectId),
        kDefenderFallback, skillData);
}

std::string DefaultDefenceConstantsHelper::GetWeaponSkillAffectPath(int weaponId, int skillId,
                                                                    int affectId, AWeaponData&,
                                                                    SkillData& skillData,
                                                                    AffectBaseData&) {
    const std::string& gem = skillData.gemPrefab();
    // Weapon 12 with skill 305 and effect 2 gives `Weapon12/305-2.prefab`. With a gem template the
    // effect id drops out, so all effects of that skill on the weapon share one file.
    const std::string file = gem.empty() ? formatText("{0}-{1}", skillId, affectId) : gem;
    return existingOr(formatText("{0}Weapon{1}/{2}.prefab", Path::Skill, weaponId, file),
                      kDefenderFallback, skillData);
}

// No wall id goes into the path, so all walls share the files in one folder.
std::string DefaultDefenceConstantsHelper::GetWallSkillAffectPath(int skillId, int affectId,
                                                                  SkillData& skillData,
                                                                  AffectBaseData&) {
    return existingOr(formatText("{0}Defencer/{1}-{2}.prefab", Path::Skill, skillId, affectId),
                      kDefenderFallback, skillData);
}

std::string DefaultDefenceConstantsHelper::GetEnemySkillAffectPath(int skillId, int affectId,
                                                                   AEnemyData& enemyData,
                                                                   SkillData& skillData,
                                                                   AffectBaseData&) {
    // The folder comes from the style id, so enemies of the same style share their effect files.
    // It lies under the enemy path, while the fallback lies under the skill base path.
    return existingOr(formatText("{0}Enemy{1}/{2}-{3}.prefab", Path::Enemy, enemyData.getStyleId(),
                                 skillId, affectId),
                      kEnemyFallback, skillData);
}

} // namespace zel
