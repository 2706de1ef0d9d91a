/*
 * Moves transforms about in the tree and searches it. A parent pointer and the parent's child list
 * describe the same link, so `moveUnder` changes both together, after the object has left its old
 * place. `setParent` vets the move, restores the world placement if asked, and then tells the
 * components below. The lookups recurse along the same links, upwards for `root` and `isChildOf`,
 * downwards for `find`.
 */
#include "zel/platform/scene/scene.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/scene/transform.h"

#include <algorithm>

namespace zel {

Transform& Transform::root() {
    return m_parent != nullptr ? m_parent->root() : *this;
}

void Transform::setParent(Ref<Transform> parent, bool worldPositionStays) {
    Transform* const newParent = parent.get();
    SceneObject& object = sceneObject();
    if (newParent == m_parent || object.m_isDying || (parent && parent->sceneObject().m_isDying)) {
        return;
    }
    // `isChildOf` also counts the transform itself, so this refuses self-parenting too. A cycle
    // would make `root` recurse without end.
    if (parent && parent->isChildOf(*this)) {
        throw InvalidOperationError("A transform cannot be moved below itself.");
    }
    if (worldPositionStays) {
        // These are read before the move, because afterwards they would be worked out from the new
        // parent.
        const Vector3 worldPosition = position();
        const Rotation worldRotation = rotation();
        const Vector3 worldScale = lossyScale();
        moveUnder(newParent);
        position(worldPosition);
        if (rotation() != worldRotation) {
            rotation(worldRotation);
        }
        if (lossyScale() != worldScale) {
            // With a local scale of one, the world scale is just what the ancestors contribute. A
            // wanted scale of 6 under an inherited 2 gives a local 3; an axis inherited as 0 gets
            // 0 instead of a division by zero.
            localScale(Vector3(1.0F));
            const Vector3 inherited = lossyScale();
            const auto keep = [&](int axis) {
                return inherited[axis] == 0.0F ? 0.0F : worldScale[axis] / inherited[axis];
            };
            localScale({keep(0), keep(1), keep(2)});
        }
    } else {
        moveUnder(newParent);
    }
    object.refreshActivity();
    object.forEachComponentInChildren<Component>(
        [&](Component& component) { component.onAncestryChanged(worldPositionStays); }, true);
}

void Transform::moveUnder(Transform* parent) {
    SceneObject& object = sceneObject();
    Scene& scene = object.scene();
    object.leaveHierarchy();
    m_parent = parent;
    if (parent != nullptr) {
        parent->m_children.push_back(this);
    } else {
        object.becomeRootOf(scene);
    }
    // Every world value below is stale now, and the given angles no longer hold.
    markRotated();
    markMoved();
}

void Transform::leaveParent() {
    // The old ancestors' stamps live on in this one's, so that what was stale below stays stale
    // and what was fresh stays fresh.
    m_movedAt = placementStamp();
    m_turnedAt = turnStamp();
    m_rotatedAt = rotationStamp();
    m_changedAt = std::max(m_movedAt, m_turnedAt);
    // The link is cut last, as the stamps above must still take in the old ancestors.
    m_parent = nullptr;
}

// Matches one path segment per level and backtracks: for "a/b", a second child "a" is tried when
// the first has no "b".
Ref<Transform> Transform::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Transform* const child : m_children) {
        if (child->name() != path.substr(0, slash)) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return child;
        }
        if (const Ref<Transform> found = child->find(path.substr(slash + 1))) {
            return found;
        }
    }
    return nullptr;
}

bool Transform::isChildOf(const Transform& ancestor) const {
    return this == &ancestor || (m_parent != nullptr && m_parent->isChildOf(ancestor));
}

void Transform::siblingIndex(int index) {
    if (m_parent != nullptr) {
        std::vector<Transform*>& siblings = m_parent->m_children;
        std::erase(siblings, this);
        // The index is clamped after the removal, so among four siblings the highest place is 3,
        // the end.
        siblings.insert(siblings.begin() + std::clamp(index, 0, m_parent->childCount()), this);
    }
}

} // namespace zel
