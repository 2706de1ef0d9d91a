#pragma once

#include "zel/base/ordered_map.h"
#include "zel/base/ordered_set.h"
#include "zel/base/ref.h"
#include "zel/battle/collision/collide_layer.h"
#include "zel/battle/collision/fwd.h"

#include <memory>

namespace zel {

/// The registry of the battle's colliders, by layer. Controllers register as they are bound; the
/// logic module starts and ends the registry around each battle.
class CollisionManager {
public:
    CollisionManager() = delete;

    /// Ascending by layer, each in order of registration. A collider that was destroyed while
    /// registered stays as a false handle until the battle ends.
    using LayerMap = OrderedMap<CollideLayer, OrderedSet<Ref<ICollideController>>>;
    using RelationMap = OrderedMap<CollideLayer, std::vector<CollideLayer>>;

    [[nodiscard]] static std::span<const CollideLayer> CollideLayers();

    /// The unit layers that each of the six skill layers can hit.
    [[nodiscard]] static const RelationMap& CollideRelationMap();

    /// Null before the first battle; the same map ever after.
    [[nodiscard]] static std::shared_ptr<const LayerMap> LayerToControllers();

    static void OnBattleStart();
    static void OnBattleEnd();

    // Both throw `InvalidOperationError` before the first battle and `ArgumentError` for a number
    // that is no layer. Adding twice, or removing what is not there, only warns.
    static void AddController(CollideLayer layer, const Ref<ICollideController>& controller);
    static void RemoveController(CollideLayer layer, const Ref<ICollideController>& controller);
};

} // namespace zel
