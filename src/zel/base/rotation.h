#pragma once

#include "zel/base/vector.h"

#include <glm/ext/matrix_float3x3.hpp>

namespace zel {

using Matrix3 = glm::mat3;

/// An orientation in space, held as its three axes so that quarter turns stay exact.
/// Euler angles are in degrees and apply about z, then x, then y.
class Rotation {
public:
    Rotation() = default;

    [[nodiscard]] static Rotation euler(Vector3 degrees);
    [[nodiscard]] static Rotation angleAxis(float degrees, Vector3 axis);

    /// From a quaternion's (x, y, z, w), which need not have length 1.
    [[nodiscard]] static Rotation fromQuaternion(Vector4 quaternion);

    /// Each in [0, 360). When x is a quarter turn, the heading is all in z.
    [[nodiscard]] Vector3 eulerAngles() const;
    [[nodiscard]] Rotation inverse() const;

    /// The columns are the turned x, y and z axes.
    [[nodiscard]] const Matrix3& matrix() const { return m_axes; }

    /// `inner` first, then this one.
    Rotation operator*(const Rotation& inner) const { return Rotation(m_axes * inner.m_axes); }
    Vector3 operator*(Vector3 vector) const { return m_axes * vector; }
    friend bool operator==(const Rotation&, const Rotation&) = default;

private:
    explicit Rotation(const Matrix3& axes) : m_axes(axes) {}

    Matrix3 m_axes{1.0F};
};

} // namespace zel
