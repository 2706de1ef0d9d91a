#pragma once

/// The classes of collision and targeting, for headers that only name them.

namespace zel {

class GridCollisionSystem;
class IEnemyNode;

} // namespace zel
