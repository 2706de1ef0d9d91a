/*
 * Offers the battle's sounds as references to shared settings, either by name or through maps
 * keyed by id.
 */
#pragma once

#include "zel/base/ordered_map.h"
#include "zel/battle/core/constants/battle_paths.h"
#include "zel/services/audio/acoustics_config.h"

/// The battle's built-in sounds.

namespace zel::BattleConstants::BattleAudio {

using SoundsById = OrderedMap<int, const AcousticsConfig*>;

// A bare path and not an `AcousticsConfig`, so it is a compile-time constant and carries no
// volume.
inline constexpr std::string_view weapon_judgement_fire_laser =
    ZEL_BATTLE_ASSET("Audio/weapon_judgement_fire_laser.wav");

[[nodiscard]] const AcousticsConfig& monster_attack_boss_boxer();
[[nodiscard]] const AcousticsConfig& monster_dead();
[[nodiscard]] const AcousticsConfig& monster_dead_boss_boxer();
[[nodiscard]] const AcousticsConfig& monster_moan();
[[nodiscard]] const AcousticsConfig& monster_move_boss_boxer();
[[nodiscard]] const AcousticsConfig& monster_move_boss_brain();
[[nodiscard]] const AcousticsConfig& monster_move_boss_chief();
[[nodiscard]] const AcousticsConfig& monster_move_boss_guard();
[[nodiscard]] const AcousticsConfig& monster_move_boss_tyrant();
[[nodiscard]] const AcousticsConfig& wall_spring_healing();

/// By buff id.
[[nodiscard]] const SoundsById& Buff();

// By enemy style id.
[[nodiscard]] const SoundsById& EnemyMove();
// Holds fewer ids than `EnemyMove`, and the pointers in both lead to the objects that the
// accessors above return.
[[nodiscard]] const SoundsById& EnemyAttack();

} // namespace zel::BattleConstants::BattleAudio
