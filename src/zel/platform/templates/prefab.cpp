/*
 * Makes live copies of a planned tree. Both forms of `instantiate` build it with an inactive root,
 * put it in its place and activate it last, so that nothing wakes before it is placed. `clone`
 * does the same with a temporary template captured from a live object.
 */
#include "zel/platform/templates/prefab.h"

#include "zel/platform/scene/scene_object.h"
#include "zel/platform/templates/object_plan.h"

namespace zel {

Prefab::Prefab(ObjectPlan plan)
    : Asset(checkedAt(plan.objects, 0).name),
      m_plan(std::make_unique<ObjectPlan>(std::move(plan))) {}

Prefab::~Prefab() = default;

Ref<SceneObject> Prefab::clone(SceneObject& original, Ref<Transform> parent) {
    return Prefab(ObjectPlan::capture(original)).instantiate(parent);
}

Ref<SceneObject> Prefab::instantiate(Ref<Transform> parent, bool worldPositionStays) const {
    const Ref<SceneObject> root = buildUnder(parent, worldPositionStays);
    wake(*root);
    return root;
}

Ref<SceneObject> Prefab::instantiate(Vector3 worldPosition, const Rotation& worldRotation,
                                     Ref<Transform> parent) const {
    const Ref<SceneObject> root = buildUnder(parent, false);
    root->transform().position(worldPosition);
    root->transform().rotation(worldRotation);
    wake(*root);
    return root;
}

Ref<SceneObject> Prefab::buildUnder(Ref<Transform> parent, bool worldPositionStays) const {
    const Ref<SceneObject> root = m_plan->build().front();
    if (parent) {
        root->transform().setParent(parent, worldPositionStays);
    }
    return root;
}

void Prefab::wake(SceneObject& root) const {
    // Applies the flag that `build` held back, so a root planned as inactive stays so.
    root.setActive(m_plan->objects.front().isActive);
}

} // namespace zel
