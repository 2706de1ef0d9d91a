#pragma once

#include "zel/desktop/gl/gl_object.h"
#include "zel/platform/graphics/drawing/draw_list.h"

namespace zel::desktop {

/// Feeds meshes and their instances to the vertex shaders. Attributes 0 to 2 are the vertex's
/// position, texture coordinate and colour; the vectors of the instance follow in their order.
class GlGeometry {
public:
    GlGeometry();

    /// Those of a whole pass, before its first draw.
    void uploadInstances(std::span<const Vector4> instanceData);

    void draw(const DrawCall& call);

    /// One instance, which has nothing but its matrix.
    void draw(const Mesh& mesh, const Matrix4& localToWorld);

private:
    /// Turns on the first `count` attributes of the instance, and the others off.
    void useInstanceVectors(GLuint count);

    GlObject m_instances = GlObject::buffer();
    GLuint m_usedVectors = 0;
};

} // namespace zel::desktop
