#pragma once

#include "zel/base/enum.h"

/// The keys of the attribute containers, one enumeration for each kind of holder.

namespace zel::cfg::battle {

/// Attributes of a unit: hero, weapon, wall or enemy.
ZEL_ENUM(AttributeType, None = 0, HealthPoint = 1, MaxHealthPoint = 2, HealthPointRecovery = 3,
         MoveSpeed = 4, FireRate = 5, Attack = 6, CriticalRate = 7, CriticalDamage = 8,
         LifeSteal = 9, ShieldSteal = 10, KillRecoveryPercent = 11, KillRecoveryFixed = 12,
         DodgeRate = 13, HitRate = 14, Gold = 15, KillNumber = 16, InDamage = 17,
         InDamageFixed = 18, OutDamage = 19, InScienceDamage = 20, OutScienceDamage = 21,
         InMagicDamage = 22, OutMagicDamage = 23, InPercentageDamage = 24, InFireDamage = 25,
         OutFireDamage = 26, InIceDamage = 27, OutIceDamage = 28, InPhysicalDamage = 29,
         OutPhysicalDamage = 30, InPoisonDamage = 31, OutPoisonDamage = 32, InElectricDamage = 33,
         OutElectricDamage = 34, InEnergyDamage = 35, OutEnergyDamage = 36, ExecuteValue = 37,
         InHealRate = 38, OutHealRate = 39, KnockbackRate = 40, KnockbackResistance = 41,
         BlockDamage = 42, BlockBullet = 43, BulletTurn = 44, ReflectMeleeDamage = 45,
         ReflectMeleeChance = 46, ReflectRemoteDamage = 47, ReflectRemoteChance = 48,
         DebuffTimeRate = 49, DebuffResistance = 50, DebuffTargetDamageIncrease = 51,
         FireStunResistance = 52, IceStunResistance = 53, PhysicalStunResistance = 54,
         PoisonStunResistance = 55, ElectricStunResistance = 56, EnergyStunResistance = 57,
         BurnResistance = 58, FrostbiteResistance = 59, SevereInjuryResistance = 60,
         PoisonResistance = 61, ParalysisResistance = 62, DecayResistance = 63,
         AgainstEliteBossDamage = 64, AgainstNormalMonsterDamage = 65, MonsterUpperHealth = 66,
         MonsterLowerHealth = 67, MonsterUpperHealthDamageIncrease = 68,
         MonsterLowerHealthDamageIncrease = 69, MonsterUpperWave = 70, MonsterLowerWave = 71,
         MonsterUpperWaveDamageIncrease = 72, MonsterLowerWaveDamageIncrease = 73,
         MonsterUpperDistance = 74, MonsterLowerDistance = 75,
         MonsterUpperDistanceDamageIncrease = 76, MonsterLowerDistanceDamageIncrease = 77,
         DefenseUpperHealth = 78, DefenseLowerHealth = 79, DefenseUpperHealthDamageIncrease = 80,
         DefenseLowerHealthDamageIncrease = 81, SuperCriticalBranch = 82, SuperCriticalRate = 83,
         SuperCriticalMultiplier = 84, GravityResistance = 85);

/// Attributes of an area or shape effect.
ZEL_ENUM(AttrAffectType, None = 0, AttackCount = 1, SingleAttackCount = 2, Duration = 3,
         Interval = 4, GravityTime = 5, Count = 6, Damage = 7, DamageLimit = 8, Element = 9,
         Radius = 10, Angle = 11, Width = 12, Height = 13, Knockback = 14, Gravity = 15, Move = 16,
         MoveSpeed = 17, TargetElement = 18, DamageStatus = 19, DamageStatusIncrease = 20,
         CriticalStatus = 21, CriticalStatusIncrease = 22, CriticalDamageStatus = 23,
         CriticalDamageStatusIncrease = 24, AuraBuff = 25);

/// Attributes of a projectile.
ZEL_ENUM(AttrBulletType, None = 0, Damage = 1, DamageLimit = 2, ThroughDecay = 3, SplitDecay = 4,
         EdgeReboundDecay = 5, ThroughNum = 6, HitRebound = 7, EdgeRebound = 8, SplitNum = 9,
         SplitInherit = 10, AttackCount = 11, Duration = 12, Interval = 13, Element = 14,
         SplitAngle = 15, Radius = 16, Height = 17, Width = 18, Knockback = 19, TargetElement = 20,
         DamageStatus = 21, DamageStatusIncrease = 22, CriticalStatus = 23,
         CriticalStatusIncrease = 24, CriticalDamageStatus = 25, CriticalDamageStatusIncrease = 26,
         TargetCount = 27, MoveSpeed = 28);

/// Attributes of a buff.
ZEL_ENUM(AttrBuffType, None = 0, AttackCount = 1, Duration = 2, Interval = 3, Damage = 4,
         DamageLimit = 5, Overlay = 6, MaxStacks = 7, Element = 8, TargetElement = 9,
         DamageStatus = 10, DamageStatusIncrease = 11, CriticalStatus = 12,
         CriticalStatusIncrease = 13, CriticalDamageStatus = 14, CriticalDamageStatusIncrease = 15,
         DefenceCount = 16, Heal = 17, StutasType = 18, GainLevel = 19);

/// Attributes of a summon.
ZEL_ENUM(AttrCallType, None = 0, AttackCount = 1, Duration = 2, Interval = 3, Width = 4, Height = 5,
         Radius = 6, DefenceCount = 7, ReflectMeleeDamage = 8, ReflectMeleeChance = 9,
         ReflectRemoteDamage = 10, ReflectRemoteChance = 11);

/// Attributes of a skill event. There is no 6.
ZEL_ENUM(AttrEventType, None = 0, Count = 1, Chance = 2, Status = 3, Element = 4, MaxKillStacks = 5,
         UpperHealth = 7, LowerHealth = 8, HealthPoint = 9, Level = 10, TimePoint = 11, MaxUse = 12,
         Interval = 13, TriggerCountdown = 14, TargetId = 15, MonsterType = 16);

/// Attributes of a skill.
ZEL_ENUM(AttrSkillType, None = 0, DamageAdd = 1, Cd = 2, CdMin = 3, CdCurrent = 4, AffectWave = 5,
         AffectCount = 6, AffectAngle = 7, AffectRadius = 8, Range = 9, FirstTargetCritical = 10,
         FirstHitCritical = 11, CriticalRate = 12, DerivedCritical = 13, Model = 14);

} // namespace zel::cfg::battle
