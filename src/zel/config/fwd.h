#pragma once

/// The names of the rows and of the table set, for headers that only point at them.

namespace zel::cfg {

class AotTables;
class ConfigTable;
class TableBuffer;

} // namespace zel::cfg

namespace zel::cfg::battle {

struct AffectAttr;
struct AttributeModifier;
struct BaseAttr;
struct Buff;
struct BuffAttr;
struct BuffIncreaseDamageAttr;
struct BulletAttr;
struct CallAttr;
struct CardPool;
struct CardPoolFilter;
struct ConstantsBattle;
struct DamageSource;
struct EventAttr;
struct GainAffectAttr;
struct GainBaseAttr;
struct GainBuffAttr;
struct GainBulletAttr;
struct GainCallAttr;
struct GainEventAttr;
struct GainSkillAttr;
struct Monster;
struct MonsterAttrRatio;
struct MonsterGroup;
struct MonsterStyle;
struct ShakeScene;
struct Skill;
struct SkillAffect;
struct SkillAttr;
struct SkillBuffTree;
struct SkillCall;
struct SkillEvent;
struct SkillGain;
struct SkillGainTarget;
struct SkillProjectileAffect;
struct SpLogicAdMapping;

} // namespace zel::cfg::battle
