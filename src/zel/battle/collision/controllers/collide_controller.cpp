/*
 * Binds a controller to an effect or a unit and answers the grid's questions about it. Binding
 * sets the collider type and enters the controller in the manager's set for its layer; binding to
 * nothing takes it out again. The layer is cached, so both steps use the same set.
 */
#include "zel/battle/collision/controllers/collide_controller.h"

#include "zel/battle/collision/controllers/collision_manager.h"
#include "zel/battle/collision/i_enemy_node.h"
#include "zel/battle/units/attributer.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/templates/saved_fields.h"

namespace zel {

void CollideController::savedFields(SavedFields& fields) {
    fields("collideConfigs", collideConfigs);
    fields("colliderType", colliderType);
    fields("extraCollideLayer", extraCollideLayer);
    fields("enableDrawMesh", enableDrawMesh);
    fields("color", color);
}

void CollideController::affect(const Ref<BaseAffect>& affect) {
    m_affect = affect;
    colliderType = ColliderType::Affect;
    // A poll still running for the former effect stops at its next check. Recorded overlaps are
    // left as they are.
    abandonPolls();
    if (affect) {
        CollisionManager::AddController(CurrentLayer(), this);
    } else {
        CollisionManager::RemoveController(CurrentLayer(), this);
    }
}

void CollideController::attributer(const Ref<Attributer>& attributer) {
    if (!attributer) {
        CollisionManager::RemoveController(CurrentLayer(), this);
        m_attributer = nullptr;
        return;
    }
    colliderType = ColliderType::Attributer;
    m_attributer = attributer;
    // Null for a unit that is not an enemy, which `takesPart` then judges by activity alone.
    m_enemyNode = dynamic_cast<IEnemyNode*>(attributer.get());
    CollisionManager::AddController(CurrentLayer(), this);
}

CollideLayer CollideController::CurrentLayer() const {
    // `None` is 0, so an object on layer 0 is looked up again on the next call.
    if (m_currentLayer == CollideLayer::None) {
        m_currentLayer = static_cast<CollideLayer>(sceneObject().layer());
    }
    return m_currentLayer;
}

Vector3 CollideController::getPosition() const {
    return sceneObject().transform().position();
}

std::span<const CollideConfig> CollideController::getCollideConfigs() const {
    return collideConfigs;
}

CollideLayer CollideController::getCollideLayer() const {
    return CurrentLayer();
}

LayerMask CollideController::getLayerMask() const {
    return CurrentLayerMask();
}

bool CollideController::isValidController() const {
    return m_attributer && m_attributer->isActive();
}

IEnemyNode* CollideController::getEnemyNode() const {
    // Unbinding leaves the cached pointer in place, so it is handed out only while a unit is
    // bound.
    return m_attributer ? m_enemyNode : nullptr;
}

Attributer* CollideController::getAttributer() const {
    return m_attributer.get();
}

} // namespace zel
