#pragma once

#include "zel/base/enum.h"

/// Kinds of gains and cards, and how they are unlocked.

namespace zel::cfg::battle {

/// How a gain's value applies: as an amount, or as a fraction in units of 1/10000.
ZEL_ENUM(ValueType, None = 0, Fixed = 1, TenThousandths = 2);

/// The kind of holder that a gain target names.
ZEL_ENUM(GainSourceType, None = 0, Affect = 1, Bullet = 2, Buff = 3, Call = 4, Skill = 5,
         Weapon = 6, EventValue = 7, Monster = 8, Hero = 9, Wall = 10);

/// How a gain target is matched.
ZEL_ENUM(GainTargetType, None = 0, Id = 1, Tag = 2, Type = 3, All = 4);

/// How a skill event or a gain becomes available.
ZEL_ENUM(UnlockType, None = 0, Card = 1, HeroUnlock = 2, WallSlot = 3, Gem = 4, Wall = 5,
         WeaponMerge = 6);

/// What a card grants.
ZEL_ENUM(TargetType, None = 0, Gain = 1, Event = 2, BagEvent = 3, Buff = 4, Skill = 5, BuffGain = 6,
         GainBuffGain = 7);

/// Whether a card serves every weapon or one.
ZEL_ENUM(CardWeaponType, None = 0, Common = 1, Specified = 2);

} // namespace zel::cfg::battle
