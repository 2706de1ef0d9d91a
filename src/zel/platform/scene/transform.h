#pragma once

#include "zel/base/rotation.h"
#include "zel/platform/scene/component.h"

#include <optional>
#include <string_view>
#include <vector>

namespace zel {

/// A scene object's place in the hierarchy, and its position, rotation and scale.
///
/// World values are worked out when they are asked for, and cached. A position or an Euler angle
/// reads back exactly as it was given, the angle wrapped into [0, 360).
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
        if (m_isPositionStale) {
            refreshPosition();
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
        if (m_areAxesStale) {
            refreshAxes();
        }
        return m_axes;
    }

    void refreshPosition() const;
    void refreshAxes() const;
    void invalidatePosition();
    void invalidateAxes();
    void forgetGivenEulerAngles();
    void moveUnder(Transform* parent);

    mutable Vector3 m_position{};
    mutable bool m_isPositionStale = false;
    mutable bool m_areAxesStale = false;
    Vector3 m_localPosition{};
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;

    Vector3 m_localScale{1.0F};
    Vector3 m_localEulerAngles{};
    std::optional<Vector3> m_givenEulerAngles; ///< The world angles, while they still hold.
    Rotation m_localRotation;
    mutable Axes m_axes;
};

} // namespace zel
