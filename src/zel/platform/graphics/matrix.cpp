/*
 * Builds a transform's world matrix, with the position in the last column.
 */
#include "zel/platform/graphics/matrix.h"

#include "zel/platform/scene/transform.h"

namespace zel {

Matrix4 localToWorldMatrix(const Transform& transform) {
    Matrix4 matrix(transform.localToWorld());
    matrix[3] = Vector4(transform.position(), 1.0F);
    return matrix;
}

} // namespace zel
