/*
 * Gives names to fixed numbers, so that code can pick out single rows and units without bare
 * literals. The values are compile-time constants, and an `inline` one is a single object however
 * many sources include it. Ids stand in a namespace for each kind, and a number has a meaning only
 * within its own kind: 200011 is both a common skill and a special card pool id.
 */
#pragma once

#include "zel/base/enum.h"
#include "zel/presentation/sprites/hit_flash_defaults.h"

#include <array>

/// The battle's fixed values and the table ids that code knows by name. Asset paths are in
/// battle_paths.h and sounds in battle_audio.h.

namespace zel::BattleConstants {

inline constexpr float EnemyTimeScale = 1.0F;
inline constexpr int EnemySpawnZ = 900;

// The flash of an enemy that is hit: its blend fades from the maximum to the minimum.
inline constexpr float DefaultHitDuration = 0.35F; ///< Seconds.
inline constexpr float DefaultHitBlendMax = 0.25F;
inline constexpr float DefaultHitBlendMin = 0.0F;

/// The kinds of animation that a unit may have a clip for.
ZEL_ENUM(Animation, Idle, Walk, Attack, Skill, Death, Revive, Sprint);

/// The special routines that buff and event rows can ask for.
ZEL_ENUM(SpecialLogic, None = 0, Sp001 = 1, Sp002 = 2, Sp003 = 3, Sp101 = 101, Sp102 = 102,
         Sp103 = 103, Sp104 = 104, Sp105 = 105, Sp106 = 106, Sp107 = 107, Sp1001 = 1001);

namespace CommonSkillId {
// An id added here counts as common only once it is in `CommonSkillList` below as well; the array
// takes its size from its entries.
inline constexpr int RealKill = 200001;
inline constexpr int Teleport = 200002;
inline constexpr int KillStoneOrange = 200003;
inline constexpr int KillStoneRed = 200004;
inline constexpr int KillStoneColor = 200005;
// The numbers jump from 200005 to 200011, so the ids can't be walked as one range; go through the
// list instead.
inline constexpr int HundredExplosionPurple = 200011;
inline constexpr int HundredExplosionOrange = 200012;
inline constexpr int HundredExplosionRed = 200013;
inline constexpr int HundredExplosionColor = 200014;
} // namespace CommonSkillId

/// The skills that look the same whoever casts them.
inline constexpr std::array CommonSkillList{CommonSkillId::RealKill,
                                            CommonSkillId::Teleport,
                                            CommonSkillId::KillStoneOrange,
                                            CommonSkillId::KillStoneRed,
                                            CommonSkillId::KillStoneColor,
                                            CommonSkillId::HundredExplosionPurple,
                                            CommonSkillId::HundredExplosionOrange,
                                            CommonSkillId::HundredExplosionRed,
                                            CommonSkillId::HundredExplosionColor};

namespace BuffId {
inline constexpr int CityWallSkin3Invincible = 3300101;
// `BattleAudio::Buff` has its one sound under this id, so a changed number here moves the sound
// with it.
inline constexpr int CityWallSkin3Heal = 3300102;
} // namespace BuffId

namespace SpecialCardPoolId {
// The same number as `CommonSkillId::HundredExplosionPurple`, but a different kind of id; the two
// must not be compared or mixed.
inline constexpr int RestoreHalfHP = 200011;
inline constexpr int ShieldRestoreHpSkill1 = 101101;
inline constexpr int ShieldRestoreHpSkill2 = 100301;
} // namespace SpecialCardPoolId

namespace EnemyStyleId {
// The base ids go up in tens, which leaves the last digit for split forms: 10050 has 10051 and
// 10052.
inline constexpr int NormalZombie1 = 10010;
inline constexpr int NormalZombie2 = 10020;
inline constexpr int NormalZombie3 = 10030;
inline constexpr int NormalZombieDog = 10040;
inline constexpr int DoubleHeadZombie = 10050;
inline constexpr int DoubleHeadZombieSplit1 = 10051;
inline constexpr int DoubleHeadZombieSplit2 = 10052;
inline constexpr int SwiftZombieDog = 10060;
inline constexpr int ZombieToxicTailBee = 10070;
inline constexpr int FemaleBaseballPlayer = 10080;
inline constexpr int FootballPlayer = 10090;
inline constexpr int ZombieMoth = 10100;
inline constexpr int FireZombie = 10110;
inline constexpr int MaidZombie = 10120;
inline constexpr int NurseZombie = 10130;
inline constexpr int PixelZombie = 10140;
inline constexpr int MaskedZombie = 10150;
inline constexpr int DemonZombie = 10160;
inline constexpr int GridMonster = 10170;
inline constexpr int ButcherZombie = 10180;
inline constexpr int Mummy = 10190;
inline constexpr int MummySplit = 10191;
inline constexpr int FishermanZombie = 10200;
inline constexpr int HunterZombie = 10210;
inline constexpr int FrogZombie = 10220;
// Neither this elite nor `RedDollZombieElite` has a normal form in this list.
inline constexpr int ForemanZombieElite = 20010;
// From here to `DemonZombieElite` an elite's id is its normal form's plus 9970, not 10000: 10050
// becomes 20020. The elites before and after have no such partner, so use the names and not sums.
inline constexpr int DoubleHeadZombieElite = 20020;
inline constexpr int DoubleHeadZombieEliteSplit1 = 20021;
inline constexpr int DoubleHeadZombieEliteSplit2 = 20022;
inline constexpr int SwiftZombieDogElite = 20030;
inline constexpr int ZombieToxicTailBeeElite = 20040;
inline constexpr int FemaleBaseballPlayerElite = 20050;
inline constexpr int FootballPlayerElite = 20060;
inline constexpr int ZombieMothElite = 20070;
inline constexpr int FireZombieElite = 20080;
inline constexpr int MaidZombieElite = 20090;
inline constexpr int NurseZombieElite = 20100;
inline constexpr int PixelZombieElite = 20110;
inline constexpr int MaskedZombieElite = 20120;
inline constexpr int DemonZombieElite = 20130;
inline constexpr int RedDollZombieElite = 20140;
// This boss, `ChefZombieBoss` and `BeastCityManagerBoss` key both the move and the attack map in
// `BattleAudio`, so their sounds follow these numbers.
inline constexpr int PuncherZombieBoss = 30010;
inline constexpr int ChefZombieBoss = 30020;
inline constexpr int BeastCityManagerBoss = 30030;
// The one boss here that is in neither the move nor the attack map of `BattleAudio`.
inline constexpr int NecromancerBoss = 30040;
inline constexpr int TyrantBoss = 30050;
inline constexpr int BigHeadDoctorBoss = 30060;
} // namespace EnemyStyleId

} // namespace zel::BattleConstants
