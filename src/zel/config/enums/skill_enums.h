#pragma once

#include "zel/base/enum.h"

/// Kinds of skills, effects, skill events and buffs.

namespace zel::cfg::battle {

/// How a skill is activated.
ZEL_ENUM(SkillType, None = 0, Active = 1, Loop = 2, Passive = 3, Beginning = 4);

/// When a skill's cooldown starts.
ZEL_ENUM(SkillCdType, None = 0, SkillStart = 1, SkillEnd = 2);

/// The shape of a skill's effect.
ZEL_ENUM(SkillAffectType, None = 0, Bullet = 1, BulletTiling = 2, BulletTrack = 3,
         BulletAverage = 4, BulletRange = 5, Laser = 6, LaserTrack = 7, LaserDiagonal = 8,
         Circle = 9, CircleMove = 10, RectArea = 11, RectMove = 12, RectRay = 13, Sector = 14,
         Electric = 15, ElectricTrack = 16, Single = 17, Call = 18, Full = 19, Death = 20,
         Repatriation = 21, Throw = 22, BlackHole = 23, Boomerang = 24, RingWave = 25,
         RingWaveBack = 26, Halo = 27, Drag = 28, Suicide = 29);

/// How a skill or an effect picks its target.
ZEL_ENUM(SkillSelectorType, None = 0, Random = 1, Nearest = 2, BossTarget = 3, LowestHealth = 4,
         Elite = 5, FocusFire = 6);

/// Tags of skills, effects and buffs, by which gains find them.
ZEL_ENUM(GroupType, None = 0, Grid3Weapon = 3, Grid4Weapon = 4, Explosion = 101, Effect = 201,
         Branch2Skill = 1002, Branch3Skill = 1003);

/// The moment at which a skill event fires.
ZEL_ENUM(SkillEventType, None = 0, WeaponHit = 1, Kill = 2, KillEliteBoss = 3, SkillStart = 4,
         SkillEnd = 5, AffectStart = 6, AffectEnd = 7, AffectSettlement = 8, AffectSettleHit = 9,
         AffectHit = 10, AffectCritical = 11, CauseDamage = 12, BuffDead = 13, TargetFirstHit = 14,
         EveryTargetFirst = 15, TargetMainHit = 16, TargetOtherHit = 17, Dead = 18, TimePoint = 19,
         HPLess = 20, BeHit = 21, Interval = 22, TotalLoseHP = 23, Born = 24);

/// Where, or on whom, a fired skill event acts.
ZEL_ENUM(EventSelectorType, None = 0, HitTarget = 1, HitPosition = 2, Affect = 3, Random = 4,
         RandPosition = 5, Nearest = 6, LowestHealth = 7, BossTarget = 8, Elite = 9, Original = 10,
         Weapon = 11, Hero = 12, Self = 13, Wall = 14);

/// What a summon places.
ZEL_ENUM(CallTargetType, None = 0, Monster = 1, Barrier = 2, Trap = 3, TrapDelay = 4);

/// Whether a buff helps or harms.
ZEL_ENUM(BuffType, None = 0, Buff = 1, Debuff = 2);

/// How a new buff meets one that is already on the target.
ZEL_ENUM(BuffOverrideType, None = 0, Stacking = 1, Overriding = 2, Independent = 3);

/// How long a buff lasts.
ZEL_ENUM(SkillDurationType, None = 0, Instant = 1, Time = 2, Wave = 3, Infinite = 4);

} // namespace zel::cfg::battle
