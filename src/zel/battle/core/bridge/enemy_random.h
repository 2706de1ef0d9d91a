#pragma once

namespace zel {

/// The logic module's dice for spawn positions, so that its seed decides where enemies appear.
/// Hits and criticals use the engine's generator instead.
class IEnemyRandom {
public:
    virtual ~IEnemyRandom() = default;

    /// Uniform in [min, max).
    [[nodiscard]] virtual int Next(int min, int max) = 0;
};

} // namespace zel
