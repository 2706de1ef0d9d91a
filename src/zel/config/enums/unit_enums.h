#pragma once

#include "zel/base/enum.h"

/// Kinds of units and monsters, and of what befalls them.

namespace zel::cfg::battle {

/// The kind of a battle unit.
ZEL_ENUM(AttributerType, None = 0, Enemy = 1, Hero = 2, Weapon = 3, Wall = 4);

/// The side that a value or an effect refers to: the acting unit or its target.
ZEL_ENUM(AffectTargetType, None = 0, Self = 1, Target = 2);

/// The unit attribute that a damage or heal amount starts from.
ZEL_ENUM(DamageSourceType, None = 0, Attack = 1, HealthPoint = 2, MaxHealthPoint = 3);

/// What a heal amount starts from.
ZEL_ENUM(HealSourceType, None = 0, Damage = 1, MaxHealthPoint = 2);

/// The element of a unit, an effect or a hit.
ZEL_ENUM(ElementalType, None = 0, Fire = 1, Ice = 2, Physical = 3, Poison = 4, Electric = 5,
         Energy = 6);

/// The damage class of a weapon.
ZEL_ENUM(WeaponType, None = 0, Science = 1, Magic = 2);

/// What a buff inflicts, and what immunities and status damage bonuses name.
ZEL_ENUM(StatusType, None = 0, Invulnerability = 1, Stun = 2, Burn = 3, Frostbite = 4,
         SevereInjury = 5, Poison = 6, Paralysis = 7, Decay = 8, FireStun = 9, IceStun = 10,
         PhysicalStun = 11, PoisonStun = 12, ElectricStun = 13, EnergyStun = 14,
         ImmunityControl = 15, ImmunityDamage = 16, Immobilized = 17, Silence = 18);

/// The rank of a monster. The mixed ranks are values of their own, not flags.
ZEL_ENUM(MonsterType, None = 0, Normal = 1, Elite = 2, Boss = 3, Box = 4, Splice = 5,
         NormalElite = 12, NormalBoss = 13, EliteBoss = 23);

/// How a monster came into play.
ZEL_ENUM(MonsterTag, None = 0, SplitMonster = 1, CallMonster = 2, GridMonster = 3,
         RevivedMonster = 4);

/// Where a unit moves, or what a skill reaches.
ZEL_ENUM(ZoneType, None = 0, All = 1, Ground = 2, Sky = 3);

/// The kind of a wave in a stage.
ZEL_ENUM(StageWaveType, None = 0, Challenge = 1, Bonus = 2);

} // namespace zel::cfg::battle
