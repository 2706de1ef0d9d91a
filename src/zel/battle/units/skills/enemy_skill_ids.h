#pragma once

/// The enemy skills that have a routine of their own, whatever kind of effect their row names.

namespace zel::EnemySkillId {

inline constexpr int Strike = 400001;
inline constexpr int CircleBoom = 410031; ///< When it is triggered.
inline constexpr int Suicide = 410230;
inline constexpr int NecromancerLaser = 430040;
inline constexpr int BigHeadDoctorBullet = 430060;
inline constexpr int Laser = 430061; ///< Plays the skill clip in place of the attack clip.

} // namespace zel::EnemySkillId
