#pragma once

/// Units and skills, for headers that only name them. Units are held as `Life`, skills are shared.

namespace zel {

class ADefencerNode;
class AHeroNode;
class Attributer;
class AWeaponNode;
class BaseSkill;
class EnemyNode;
class EnemySkill;
class EnemyStateMachine;

} // namespace zel
