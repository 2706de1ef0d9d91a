/*
 * Builds the axis matrix from Euler angles, an axis and angle or a quaternion, and reads Euler
 * angles back from it. angleAxis goes through fromQuaternion with the sine and cosine of half the
 * angle. euler and eulerAngles depend on the same matrix terms and signs, so a change in one must
 * be matched in the other.
 */
#include "zel/base/rotation.h"

#include <glm/gtc/quaternion.hpp>

namespace zel {
namespace {

float angleOf(float sine, float cosine) {
    return math::wrapDegrees(math::atan2(sine, cosine) * math::kRadToDeg);
}

} // namespace

Rotation Rotation::euler(Vector3 degrees) {
    const auto [sx, cx] = math::sinCosDegrees(degrees.x);
    const auto [sy, cy] = math::sinCosDegrees(degrees.y);
    const auto [sz, cz] = math::sinCosDegrees(degrees.z);
    return Rotation(Matrix3(Vector3(cy * cz + sy * sx * sz, cx * sz, cy * sx * sz - sy * cz),
                            Vector3(sy * sx * cz - cy * sz, cx * cz, sy * sz + cy * sx * cz),
                            Vector3(sy * cx, -sx, cy * cx)));
}

Rotation Rotation::angleAxis(float degrees, Vector3 axis) {
    const auto [sine, cosine] = math::sinCosDegrees(degrees / 2.0F);
    return fromQuaternion({math::normalized(axis) * sine, cosine});
}

Rotation Rotation::fromQuaternion(Vector4 quaternion) {
    const glm::quat turn(quaternion.w, quaternion.x, quaternion.y, quaternion.z);
    return Rotation(glm::mat3_cast(glm::normalize(turn)));
}

Vector3 Rotation::eulerAngles() const {
    const Vector3& right = m_axes[0];
    const Vector3& up = m_axes[1];
    const Vector3& forward = m_axes[2];
    const float sineOfX = -forward.y;
    const float cosineOfX = math::magnitude(Vector2(forward.x, forward.z));
    // cosineOfX is a length, so x stays within 90 degrees of level. Near 0 the forward axis no
    // longer shows a heading, and y and z turn about the same line: (90, 30, 50) reads back as
    // (90, 0, 20), since only z - y is left.
    if (cosineOfX < math::kLeastLength) {
        return {sineOfX > 0.0F ? 90.0F : 270.0F, 0.0F, angleOf(-up.x, right.x)};
    }
    return {angleOf(sineOfX, cosineOfX), angleOf(forward.x, forward.z), angleOf(right.y, up.y)};
}

Rotation Rotation::inverse() const {
    return Rotation(glm::transpose(m_axes));
}

} // namespace zel
