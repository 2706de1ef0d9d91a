#pragma once

#include "zel/base/ref.h"
#include "zel/platform/assets/asset.h"
#include "zel/platform/scene/transform.h"

namespace zel {

struct ObjectPlan;

/// A template: a scene object with its children and components, to make live copies of.
/// `docs/formats/templates.md` describes its file.
///
/// A copy has all its fields, and its place, before any of its components wakes.
class Prefab final : public Asset {
public:
    /// The plan has exactly one root, whose name the template takes.
    explicit Prefab(ObjectPlan plan);
    ~Prefab() override;

    /// A copy of a live object and everything below it, with the same local values. Components
    /// take their saved fields along; references within the original lead into the copy.
    static Ref<SceneObject> clone(SceneObject& original, Ref<Transform> parent = nullptr);

    /// The root's saved values become its local ones, or its world ones if `worldPositionStays`.
    Ref<SceneObject> instantiate(Ref<Transform> parent = nullptr,
                                 bool worldPositionStays = false) const;

    Ref<SceneObject> instantiate(Vector3 worldPosition, const Rotation& worldRotation,
                                 Ref<Transform> parent = nullptr) const;

    /// Changes affect the copies that are made afterwards.
    [[nodiscard]] ObjectPlan& plan() { return *m_plan; }

private:
    [[nodiscard]] Ref<SceneObject> buildUnder(Ref<Transform> parent, bool worldPositionStays) const;
    void wake(SceneObject& root) const;

    std::unique_ptr<ObjectPlan> m_plan;
};

} // namespace zel
