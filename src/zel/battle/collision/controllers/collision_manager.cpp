/*
 * Keeps, for each layer, the set of controllers bound on it, and the table of which layers a skill
 * layer hits. `OnBattleStart` must come first, since adding or removing throws without the map.
 * Controllers add and remove themselves as they are bound and unbound; `OnBattleEnd` empties the
 * sets but keeps the map, so an unbinding after the battle logs a warning instead of throwing.
 */
#include "zel/battle/collision/controllers/collision_manager.h"

#include "zel/battle/collision/controllers/i_collide_controller.h"
#include "zel/platform/engine/engine_local.h"
#include "zel/platform/scene/component.h"
#include "zel/services/log/log_util.h"

namespace zel {
namespace {

using Controllers = OrderedSet<Ref<ICollideController>>;

EngineLocal<std::shared_ptr<CollisionManager::LayerMap>> layerMap;

Controllers& controllersOf(CollideLayer layer) {
    if (!*layerMap) {
        throw InvalidOperationError(
            "CollisionManager has not been initialized. Call OnBattleStart first.");
    }
    Controllers* const controllers = (*layerMap)->find(layer);
    if (controllers == nullptr) {
        // Controllers cast their object's layer number without a check, so an object on layer 5,
        // which has no enum value, ends up here.
        throw ArgumentError(formatText("Invalid collision layer: {0}", layer));
    }
    return *controllers;
}

std::string nameOf(const Ref<ICollideController>& controller) {
    const Ref<Component> component = controller.as<Component>();
    return component ? component->name() + " (CollideController)" : "ICollideController";
}

} // namespace

std::span<const CollideLayer> CollisionManager::CollideLayers() {
    return enumValues<CollideLayer>();
}

const CollisionManager::RelationMap& CollisionManager::CollideRelationMap() {
    using enum CollideLayer;
    // Only skill layers are keys: a unit's layer has no targets of its own.
    static const RelationMap relations{
        {HeroSkill, {Enemy, EnemyGround, EnemySky}}, {HeroGroundSkill, {Enemy, EnemyGround}},
        {HeroSkySkill, {Enemy, EnemySky}},           {EnemySkill, {Hero, HeroGround, HeroSky}},
        {EnemyGroundSkill, {Hero, HeroGround}},      {EnemySkySkill, {Hero, HeroSky}},
    };
    return relations;
}

std::shared_ptr<const CollisionManager::LayerMap> CollisionManager::LayerToControllers() {
    // Null before the first battle; later it is the live map, so a holder sees changes.
    return *layerMap;
}

void CollisionManager::OnBattleStart() {
    if (!*layerMap) {
        *layerMap = std::make_shared<LayerMap>();
    }
    // Indexing creates a set for each layer, which lets `controllersOf` take a missing one as an
    // error.
    for (const CollideLayer layer : CollideLayers()) {
        (**layerMap)[layer].clear();
    }
}

void CollisionManager::OnBattleEnd() {
    if (!*layerMap) {
        return;
    }
    for (auto& [layer, controllers] : **layerMap) {
        controllers.clear();
    }
}

void CollisionManager::AddController(CollideLayer layer,
                                     const Ref<ICollideController>& controller) {
    // Binding again, say to another effect, reaches this warning and leaves the set as it is.
    if (!controllersOf(layer).insert(controller)) {
        LogUtil::LogWarning("Controller {0} already exists in layer {1}. Skipping add.",
                            nameOf(controller), layer);
    }
}

void CollisionManager::RemoveController(CollideLayer layer,
                                        const Ref<ICollideController>& controller) {
    if (!controllersOf(layer).erase(controller)) {
        LogUtil::LogWarning("Controller {0} does not exist in layer {1}. Skipping remove.",
                            nameOf(controller), layer);
    }
}

} // namespace zel
