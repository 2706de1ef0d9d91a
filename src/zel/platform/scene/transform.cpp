/*
 * Derives world values from local ones on demand. Setters store a local value and stamp the change
 * through one of the `mark` methods, and world setters first convert into the parent's space.
 * Getters compare stamps and, where needed, call `refreshPosition` or `refreshAxes`, which ask the
 * parent for its world values and so refresh stale ancestors too. Position and axes are cached
 * apart, so that a mere move rebuilds no matrices.
 */
#include "zel/platform/scene/transform.h"

#include <glm/matrix.hpp>

namespace zel {
namespace {

Vector3 wrapAngles(Vector3 degrees) {
    return {math::wrapDegrees(degrees.x), math::wrapDegrees(degrees.y),
            math::wrapDegrees(degrees.z)};
}

Matrix3 scaleAxes(const Matrix3& axes, Vector3 scale) {
    return {axes[0] * scale.x, axes[1] * scale.y, axes[2] * scale.z};
}

// A factor of 2 gives 0.5, and 0 gives 0 instead of infinity, which would spread through the
// `toLocal` matrices below.
Vector3 reciprocalOrZero(Vector3 scale) {
    const auto invert = [](float factor) { return factor == 0.0F ? 0.0F : 1.0F / factor; };
    return {invert(scale.x), invert(scale.y), invert(scale.z)};
}

/// Rises with every change of any transform. It only orders changes, so engines may share it;
/// at 64 bits it never wraps.
std::uint64_t lastStamp = 0;

std::uint64_t nextStamp() {
    return ++lastStamp;
}

} // namespace

void Transform::localPosition(Vector3 position) {
    m_localPosition = position;
    markMoved();
}

void Transform::position(Vector3 position) {
    localPosition(m_parent != nullptr ? m_parent->inverseTransformPoint(position) : position);
    // Keeps the exact input, which the way into the parent's space and back could round. The stamp
    // just taken is the newest of all, so the cached value counts as current.
    m_position = position;
    m_positionAt = m_movedAt;
}

void Transform::localScale(Vector3 scale) {
    // An equal scale takes no stamp, which spares this transform and its descendants a rebuild of
    // their axes.
    if (scale != m_localScale) {
        m_localScale = scale;
        markTurned();
    }
}

void Transform::localEulerAngles(Vector3 degrees) {
    m_localEulerAngles = wrapAngles(degrees);
    // Uses the angles as given; only the stored ones are wrapped, so -90 reads back as 270.
    m_localRotation = Rotation::euler(degrees);
    markRotated();
}

void Transform::localRotation(const Rotation& rotation) {
    m_localRotation = rotation;
    m_localEulerAngles = rotation.eulerAngles();
    markRotated();
}

Vector3 Transform::eulerAngles() const {
    // Moving or scaling does not end the given angles; only a newer rotation here or above does.
    if (m_givenEulerAngles && rotationStamp() <= m_givenAt) {
        return *m_givenEulerAngles;
    }
    return rotation() == m_localRotation ? m_localEulerAngles : rotation().eulerAngles();
}

void Transform::eulerAngles(Vector3 degrees) {
    // Under an unrotated parent, world and local angles agree, so the local ones suffice. The new
    // stamp outdates any world angles given earlier.
    if (m_parent == nullptr || m_parent->rotation() == Rotation()) {
        localEulerAngles(degrees);
        return;
    }
    rotation(Rotation::euler(degrees));
    m_givenEulerAngles = wrapAngles(degrees);
    // Read after `rotation` has taken its stamp; an earlier one would make these angles look
    // outdated at once.
    m_givenAt = m_rotatedAt;
}

void Transform::rotation(const Rotation& rotation) {
    // World rotation is the parent's times the local one, so the parent's inverse goes on the
    // left.
    localRotation(m_parent != nullptr ? m_parent->rotation().inverse() * rotation : rotation);
}

Vector3 Transform::lossyScale() const {
    const Matrix3& directions = rotation().matrix();
    const Matrix3& scaled = localToWorld();
    // Dividing by each direction's own length cancels the rounding in it.
    const auto along = [&](int axis) {
        // Projects the scaled axis on its direction: (0, 3, 0) along (0, 1, 0) gives 3.
        return math::dot(directions[axis], scaled[axis]) / math::sqrMagnitude(directions[axis]);
    };
    return {along(0), along(1), along(2)};
}

Vector3 Transform::transformPoint(Vector3 localPoint) const {
    freshen();
    return m_position + m_axes.toWorld * localPoint;
}

Vector3 Transform::inverseTransformPoint(Vector3 worldPoint) const {
    freshen();
    return m_axes.toLocal * (worldPoint - m_position);
}

void Transform::freshen() const {
    std::uint64_t placement = m_movedAt;
    std::uint64_t turn = m_turnedAt;
    for (const Transform* above = m_parent; above != nullptr; above = above->m_parent) {
        // Any change above can shift the position, but only a turn or scale affects the axes. If
        // both caches are at stamp 5 and the parent merely moves at 8, only the position is
        // rebuilt.
        placement = std::max(placement, above->m_changedAt);
        turn = std::max(turn, above->m_turnedAt);
    }
    if (placement > m_positionAt) {
        refreshPosition(placement);
    }
    if (turn > m_axesAt) {
        refreshAxes(turn);
    }
}

void Transform::refreshPosition(std::uint64_t stamp) const {
    if (m_parent == nullptr) {
        m_position = m_localPosition;
    } else if (m_localPosition == Vector3{}) {
        // Most children sit at their parent's origin, where its axes make no difference.
        m_position = m_parent->position();
    } else {
        m_position = m_parent->transformPoint(m_localPosition);
    }
    m_positionAt = stamp;
}

void Transform::refreshAxes(std::uint64_t stamp) const {
    const Matrix3& turn = m_localRotation.matrix();
    // `toLocal` needs no general inversion: a rotation's transpose is its inverse, and transposing
    // the product puts the reciprocal scale after it.
    m_axes = {.rotation = m_localRotation,
              .toWorld = scaleAxes(turn, m_localScale),
              .toLocal = glm::transpose(scaleAxes(turn, reciprocalOrZero(m_localScale)))};
    if (m_parent != nullptr) {
        const Axes& outer = m_parent->axes();
        // The inverse combines in the opposite order: out of the parent's space first, then out of
        // this one.
        m_axes = {.rotation = outer.rotation * m_axes.rotation,
                  .toWorld = outer.toWorld * m_axes.toWorld,
                  .toLocal = m_axes.toLocal * outer.toLocal};
    }
    m_axesAt = stamp;
}

std::uint64_t Transform::rotationStamp() const {
    std::uint64_t stamp = m_rotatedAt;
    for (const Transform* above = m_parent; above != nullptr; above = above->m_parent) {
        stamp = std::max(stamp, above->m_rotatedAt);
    }
    return stamp;
}

void Transform::markMoved() {
    // Leaves `m_turnedAt` alone, so the axes cached here and below stay valid.
    m_changedAt = m_movedAt = nextStamp();
}

void Transform::markTurned() {
    m_changedAt = m_turnedAt = nextStamp();
}

void Transform::markRotated() {
    // `m_movedAt` is left out, as a transform's own rotation does not shift its origin; its
    // descendants notice through `m_changedAt`.
    m_changedAt = m_rotatedAt = m_turnedAt = nextStamp();
}

} // namespace zel
