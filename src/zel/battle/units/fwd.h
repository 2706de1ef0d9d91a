#pragma once

/// Units and skills, for headers that only name them. Units are held as `Life`, skills are shared.

namespace zel {

class Attributer;
class BaseSkill;
class EnemyNode;

} // namespace zel
