#pragma once

#include "zel/battle/collision/targeting/potential_enemy.h"
#include "zel/battle/collision/targeting/target_selection_config.h"

#include <optional>

/// How a search chooses among its candidates.

namespace zel {

class ITargetReducer {
public:
    virtual ~ITargetReducer() = default;

    /// Null for an empty list.
    [[nodiscard]] virtual IEnemyNode* Reduce(std::span<const PotentialEnemy> candidates,
                                             const TargetSelectionConfig& config) = 0;
};

/// By the exact distance to the body; the first wins a tie.
class NearestReducer : public ITargetReducer {
public:
    [[nodiscard]] IEnemyNode* Reduce(std::span<const PotentialEnemy> candidates,
                                     const TargetSelectionConfig& config) override;
};

/// By the exact health; the first wins a tie.
class LowestHealthReducer : public ITargetReducer {
public:
    [[nodiscard]] IEnemyNode* Reduce(std::span<const PotentialEnemy> candidates,
                                     const TargetSelectionConfig& config) override;
};

/// Has dice of its own, and so takes no draw from the engine's.
class RandomReducer : public ITargetReducer {
public:
    /// Without a seed it takes the next of a sequence that follows from the host's.
    explicit RandomReducer(std::optional<int> seed = {});

    [[nodiscard]] IEnemyNode* Reduce(std::span<const PotentialEnemy> candidates,
                                     const TargetSelectionConfig& config) override;

private:
    std::uint64_t m_state;
};

} // namespace zel
