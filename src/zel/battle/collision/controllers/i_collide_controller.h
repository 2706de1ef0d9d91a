#pragma once

#include "zel/base/vector.h"
#include "zel/battle/collision/collide_layer.h"
#include "zel/battle/collision/fwd.h"
#include "zel/battle/collision/shapes/collide_config.h"
#include "zel/battle/units/fwd.h"

#include <span>

namespace zel {

/// A collider as the registry and the grid see it. They hold it as a `Ref`, so an implementation
/// is also `Tracked`. These are plain queries: none may change the registry or use the grid.
class ICollideController {
public:
    virtual ~ICollideController() = default;

    /// In world space.
    [[nodiscard]] virtual Vector3 getPosition() const = 0;
    [[nodiscard]] virtual std::span<const CollideConfig> getCollideConfigs() const = 0;
    [[nodiscard]] virtual CollideLayer getCollideLayer() const = 0;
    [[nodiscard]] virtual LayerMask getLayerMask() const = 0;

    /// Whether it is bound to a unit that exists and is active.
    [[nodiscard]] virtual bool isValidController() const = 0;

    /// The bound unit if it is an enemy; otherwise null.
    [[nodiscard]] virtual IEnemyNode* getEnemyNode() const = 0;

    /// The bound unit. Effects pass through a collider that has none.
    [[nodiscard]] virtual Attributer* getAttributer() const = 0;
};

} // namespace zel
