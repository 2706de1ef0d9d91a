/*
 * Declares the battle's types without their definitions, which is enough for a header that holds
 * pointers or references to them; code that calls their members or needs their size must include
 * the defining header.
 */
#pragma once

/// The classes of the battle's foundation, for headers that only name them.

namespace zel {

class Numeric;
class AffectAttrData;
class AttributesData;
class BuffAttrData;
class BulletAttrData;
class CallAttrData;
class EventAttrData;
class SkillAttrData;

// Keep `struct` or `class` the same as in the definition: some compilers warn about a mismatch,
// and Microsoft's name mangling distinguishes the two.
struct DamageData;
struct DamageExtraData;
struct HealData;
struct HealExtraData;
struct TakeDamageData;
struct TakeHealData;

class AttributerData;
class ADefencerData;
class AEnemyData;
class AHeroData;
class AWeaponData;
class EnemyData;
class AttributerKillData;

class AffectBaseData;
class AffectData;
class BuffData;
class BulletData;
class CallData;

class CardData;
class EventData;
class GainData;
class GainTargetData;
class GroupData;
class SkillData;
struct TriggerData;

class ADefenceData;
class ADefenceDebugData;
class IAOTBridge;
class IBattleAudioHelper;
class ICustomPursuitEnemySelector;
class IDefenceConstantsHelper;
class IDefenceLayer;
class IDefenceOutEnemyLogic;
class IDefencePlayerData;
class IDefenceSkillLogic;
class IDefenceUILayer;
class IEnemyEventListener;
class IEnemyRandom;
class IHallData;
class IkernelBuffData;

} // namespace zel
