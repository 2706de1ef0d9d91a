#pragma once

#include "zel/base/rotation.h"
#include "zel/platform/scene/component.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zel {

/// A scene object's place in the hierarchy, and its position, rotation and scale.
///
/// World values are worked out when they are asked for, and cached. A position or an Euler angle
/// reads back exactly as it was given, the angle wrapped into [0, 360).
///
/// A change marks only the transform itself, with a stamp that rises with every change. A cached
/// world value holds while no stamp on the way up to the root is newer than it, so moving an
/// object touches none of its descendants.
class Transform final : public Component {
public:
    [[nodiscard]] Ref<Transform> parent() const { return m_parent; }
    [[nodiscard]] Transform& root();

    /// Appends to the parent's children; a false parent makes a root. Keeps the world values when
    /// `worldPositionStays`, else the local ones. Does nothing when either object is being
    /// destroyed, and throws `InvalidOperationError` for a parent that lies below this transform.
    void setParent(Ref<Transform> parent, bool worldPositionStays = true);

    [[nodiscard]] int childCount() const { return static_cast<int>(m_children.size()); }
    [[nodiscard]] Transform& child(int index) const { return *checkedAt(m_children, index); }

    /// A descendant by the names on the way down, "model/collider". Inactive ones are found too.
    [[nodiscard]] Ref<Transform> find(std::string_view path) const;

    /// True for the transform itself too.
    [[nodiscard]] bool isChildOf(const Transform& ancestor) const;

    /// An index beyond either end means that end.
    void siblingIndex(int index);

    [[nodiscard]] Vector3 localPosition() const { return m_localPosition; }
    void localPosition(Vector3 position);

    [[nodiscard]] Vector3 localScale() const { return m_localScale; }
    void localScale(Vector3 scale);

    [[nodiscard]] Vector3 localEulerAngles() const { return m_localEulerAngles; }
    void localEulerAngles(Vector3 degrees);

    [[nodiscard]] const Rotation& localRotation() const { return m_localRotation; }
    void localRotation(const Rotation& rotation);

    [[nodiscard]] Vector3 position() const {
        if (const std::uint64_t stamp = placementStamp(); stamp > m_positionAt) {
            refreshPosition(stamp);
        }
        return m_position;
    }
    void position(Vector3 position);

    [[nodiscard]] Vector3 eulerAngles() const;
    void eulerAngles(Vector3 degrees);

    [[nodiscard]] const Rotation& rotation() const { return axes().rotation; }
    void rotation(const Rotation& rotation);

    /// The world scale along the transform's own axes; only approximate under skew.
    [[nodiscard]] Vector3 lossyScale() const;

    /// World rotation and scale together. With `position` it takes local points to the world.
    [[nodiscard]] const Matrix3& localToWorld() const { return axes().toWorld; }

    [[nodiscard]] Vector3 transformPoint(Vector3 localPoint) const;

    /// An axis that is scaled to nothing gives 0.
    [[nodiscard]] Vector3 inverseTransformPoint(Vector3 worldPoint) const;

private:
    friend class SceneObject;

    struct Axes {
        Rotation rotation;
        Matrix3 toWorld{1.0F};
        Matrix3 toLocal{1.0F};
    };

    Transform() = default;

    // A transform hears of no deactivation, so it hosts no routines.
    using Component::startRoutine;

    [[nodiscard]] const Axes& axes() const {
        if (const std::uint64_t stamp = turnStamp(); stamp > m_axesAt) {
            refreshAxes(stamp);
        }
        return m_axes;
    }

    /// The newest change that may have moved the transform in the world: of its own local
    /// position, or of anything above it.
    [[nodiscard]] std::uint64_t placementStamp() const {
        std::uint64_t stamp = m_movedAt;
        for (const Transform* above = m_parent; above != nullptr; above = above->m_parent) {
            stamp = std::max(stamp, above->m_changedAt);
        }
        return stamp;
    }

    /// The newest change of a rotation or a scale, its own or one above it.
    [[nodiscard]] std::uint64_t turnStamp() const {
        std::uint64_t stamp = m_turnedAt;
        for (const Transform* above = m_parent; above != nullptr; above = above->m_parent) {
            stamp = std::max(stamp, above->m_turnedAt);
        }
        return stamp;
    }

    /// The same for rotations alone, which end the given Euler angles.
    [[nodiscard]] std::uint64_t rotationStamp() const;

    /// Brings the world position and axes up to date, in one walk up.
    void freshen() const;
    void refreshPosition(std::uint64_t stamp) const;
    void refreshAxes(std::uint64_t stamp) const;
    void markMoved();
    void markTurned();
    void markRotated();
    void moveUnder(Transform* parent);
    void leaveParent();

    // Read by every world query, so they lie together.
    Transform* m_parent = nullptr;
    std::uint64_t m_changedAt = 0;          ///< The newer of the two below.
    std::uint64_t m_movedAt = 0;            ///< Of the local position, or the parent.
    std::uint64_t m_turnedAt = 0;           ///< Of the local rotation or scale, or the parent.
    mutable std::uint64_t m_positionAt = 0; ///< The placement stamp that `m_position` is of.
    mutable std::uint64_t m_axesAt = 0;     ///< The turn stamp that `m_axes` is of.
    mutable Vector3 m_position{};
    Vector3 m_localPosition{};
    mutable Axes m_axes;

    Vector3 m_localScale{1.0F};
    Vector3 m_localEulerAngles{};
    Rotation m_localRotation;
    std::uint64_t m_rotatedAt = 0; ///< Of the local rotation, or the parent.
    std::uint64_t m_givenAt = 0;   ///< The rotation stamp that `m_givenEulerAngles` is of.
    std::optional<Vector3> m_givenEulerAngles; ///< The world angles, while they still hold.
    std::vector<Transform*> m_children;
};

} // namespace zel
