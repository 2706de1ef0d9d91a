#pragma once

/// The two special buffs that move every enemy at once, over half a second of battle time.

namespace zel {

/// To random points of the screen above the tiling point.
void scatterEnemies();

/// To each other's places, at random.
void shuffleEnemies();

} // namespace zel
