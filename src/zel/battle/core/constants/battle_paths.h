/*
 * Holds the places of the battle's assets as compile-time text under one root folder. `Path` has
 * mainly folders, `Prefab` whole prefab files and `Img` pictures. The macro puts the root before
 * its argument by joining neighbouring literals, so it takes a literal and not a variable. Texts
 * with {0} or {1} are patterns and have to be formatted before they name a file.
 */
#pragma once

#include <string_view>

/// Where the battle's assets are. `formatText` fills {0} and {1} with ids.

/// The full path of an asset in the battle's folder, as a literal.
#define ZEL_BATTLE_ASSET(path) "Assets/HotModules/Games/Defence/Res/" path

namespace zel::BattleConstants {

namespace Path {
// Ends in a slash, so a file name can follow directly: id 3 gives the folder Skill/Weapon3/ under
// the root.
inline constexpr std::string_view Weapon = ZEL_BATTLE_ASSET("Skill/Weapon{0}/");
inline constexpr std::string_view Enemy = ZEL_BATTLE_ASSET("Model/Enemy/");
inline constexpr std::string_view BagWeapon = ZEL_BATTLE_ASSET("BagWeapon/");
// Unlike its neighbours a whole file, so nothing is to be appended.
inline constexpr std::string_view Buff = ZEL_BATTLE_ASSET("Skill/Buff/{0}.prefab");
inline constexpr std::string_view Skill = ZEL_BATTLE_ASSET("Skill/");
inline constexpr std::string_view SkillBase = ZEL_BATTLE_ASSET("Skill/SkillBase/");
inline constexpr std::string_view GridBuff = ZEL_BATTLE_ASSET("Bag/Res/");
// No slash at the end: what is appended continues the name, so adding 10010 gives
// Model/Enemy/Enemy10010.
inline constexpr std::string_view EnemySkill = ZEL_BATTLE_ASSET("Model/Enemy/Enemy");
} // namespace Path

namespace Prefab {
inline constexpr std::string_view AffectBuff =
    ZEL_BATTLE_ASSET("Skill/SkillBase/Buff/AffectBuff.prefab");
inline constexpr std::string_view TakeHeal = ZEL_BATTLE_ASSET("Skill/EnemyStatus/TakeHeal.prefab");
inline constexpr std::string_view LevelMap = ZEL_BATTLE_ASSET("Model/Level/Prefab/{0}.prefab");
inline constexpr std::string_view Hero = ZEL_BATTLE_ASSET("Model/Hero/Prefab/Hero{0}.prefab");
inline constexpr std::string_view Avenger = ZEL_BATTLE_ASSET("Model/Avenger/Avenger{0}.prefab");
inline constexpr std::string_view Defencer =
    ZEL_BATTLE_ASSET("Model/Defencer/Prefab/Defencer{0}.prefab");
// Takes two values, the folder's first: 10050 and 10051 give Enemy10050/Enemy10051.prefab.
// `Path::Enemy` has the same short name but is only the folder above.
inline constexpr std::string_view Enemy = ZEL_BATTLE_ASSET("Model/Enemy/Enemy{0}/Enemy{1}.prefab");
inline constexpr std::string_view PursuitNode =
    ZEL_BATTLE_ASSET("Effect/Pursuit/PursuitNode.prefab");
inline constexpr std::string_view EnemyAppear =
    ZEL_BATTLE_ASSET("Model/Enemy/Enemy/ResEffect/EnemyAppear.prefab");
inline constexpr std::string_view HurtNum = ZEL_BATTLE_ASSET("Effect/Hurt/HurtNum.prefab");
inline constexpr std::string_view Appeared = ZEL_BATTLE_ASSET("Effect/Appeared/Appeared.prefab");
inline constexpr std::string_view EnemyInfoNode =
    ZEL_BATTLE_ASSET("Model/Enemy/Enemy/EnemyInfo/EnemyInfoNode.prefab");
inline constexpr std::string_view EliteInfoNode =
    ZEL_BATTLE_ASSET("Model/Enemy/Enemy/EnemyInfo/EliteInfoNode.prefab");
inline constexpr std::string_view EnemyStatus = ZEL_BATTLE_ASSET("Skill/EnemyStatus/{0}.prefab");
// {0} picks the weapon's folder and {1} the file in it, so 3 and Burn give Weapon3/Burn.prefab.
inline constexpr std::string_view EnemyStatusWeapon =
    ZEL_BATTLE_ASSET("Skill/EnemyStatus/Weapon{0}/{1}.prefab");
inline constexpr std::string_view EnemyStatusHero =
    ZEL_BATTLE_ASSET("Skill/EnemyStatus/Hero{0}/{1}.prefab");
inline constexpr std::string_view BaseHit =
    ZEL_BATTLE_ASSET("Skill/SkillBase/BaseHit/BaseHit.prefab");
inline constexpr std::string_view BossAppearedFront =
    ZEL_BATTLE_ASSET("Effect/BossAppeared/BossAppearedFront.prefab");
inline constexpr std::string_view BossAppearedBack =
    ZEL_BATTLE_ASSET("Effect/BossAppeared/BossAppearedBack.prefab");
} // namespace Prefab

namespace Img {
// {0} ends the file name, so 2 gives bar_boss_bloodstain_2.png.
inline constexpr std::string_view BossHp = ZEL_BATTLE_ASSET("Main/Res/bar_boss_bloodstain_{0}.png");
inline constexpr std::string_view EliteHp =
    ZEL_BATTLE_ASSET("Model/Enemy/Enemy/EnemyInfo/Res/bar_{0}.png");
} // namespace Img

} // namespace zel::BattleConstants
