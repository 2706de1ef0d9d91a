/*
 * Builds a small target for collision tests: a parent object that carries the unit and a child
 * that carries the layer and the collider. `create` links the two both ways, so the unit can be
 * reached from its collider and the collider from the unit.
 */
#pragma once

#include "zel/battle/collision/controllers/collide_controller.h"
#include "zel/battle/units/attributer.h"
#include "zel/platform/scene/scene_object.h"

namespace zel::test {

/// The least that can be hit: a unit without a record, and a collider on a child object.
class PlainUnit final : public Attributer {
public:
    /// The collider registry must have been started.
    static Ref<PlainUnit> create(CollideLayer layer, Vector3 position,
                                 std::vector<CollideConfig> shapes) {
        const Ref<SceneObject> object = SceneObject::create("Unit");
        object->transform().position(position);
        const Ref<SceneObject> child = SceneObject::create("collider", object->transform());
        // The layer goes on the child, because the collider sits there and not on the parent.
        child->layer(static_cast<int>(layer));

        const Ref<PlainUnit> unit = object->addComponent<PlainUnit>();
        unit->collider = child->addComponent<CollideController>();
        unit->collider->collideConfigs = std::move(shapes);
        unit->collider->attributer(unit);
        return unit;
    }

    // With no record to take a number from, the object's instance id tells units apart.
    [[nodiscard]] int indexId() const override { return sceneObject().instanceId(); }
    // A flag of its own: changing it leaves the scene object as it is.
    [[nodiscard]] bool isActive() const override { return m_isActive; }
    void isActive(bool value) override { m_isActive = value; }
    [[nodiscard]] const ClipNames& animationNameMap() const override { return m_clipNames; }

    Ref<CollideController> collider;

private:
    bool m_isActive = true;
    ClipNames m_clipNames;
};

[[nodiscard]] inline CollideConfig rectangle(Vector2 size, Vector2 offset = {}) {
    return {.type = CollideType::Rectangle, .offset = offset, .size = size};
}

} // namespace zel::test
