#pragma once

/// Running effects, for headers that only name them. They are held as `Life`, and their
/// configurations are shared.

namespace zel {

class AffectBuff;
class AffectBullet;
class BaseAffect;
class BaseAffectConfig;
class BattleEffect;
class BulletConfig;

} // namespace zel
