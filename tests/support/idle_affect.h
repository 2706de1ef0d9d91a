#pragma once

#include "zel/battle/affects/base_affect.h"
#include "zel/battle/collision/controllers/collide_controller.h"
#include "zel/platform/scene/scene_object.h"

namespace zel::test {

/// An effect that is never activated: only a place and a heading for a collider.
class IdleAffect final : public BaseAffect {
public:
    /// The collider is on the effect's own object, and bound.
    static Ref<CollideController> createCollider(const Ref<Transform>& parent, CollideLayer layer,
                                                 std::vector<CollideConfig> shapes) {
        const Ref<SceneObject> object = SceneObject::create("Effect", parent);
        object->layer(static_cast<int>(layer));
        const Ref<CollideController> collider = object->addComponent<CollideController>();
        collider->collideConfigs = std::move(shapes);
        collider->affect(object->addComponent<IdleAffect>());
        return collider;
    }

private:
    void update() override {}
};

} // namespace zel::test
