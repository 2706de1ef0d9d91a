#pragma once

/// The classes of collision and targeting, for headers that only name them.

namespace zel {

class CollideController;
class GridCollisionSystem;
class ICollideController;
class IEnemyNode;
class MeshDrawer;
struct CollideConfig;
struct EnemyAndAngle;

} // namespace zel
