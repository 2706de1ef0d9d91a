#pragma once

#include <cstdint>

namespace zel::sample {

/// How the battle stands. The module sends it over the event bus after every frame, and that is all
/// that the host knows of the game.
struct Score {
    std::int64_t frames = 0; ///< Since `gameStart`.
    int kills = 0;
    std::int64_t damage = 0; ///< To enemies.
    int wall = 0;            ///< Its health.
    std::uint64_t hash = 0;  ///< Of the positions and the health in all those frames.
};

} // namespace zel::sample
